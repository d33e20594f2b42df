// make_psid.cpp -- puts a PSID version 2 header, made from a tune's description, before its assembled program.
//
// The description has one "key: value" line for each field below; '#' starts a comment.
// The program is acme's cbm output: the load address, then the bytes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "music/psid_header.h"
#include "tools/common/tool_io.h"

// Reads the description into a map of raw texts, checks that the program fits in memory, then
// converts the texts one by one into a zero-filled header and writes header and program as one
// file. Values are checked only when their field is filled, because some limits depend on others:
// start_song on songs, the entry addresses on the program. Output comes last, so a description or
// program that fails a check writes nothing. The steps rely on tool_fail not returning.
constexpr int lowest_load_address = 0x07E8; // above the screen
constexpr int memory_size = 0x10000;
constexpr int max_songs = 256;
constexpr char jmp_opcode = 0x4C;

constexpr const char* keys[] = {"title", "author", "released", "songs", "start_song", "speed", "flags", "init", "play"};

// The value of each key, with the place where it was given.
static std::map<std::string, SourceLine> description;
// Starts as zeros, so fields that are not set read as 0 and short texts are padded with zeros.
static std::string header(psid_header_size, '\0');

static void read_field(const SourcePlace& at, const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) {
    tool_fail(at, "expected 'key: value'");
  }
  // Only the first colon separates, so a value may hold further colons.
  std::string key = tool_trim(text.substr(0, colon));
  if (std::ranges::count(keys, key) == 0) {
    tool_fail(at, "unknown key '" + key + "'");
  }
  // emplace leaves an existing entry alone and reports false, which is how a repeated key is
  // noticed.
  if (!description.emplace(key, SourceLine{at, tool_trim(text.substr(colon + 1))}).second) {
    tool_fail(at, "'" + key + "' is given twice");
  }
}

static void read_description(const std::string& path) {
  for (const SourceLine& line : tool_read_lines(path)) {
    // Without a '#', find gives npos and substr keeps the whole line. There is no escape, so a
    // value cannot contain '#'.
    std::string text = tool_trim(line.text.substr(0, line.text.find('#')));
    if (!text.empty()) {
      read_field(line.at, text);
    }
  }
  for (std::string key : keys) {
    if (!description.contains(key)) {
      tool_fail({path}, "'" + key + "' is missing");
    }
  }
}

// Decimal, or hexadecimal after 0x or $.
static int number_field(const std::string& key, int lowest, int highest) {
  const auto& [at, text] = description.at(key);
  // The number of characters to skip also selects the base: "$1000" skips one and gives 4096,
  // "1000" skips none and stays 1000.
  size_t prefix = text.starts_with("0x") ? 2 : text.starts_with('$') ? 1 : 0;
  std::optional<int> number = tool_parse_int(text.substr(prefix), prefix > 0 ? 16 : 10);
  if (!number || *number < lowest || *number > highest) {
    tool_fail(at, "'" + key + "' must be a number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return *number;
}

static void put_word(int offset, int value) {
  // High byte first, as PSID headers need: 0x1003 is stored as 10 03. Bits above the low 16 are
  // dropped.
  header[offset] = static_cast<char>(value >> 8);
  header[offset + 1] = static_cast<char>(value);
}

static void put_text(int offset, const std::string& key) {
  const auto& [at, text] = description.at(key);
  bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
  if (text.empty() || text.size() > psid_text_size || !printable) {
    tool_fail(at, "'" + key + "' must be 1 to " + std::to_string(psid_text_size) + " printable ASCII characters");
  }
  // Replaces exactly as many bytes as it inserts, so the header keeps its length and later offsets
  // stay valid.
  header.replace(offset, text.size(), text);
}

static void put_songs() {
  int songs = number_field("songs", 1, max_songs);
  put_word(psid_songs, songs);
  put_word(psid_start_song, number_field("start_song", 1, songs));
  int speed = number_field("speed", 0, INT32_MAX);
  // The 32-bit field goes out as two words, upper half first: 0x12345 becomes 0x0001, then 0x2345.
  put_word(psid_speed, speed >> 16);
  put_word(psid_speed + 2, speed);
}

static int load_address(const std::string& path, const std::string& program) {
  if (program.size() <= psid_load_address_size) {
    tool_fail({path}, "the program has no data after its load address");
  }
  // Low byte first, unlike the header's words: bytes 00 10 mean 0x1000. The casts stop a byte
  // above 0x7F from being sign-extended.
  int load = static_cast<uint8_t>(program[0]) | static_cast<uint8_t>(program[1]) << 8;
  // The sum is the address just past the last byte, so it may equal memory_size: 0x1000 bytes
  // loaded at 0xF000 end at 0xFFFF and pass.
  if (load < lowest_load_address || load + program.size() - psid_load_address_size > memory_size) {
    tool_fail({path}, "the program must lie between $07e8 and $ffff");
  }
  return load;
}

// An entry is one of the jumps that the play routine begins with; any other address is a slip.
static void put_entry(int offset, const std::string& key, int load, const std::string& code) {
  int address = number_field(key, load, load + static_cast<int>(code.size()) - 1);
  // number_field has kept the address inside the code, so the index is valid: with load 0x1000,
  // address 0x1003 looks at code[3].
  if (code[address - load] != jmp_opcode) {
    tool_fail(description.at(key).at, "the program has no JMP at the '" + key + "' address");
  }
  put_word(offset, address);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    tool_usage("make_psid DESCRIPTION.txt PROGRAM.prg OUT.sid");
  }
  read_description(argv[1]);
  std::string program = tool_read_file(argv[2]);
  int load = load_address(argv[2], program);
  std::string code = program.substr(psid_load_address_size);

  header.replace(0, 4, "PSID");
  put_word(psid_version, 2);
  put_word(psid_data_offset, psid_header_size);
  put_text(psid_title, "title");
  put_text(psid_author, "author");
  put_text(psid_released, "released");
  put_songs();
  put_word(psid_flags, number_field("flags", 0, UINT16_MAX));
  put_entry(psid_init, "init", load, code);
  put_entry(psid_play, "play", load, code);
  // The program keeps its two address bytes: the header's load address field stays 0, which in
  // PSID means that the data begins with it.
  tool_write_file(argv[3], header + program);
}
