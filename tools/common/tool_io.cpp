// tool_io.cpp -- error reports, file access and small text helpers of the build tools.
#include "tools/common/tool_io.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

// Gives the build tools a common way to report faults, handle files and take text apart. Faults
// end the process here, with code 1 for bad input or files and 2 for wrong usage, so callers need
// no error paths of their own. Reading takes in the whole file and numbers its lines from 1 for
// later messages.
void tool_fail(const SourcePlace& at, const std::string& message) {
  std::string line = at.line > 0 ? ":" + std::to_string(at.line) : "";
  std::fprintf(stderr, "%s%s: error: %s\n", at.file.c_str(), line.c_str(), message.c_str());
  std::exit(1);
}

void tool_usage(const char* text) {
  std::fprintf(stderr, "usage: %s\n", text);
  std::exit(2);
}

std::string tool_read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    tool_fail({path}, "cannot read the file");
  }
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<SourceLine> tool_read_lines(const std::string& path) {
  std::istringstream in(tool_read_file(path));
  std::vector<SourceLine> lines;
  for (std::string text; std::getline(in, text);) {
    // The file is read in binary, so the '\r' of a Windows line end is still there.
    if (text.ends_with('\r')) {
      text.pop_back();
    }
    lines.push_back({{path, static_cast<int>(lines.size()) + 1}, text});
  }
  return lines;
}

void tool_write_file(const std::string& path, std::string_view bytes) {
  std::string temporary = path + ".tmp";
  std::ofstream out(temporary, std::ios::binary);
  out << bytes;
  // Closing writes out what is buffered, so a full disk may show only now; the check has to come
  // after it and before the rename.
  out.close();
  if (!out || std::rename(temporary.c_str(), path.c_str()) != 0) {
    tool_fail({path}, "cannot write the file");
  }
}

std::string tool_trim(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  // Blank text has no first character to cut from, and substr would throw on npos.
  if (first == std::string_view::npos) {
    return "";
  }
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::vector<std::string> tool_words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

std::optional<int> tool_parse_int(std::string_view text, int base) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // from_chars stops quietly at the first character that does not fit, so "12x" is caught only by
  // comparing stop with end.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}
