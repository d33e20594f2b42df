// justify.cpp -- chooses a paragraph's line breaks all together, so that no gap needs more than two blanks.
#include "tools/pages/justify.h"

#include <algorithm>
#include <span>

struct Word {
  SourcePlace at;
  Cells cells;
};

// The best way found to set the words before some word in whole lines.
struct Break {
  int cost;
  size_t line_start; // the first word of the last of those lines
};

enum class GapKind { after_punctuation, plain, inside_name };

constexpr int lone_word_cost = 15; // a last line of one word looks worse than a few wide gaps

static std::vector<Word> split_words(const std::vector<SourceLine>& paragraph, Pen base) {
  std::vector<Word> words;
  Pen pen = base;
  for (const SourceLine& line : paragraph) {
    bool in_word = false;
    for (const Cell& cell : markup_cells(line, base, pen)) {
      if (!cell.is_gap) {
        if (!in_word) {
          words.push_back({line.at, {}});
        }
        words.back().cells.push_back(cell);
      }
      in_word = !cell.is_gap;
    }
  }
  return words;
}

// The columns that remain when the words are set with single blanks.
static int slack(std::span<const Word> words, int width) {
  for (const Word& word : words) {
    width -= std::ssize(word.cells) + 1;
  }
  return width + 1;
}

// How bad a line of these words looks; nothing when it would need a gap of three blanks.
static std::optional<int> line_cost(std::span<const Word> words, int width, bool is_last) {
  if (is_last) {
    return words.size() == 1 ? lone_word_cost : 0;
  }
  int wide_gaps = slack(words, width);
  return wide_gaps < std::ssize(words) ? std::optional(wide_gaps * wide_gaps) : std::nullopt;
}

// Element n is the best break before word n, if there can be one.
static std::vector<std::optional<Break>> find_breaks(std::span<const Word> words, int width) {
  std::vector<std::optional<Break>> breaks(words.size() + 1);
  breaks[0] = Break{0, 0};
  for (size_t start = 0; start < words.size(); start++) {
    for (size_t end = start + 1; breaks[start] && end <= words.size(); end++) {
      std::span line = words.subspan(start, end - start);
      if (slack(line, width) < 0) {
        break;
      }
      std::optional<int> cost = line_cost(line, width, end == words.size());
      if (cost && (!breaks[end] || breaks[start]->cost + *cost < breaks[end]->cost)) {
        breaks[end] = Break{breaks[start]->cost + *cost, start};
      }
    }
  }
  return breaks;
}

static GapKind gap_kind(const Word& before, const Word& after, Pen base) {
  const Cell& last = before.cells.back();
  if (std::string_view(".,:;!?").find(last.character) != std::string_view::npos) {
    return GapKind::after_punctuation;
  }
  bool in_name = last.pen.colour != base.colour && last.pen.colour == after.cells[0].pen.colour;
  return in_name ? GapKind::inside_name : GapKind::plain;
}

// The number of blanks before each word. Wide gaps go where they show least, evenly among those of a kind.
static std::vector<int> gap_widths(std::span<const Word> words, int wide_gaps, Pen base) {
  std::vector<int> widths(words.size(), 1);
  for (GapKind kind : {GapKind::after_punctuation, GapKind::plain, GapKind::inside_name}) {
    std::vector<size_t> gaps;
    for (size_t word = 1; word < words.size(); word++) {
      if (gap_kind(words[word - 1], words[word], base) == kind) {
        gaps.push_back(word);
      }
    }
    int count = std::min<int>(wide_gaps, gaps.size());
    for (int n = 0; n < count; n++) {
      widths[gaps[(2 * n + 1) * gaps.size() / (2 * count)]]++;
    }
    wide_gaps -= count;
  }
  return widths;
}

static Cells set_line(std::span<const Word> words, int wide_gaps, Pen base) {
  std::vector<int> widths = gap_widths(words, wide_gaps, base);
  Cells line = words[0].cells;
  for (size_t word = 1; word < words.size(); word++) {
    line.insert(line.end(), widths[word], Cell{' ', line.back().pen, true});
    line.insert(line.end(), words[word].cells.begin(), words[word].cells.end());
  }
  return line;
}

[[noreturn]] static void fail_from(const Word& word) {
  std::string text;
  for (const Cell& cell : word.cells) {
    text += cell.character;
  }
  tool_fail(word.at, "the line from '" + text + "' on cannot be justified with gaps of at most two blanks: reword it");
}

std::vector<Cells> justify_paragraph(const std::vector<SourceLine>& paragraph, Pen base, int width) {
  std::vector<Word> words = split_words(paragraph, base);
  std::vector<std::optional<Break>> breaks = find_breaks(words, width);
  size_t end = words.size();
  while (!breaks[end]) {
    end--;
  }
  if (end < words.size()) {
    fail_from(words[end]);
  }
  std::vector<Cells> lines;
  for (; end > 0; end = breaks[end]->line_start) {
    std::span line(words.begin() + breaks[end]->line_start, words.begin() + end);
    lines.push_back(set_line(line, end == words.size() ? 0 : slack(line, width), base));
  }
  std::ranges::reverse(lines);
  return lines;
}
