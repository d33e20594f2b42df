// tool_io.h -- what every build tool needs: error reports, reading sources, writing results.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place in a source file; line 0 stands for the file as a whole.
struct SourcePlace {
  std::string file;
  int line = 0;
};

// One line of a source file, without its line end.
struct SourceLine {
  SourcePlace at;
  std::string text;
};

// Prints "file:line: error: message" and ends the tool with exit code 1.
[[noreturn]] void tool_fail(const SourcePlace& at, const std::string& message);
// Prints "usage: text" and ends the tool with exit code 2.
[[noreturn]] void tool_usage(const char* text);

// The bytes, or the lines, of a file; a file that cannot be read ends the tool.
std::string tool_read_file(const std::string& path);
std::vector<SourceLine> tool_read_lines(const std::string& path);
// Writes the file whole or not at all, so that an interrupted build leaves nothing half made.
void tool_write_file(const std::string& path, std::string_view bytes);

// The text without the blanks and tabs around it.
std::string tool_trim(std::string_view text);
// The blank-separated words of the text.
std::vector<std::string> tool_words(const std::string& text);
// The text as a number; nothing unless all of it is one.
std::optional<int> tool_parse_int(std::string_view text, int base = 10);
