// score_parse.cpp -- the statements of a score: its heading, its patterns and their order.
#include "tools/modules/score_parse.h"

#include "tools/modules/score_instrument.h"
#include "tools/modules/score_track.h"

// Reads a score in two stages. First parse_statement takes the statements in file order, stores
// what is final in the score and keeps each pattern's channels as unfolded steps in static tables.
// Only after the last statement does make_track turn those steps into cells. So the last bar and
// swing statements hold for all patterns wherever they stand, and a channel may use a chord or
// drum defined further down, while phrases and patterns must be defined before they are named.
constexpr size_t longest_heading = 20;
constexpr size_t most_patterns = 256;

// One channel's steps before they become cells, with the place of its line for messages about the
// channel as a whole.
struct ChannelSource {
  SourcePlace at;
  std::vector<Step> steps;
};

using PatternSource = std::array<ChannelSource, channel_count>;

static Metre metre;
static std::vector<PatternSource> sources;
static std::map<std::string, int> pattern_indices;

// The fewest words that each statement has, its own name included.
static const std::map<std::string, size_t> statement_words = {
    {"title", 2},  {"composer", 2}, {"bar", 2},   {"swing", 2}, {"instrument", 2}, {"chord", 3}, {"drum", 3},
    {"phrase", 3}, {"pattern", 2},  {"order", 2}, {"1:", 1},    {"2:", 1},         {"3:", 1},    {"4:", 1}};

static std::string parse_heading(const Statement& statement) {
  std::string text = statement[1].text;
  for (size_t i = 2; i < statement.size(); i++) {
    text += " " + statement[i].text;
  }
  if (text.size() > longest_heading) {
    tool_fail(statement[0].at, "the " + statement[0].text + " has more than 20 characters");
  }
  return text;
}

static void parse_pattern(const Statement& statement) {
  PatternSource source;
  if (statement.size() > 2) {
    if (statement[2].text != "from" || statement.size() < 4 || statement.size() > 5) {
      tool_fail(statement[0].at, "expected: pattern NAME [from NAME [SEMITONES]]");
    }
    // This is a copy, so the channel lines that follow change the new pattern and leave the old
    // one alone.
    source = sources[look_up(pattern_indices, statement[3], "pattern")];
  }
  int distance = statement.size() == 5 ? parse_whole(statement[4], -24, 24) : 0;
  for (ChannelSource& channel : source) {
    for (Step& step : channel.steps) {
      // Adds to what is there: a step already moved by 5 and copied with 2 ends at 7.
      step.transposition += distance;
    }
  }
  define(pattern_indices, statement[1], static_cast<int>(sources.size()));
  sources.push_back(source);
}

static void parse_channel(const Statement& statement) {
  if (sources.empty()) {
    tool_fail(statement[0].at, "a channel before the first pattern");
  }
  // Turns "1:" to "4:" into index 0 to 3. The new steps replace all that the channel had,
  // including steps copied by from, along with their transposition.
  sources.back()[statement[0].text[0] - '1'] = {statement[0].at, unfold_steps(std::span(statement).subspan(1))};
}

static void parse_statement(Score& score, const Statement& statement) {
  const std::string& name = statement[0].text;
  // look_up ends the tool on an unknown statement, which is why the last branch below can take
  // whatever is left as a channel. The count lets the parsers read statement[1] unchecked.
  if (statement.size() < look_up(statement_words, statement[0], "statement")) {
    tool_fail(statement[0].at, "this " + name + " statement is incomplete");
  }
  if (name == "title") {
    score.title = parse_heading(statement);
  } else if (name == "composer") {
    score.composer = parse_heading(statement);
  } else if (name == "bar") {
    metre.bar_rows = parse_whole(statement[1], 1, 64);
  } else if (name == "swing") {
    // At most 5 of the row's 6 ticks, so a delayed note still starts within its row.
    metre.swing_ticks = parse_whole(statement[1], 0, ticks_per_row - 1);
  } else if (name == "instrument") {
    parse_instrument(score, statement);
  } else if (name == "chord") {
    parse_chord(statement);
  } else if (name == "drum") {
    parse_drum(statement);
  } else if (name == "phrase") {
    parse_phrase(statement);
  } else if (name == "pattern") {
    parse_pattern(statement);
  } else if (name == "order") {
    for (const Word& pattern : std::span(statement).subspan(1)) {
      score.order.push_back(look_up(pattern_indices, pattern, "pattern"));
    }
  } else {
    parse_channel(statement);
  }
}

Score score_parse_file(const std::string& path) {
  Score score;
  for (const Statement& statement : read_statements(path)) {
    parse_statement(score, statement);
  }
  if (score.title.empty() || score.composer.empty() || score.order.empty()) {
    tool_fail({path}, "a score needs a title, a composer and an order");
  }
  if (sources.size() > most_patterns || score.order.size() > most_patterns) {
    tool_fail({path}, "a module holds at most 256 patterns and 256 order positions");
  }
  // make_track adds voices to the score as notes first need them, so the order of patterns and
  // channels here decides the voice numbers.
  for (const PatternSource& source : sources) {
    Pattern& pattern = score.patterns.emplace_back();
    for (int channel = 0; channel < channel_count; channel++) {
      pattern[channel] = make_track(score, metre, source[channel].steps, source[channel].at);
    }
  }
  return score;
}
