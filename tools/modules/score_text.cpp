// score_text.cpp -- cuts a score into statements and words, and reads numbers and notes.
#include "tools/modules/score_text.h"

#include <charconv>
#include <sstream>

// Cuts the score's text into words and reads the values in them for the other parsers. A line
// whose first word stands at its very start opens a statement, an indented one continues the
// statement above, and everything from a semicolon on is dropped. Each word carries the place of
// its line, and the pieces cut from it inherit that place, so a failure deep inside a word still
// points into the score.
std::vector<Statement> read_statements(const std::string& path) {
  std::vector<Statement> statements;
  for (const SourceLine& line : tool_read_lines(path)) {
    std::vector<std::string> words = tool_words(line.text.substr(0, line.text.find(';')));
    if (words.empty()) {
      continue;
    }
    if (statements.empty() || line.text.starts_with(words[0])) {
      statements.emplace_back();
    }
    for (const std::string& text : words) {
      statements.back().push_back({line.at, text});
    }
  }
  return statements;
}

std::vector<Word> split_word(const Word& word, char separator) {
  std::vector<Word> parts;
  // The extra separator keeps an empty last part that getline would drop: "a," gives "a" and "".
  // Even an empty word yields one part, so callers may read the first unchecked.
  std::istringstream in(word.text + separator);
  for (std::string text; std::getline(in, text, separator);) {
    parts.push_back({word.at, text});
  }
  return parts;
}

Word word_from(const Word& word, size_t first) { return {word.at, word.text.substr(first)}; }

[[noreturn]] static void fail_number(const Word& word, const char* kind, double low, double high) {
  std::ostringstream message;
  message << "expected " << kind << " from " << low << " to " << high << ", not '" << word.text << "'";
  tool_fail(word.at, message.str());
}

int parse_whole(const Word& word, int low, int high) {
  std::optional<int> value = tool_parse_int(word.text.substr(word.text.starts_with('+') ? 1 : 0));
  if (!value || *value < low || *value > high) {
    fail_number(word, "a whole number", low, high);
  }
  return *value;
}

double parse_real(const Word& word, double low, double high) {
  double value = 0;
  const char* end = word.text.data() + word.text.size();
  auto [stop, error] = std::from_chars(word.text.data(), end, value);
  // Text after the number, as in 0.5x, is refused through stop. The range test is written as a
  // negation so that nan, which from_chars accepts, fails as well.
  if (error != std::errc() || stop != end || !(value >= low && value <= high)) {
    fail_number(word, "a number", low, high);
  }
  return value;
}

std::optional<int> leading_note(const std::string& text) {
  if (text.size() < note_name_length || text[0] < 'A' || text[0] > 'G' || text[2] < '0' || text[2] > '7') {
    return std::nullopt;
  }
  // A letter's position is its semitone above C, and the sign adds 0, 1 or 2, which also supplies
  // XM's count from 1. C-4 is 48 + 0 + 1 = 49 and Bb5 is 60 + 11 + 0 = 71. Cb0 gives 0 and B#7
  // gives 97, so the result can lie just outside the playable notes; note_cell checks that.
  size_t semitone = std::string_view("C D EF G A B").find(text[0]);
  size_t sign = std::string_view("b-#").find(text[1]);
  if (sign == std::string_view::npos) {
    return std::nullopt;
  }
  return (text[2] - '0') * 12 + static_cast<int>(semitone + sign);
}

int parse_note(const Word& word) {
  std::optional<int> note = leading_note(word.text);
  if (!note || word.text.size() != note_name_length) {
    tool_fail(word.at, "expected a note such as C-4, not '" + word.text + "'");
  }
  return *note;
}
