// score_phrase.cpp -- unfolds $phrase, $phrase+2, $phrase>A-3m and word*4.
#include "tools/modules/score_phrase.h"

#include <algorithm>

constexpr size_t most_steps = 4096; // far more than the longest pattern holds

// Unfolded when they are defined, so a phrase can use earlier ones only and never itself.
static std::map<std::string, std::vector<Step>> phrases;

// How far the steps must move for their first note to become the target.
static int distance_to(const std::vector<Step>& steps, const Word& target) {
  auto first = std::ranges::find_if(steps, [](const Step& step) { return leading_note(step.word.text).has_value(); });
  std::optional<int> note = leading_note(target.text);
  if (first == steps.end() || !note) {
    tool_fail(target.at, "cannot move the phrase to '" + target.text + "'");
  }
  return *note - *leading_note(first->word.text) - first->transposition;
}

static std::vector<Step> unfold_phrase(const Word& use) {
  size_t mark = std::min(use.text.find_first_of("+->"), use.text.size());
  std::vector<Step> steps = look_up(phrases, {use.at, use.text.substr(1, mark - 1)}, "phrase");
  int distance = 0;
  std::string chord;
  if (use.text[mark] == '>') {
    distance = distance_to(steps, word_from(use, mark + 1));
    chord = use.text.substr(mark + 1 + note_name_length);
  } else if (mark < use.text.size()) {
    distance = parse_whole(word_from(use, mark), -48, 48);
  }
  for (Step& step : steps) {
    step.transposition += distance;
    if (!chord.empty()) {
      step.chord = chord;
    }
  }
  return steps;
}

std::vector<Step> unfold_steps(std::span<const Word> words) {
  std::vector<Step> steps;
  for (const Word& word : words) {
    size_t star = word.text.find('*', 1);
    int count = star == std::string::npos ? 1 : parse_whole(word_from(word, star + 1), 1, 256);
    Word once = {word.at, word.text.substr(0, star)};
    std::vector<Step> unfolded = once.text.starts_with('$') ? unfold_phrase(once) : std::vector<Step>{{once, 0, ""}};
    for (int i = 0; i < count; i++) {
      steps.insert(steps.end(), unfolded.begin(), unfolded.end());
    }
    if (steps.size() > most_steps) {
      tool_fail(word.at, "'" + word.text + "' makes this longer than any pattern");
    }
  }
  return steps;
}

void parse_phrase(const Statement& statement) {
  define(phrases, statement[1], unfold_steps(std::span(statement).subspan(2)));
}
