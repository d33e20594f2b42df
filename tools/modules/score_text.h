// score_text.h -- a score's text as statements of words, and the numbers, notes and names in them.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/tool_io.h"

struct Word {
  SourcePlace at;
  std::string text;
};

using Statement = std::vector<Word>;

// The statements of the file, none of them empty: each is a line with the indented lines after it.
std::vector<Statement> read_statements(const std::string& path);

// The word cut at every separator.
std::vector<Word> split_word(const Word& word, char separator);
// The word from character `first` on.
Word word_from(const Word& word, size_t first);

// The word as a number within the limits; anything else ends the tool.
int parse_whole(const Word& word, int low, int high);
double parse_real(const Word& word, double low, double high);

constexpr size_t note_name_length = 3;
// The XM number of the note that the text begins with, such as C-4, F#2 or Bb5.
std::optional<int> leading_note(const std::string& text);
// The word as a note and nothing else.
int parse_note(const Word& word);

// What the score has defined under this name; `kind` goes into the message when it has not.
template <typename T> const T& look_up(const std::map<std::string, T>& names, const Word& name, const char* kind) {
  auto found = names.find(name.text);
  if (found == names.end()) {
    tool_fail(name.at, "unknown " + std::string(kind) + " '" + name.text + "'");
  }
  return found->second;
}

template <typename T> void define(std::map<std::string, T>& names, const Word& name, const T& value) {
  if (!names.emplace(name.text, value).second) {
    tool_fail(name.at, "'" + name.text + "' is defined twice");
  }
}
