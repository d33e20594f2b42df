// make_psid.cpp -- writes a PSID version 2 file: a 124-byte header from a tune's description, then the assembled
// program
//
// Usage: make_psid <description.txt> <program.prg> <out.sid>
// The description holds "key: value" lines (title, author, released, songs, start_song, speed,
// flags, init, play); '#' starts a comment. The program is acme's cbm output: load address first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct PsidFields {
  std::string title;
  std::string author;
  std::string released;
  long songs = -1;
  long start_song = -1;
  long speed = -1;
  long flags = -1;
  long init = -1;
  long play = -1;
};

static const char* psid_description_path = "";

static void psid_fail(const std::string& message) {
  std::fprintf(stderr, "make_psid: %s: %s\n", psid_description_path, message.c_str());
  std::exit(1);
}

static std::string psid_trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return "";
  }
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Numbers are decimal, 0x hex or $ hex, as in the assembler sources.
static long psid_number(const std::string& key, const std::string& value) {
  std::string digits = value;
  int base = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits = digits.substr(2);
    base = 16;
  } else if (digits.size() > 1 && digits[0] == '$') {
    digits = digits.substr(1);
    base = 16;
  }
  char* end = nullptr;
  long number = std::strtol(digits.c_str(), &end, base);
  if (digits.empty() || *end != '\0' || number < 0) {
    psid_fail("\"" + key + "\" needs a number, not \"" + value + "\"");
  }
  return number;
}

static void psid_check_text(const std::string& key, const std::string& value) {
  if (value.empty()) {
    psid_fail("\"" + key + "\" is missing or empty");
  }
  if (value.size() > 32) {
    psid_fail("\"" + key + "\" is longer than the 32 bytes of its header field");
  }
  for (unsigned char c : value) {
    if (c < 32 || c > 126) {
      psid_fail("\"" + key + "\" may hold only printable ASCII");
    }
  }
}

static PsidFields psid_read_description(const char* path) {
  std::ifstream in(path);
  if (!in) {
    psid_fail("cannot read the description");
  }
  PsidFields fields;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    line_number++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) {
      line = line.substr(0, hash);
    }
    line = psid_trim(line);
    if (line.empty()) {
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
      psid_fail("line " + std::to_string(line_number) + " is not \"key: value\"");
    }
    std::string key = psid_trim(line.substr(0, colon));
    std::string value = psid_trim(line.substr(colon + 1));
    if (key == "title") {
      fields.title = value;
    } else if (key == "author") {
      fields.author = value;
    } else if (key == "released") {
      fields.released = value;
    } else if (key == "songs") {
      fields.songs = psid_number(key, value);
    } else if (key == "start_song") {
      fields.start_song = psid_number(key, value);
    } else if (key == "speed") {
      fields.speed = psid_number(key, value);
    } else if (key == "flags") {
      fields.flags = psid_number(key, value);
    } else if (key == "init") {
      fields.init = psid_number(key, value);
    } else if (key == "play") {
      fields.play = psid_number(key, value);
    } else {
      psid_fail("line " + std::to_string(line_number) + ": unknown key \"" + key + "\"");
    }
  }
  psid_check_text("title", fields.title);
  psid_check_text("author", fields.author);
  psid_check_text("released", fields.released);
  if (fields.songs < 1 || fields.songs > 256) {
    psid_fail("\"songs\" must be 1 to 256");
  }
  if (fields.start_song < 1 || fields.start_song > fields.songs) {
    psid_fail("\"start_song\" must be 1 to the number of songs");
  }
  if (fields.speed < 0 || fields.speed > 0xffffffffL) {
    psid_fail("\"speed\" is missing or above 32 bits");
  }
  if (fields.flags < 0 || fields.flags > 0xffff) {
    psid_fail("\"flags\" is missing or above 16 bits");
  }
  if (fields.init < 1 || fields.init > 0xffff || fields.play < 1 || fields.play > 0xffff) {
    psid_fail("\"init\" and \"play\" must both be given as addresses 1 to $ffff");
  }
  return fields;
}

static void psid_put16(std::vector<unsigned char>& out, size_t at, long value) {
  out[at] = static_cast<unsigned char>((value >> 8) & 0xff);
  out[at + 1] = static_cast<unsigned char>(value & 0xff);
}

static void psid_put_text(std::vector<unsigned char>& out, size_t at, const std::string& text) {
  std::memcpy(out.data() + at, text.data(), text.size());
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_psid <description.txt> <program.prg> <out.sid>\n");
    return 2;
  }
  psid_description_path = argv[1];
  PsidFields fields = psid_read_description(argv[1]);

  std::ifstream prg_in(argv[2], std::ios::binary);
  if (!prg_in) {
    psid_fail(std::string("cannot read the program ") + argv[2]);
  }
  std::vector<unsigned char> program((std::istreambuf_iterator<char>(prg_in)), std::istreambuf_iterator<char>());
  if (program.size() < 3) {
    psid_fail("the program has no data after its load address");
  }
  long load = program[0] | (program[1] << 8);
  long end = load + static_cast<long>(program.size()) - 2;
  if (load < 0x07e8 || end > 0x10000) {
    psid_fail("the program must lie between $07e8 and $ffff");
  }
  // Both entries must be jumps inside the loaded program.
  for (long entry : {fields.init, fields.play}) {
    if (entry < load || entry + 3 > end) {
      psid_fail("init or play address lies outside the program");
    }
    if (program[static_cast<size_t>(entry - load + 2)] != 0x4c) {
      psid_fail("init or play address does not hold a JMP");
    }
  }

  std::vector<unsigned char> out(0x7c, 0);
  std::memcpy(out.data(), "PSID", 4);
  psid_put16(out, 0x04, 2);
  psid_put16(out, 0x06, 0x7c);
  psid_put16(out, 0x08, 0);
  psid_put16(out, 0x0a, fields.init);
  psid_put16(out, 0x0c, fields.play);
  psid_put16(out, 0x0e, fields.songs);
  psid_put16(out, 0x10, fields.start_song);
  psid_put16(out, 0x12, (fields.speed >> 16) & 0xffff);
  psid_put16(out, 0x14, fields.speed & 0xffff);
  psid_put_text(out, 0x16, fields.title);
  psid_put_text(out, 0x36, fields.author);
  psid_put_text(out, 0x56, fields.released);
  psid_put16(out, 0x76, fields.flags);
  out.insert(out.end(), program.begin(), program.end());

  std::ofstream sid_out(argv[3], std::ios::binary);
  sid_out.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!sid_out) {
    psid_fail(std::string("cannot write ") + argv[3]);
  }
  return 0;
}
