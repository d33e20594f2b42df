// page_source.cpp -- the lines, directives and blocks of a page source.
#include "tools/pages/page_source.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "tools/pages/justify.h"
#include "tools/pages/markup.h"

// Reads a page source from top to bottom into page lines, with the pen carrying the current colour
// and font along. Comments are dropped and @end is found first; then each line is either text or a
// directive, and blocks are cut out whole before they are set. Included files go through the same
// reading into the same page. Every page line is made by add_line, which keeps the limits on width
// and length.
constexpr int last_slot = 20;
constexpr int empty_slot = 18;
constexpr size_t most_lines = 4999; // the reader looks no further for the end marker
constexpr int deepest_include = 8;
constexpr std::string_view decoration_styles = "01234578";

using Lines = std::span<const SourceLine>;
using Words = std::vector<std::string>;

static void read_lines(Page& page, Lines lines, Pen pen, int depth);

static std::vector<SourceLine> lines_without_comments(const std::string& path) {
  std::vector<SourceLine> lines = tool_read_lines(path);
  std::erase_if(lines, [](const SourceLine& line) { return line.text.starts_with("@#"); });
  return lines;
}

// The trimmed line must equal the directive, so blanks after it do no harm but further words
// prevent a match. The @ itself must stand in the first column.
static Lines::iterator find_directive(Lines lines, std::string_view directive) {
  return std::ranges::find_if(
      lines, [&](const SourceLine& line) { return line.text.starts_with('@') && tool_trim(line.text) == directive; });
}

// Word `index` of a directive as a number, `absent` when it has no such word, and -1 when that is no number.
static int number_argument(const Words& words, size_t index, int absent) {
  return index < words.size() ? tool_parse_int(words[index]).value_or(-1) : absent;
}

// The pen is a copy, so markup changes end with the line, and {/} returns to the pen that the line
// began with.
static Cells line_cells(const SourceLine& line, Pen pen) { return markup_cells(line, pen, pen); }

static void add_line(Page& page, const SourcePlace& at, const Cells& cells, Pen pen, int indent = 0) {
  if (indent + std::ssize(cells) > page_columns) {
    tool_fail(at, "the line has " + std::to_string(indent + cells.size()) + " characters; at most 80 are shown");
  }
  // Colours and fonts span all 80 columns whatever the text's length, so columns without a cell
  // carry the line's own pen. An empty line gets no indent.
  PageLine line = {std::string(cells.empty() ? 0 : indent, ' '), std::string(page_columns, pen.colour),
                   std::string(page_columns, pen.font)};
  for (const Cell& cell : cells) {
    // The text's size so far is the column of the next cell: with an indent of 2, the first cell
    // goes to column 2.
    line.colours[line.text.size()] = cell.pen.colour;
    line.fonts[line.text.size()] = cell.pen.font;
    line.text += cell.character;
  }
  if (line.text.starts_with(end_marker)) {
    tool_fail(at, "a line beginning with <END> would end the page early");
  }
  // Tested before the line is added, so 4999 lines pass and the end marker can still follow them.
  if (page.lines.size() == most_lines) {
    tool_fail(at, "the page has more than 4999 lines");
  }
  page.lines.push_back(line);
}

static void read_slot(Page& page, const SourcePlace& at, const Words& words) {
  int slot = number_argument(words, 1, -1);
  if (words.size() != 2 || slot < 1 || slot > last_slot || slot == empty_slot) {
    tool_fail(at, "@slot needs a number from 1 to 20 other than 18");
  }
  // Slot 0 stands for none read yet, which works because the range check above refuses it as a
  // number.
  if (page.slot != 0) {
    tool_fail(at, "a second @slot in one page");
  }
  page.slot = slot;
  page.slot_at = at;
}

// Takes the directive if it is @colour or @font.
static bool read_pen(Pen& pen, const SourcePlace& at, const Words& words) {
  if (words[0] == "@colour") {
    if (words.size() != 2 || !is_colour_code(words[1])) {
      tool_fail(at, "@colour needs one colour code, 1 to 9 or A to U");
    }
    pen.colour = words[1][0];
    return true;
  }
  if (words[0] == "@font") {
    if (words.size() != 2 || !is_font_code(words[1])) {
      tool_fail(at, "@font needs the font code 1 or 2");
    }
    pen.font = words[1][0];
    return true;
  }
  return false;
}

// Splits at the first |, so @bar 3|Title gives style 3 and the text Title. Later bars belong to
// the text, and markup in it works as in any line.
static void read_bar(Page& page, const SourceLine& line, Pen pen) {
  size_t divider = line.text.find('|');
  Words words = tool_words(line.text.substr(0, divider));
  // The length is tested too, since find would also accept a run of styles such as 01.
  if (words.size() != 2 || words[1].size() != 1 || decoration_styles.find(words[1]) == std::string_view::npos) {
    tool_fail(line.at, "@bar needs a decoration style 0 to 5, 7 or 8, optionally followed by |text");
  }
  std::string text = divider == std::string::npos ? "" : line.text.substr(divider + 1);
  add_line(page, line.at, line_cells({line.at, text}, pen), pen);
  // Relies on add_line having just appended the bar's line.
  page.lines.back().decoration = words[1][0];
}

static void read_include(Page& page, const SourcePlace& at, const Words& words, Pen pen, int depth) {
  if (words.size() != 2 || !std::filesystem::is_regular_file(words[1])) {
    tool_fail(at, "@include needs the path of one existing file");
  }
  // The page itself has depth 0, so files may nest eight deep; a file that includes itself stops
  // here instead of recursing without end.
  if (depth == deepest_include) {
    tool_fail(at, "@include nests too deeply: does a file include itself?");
  }
  page.included_files.insert(words[1]);
  // The temporary vector lives until read_lines returns, so the span over it stays valid
  // throughout.
  read_lines(page, lines_without_comments(words[1]), pen, depth + 1);
}

// Takes a block's lines and its closing directive off the front of `rest`.
static Lines take_block(Lines& rest, const SourcePlace& at, const std::string& closing) {
  // The first closing directive ends the block, so blocks of one kind cannot nest. Only the
  // current file's lines are searched: a block must close in the file that opens it.
  auto end = find_directive(rest, closing);
  if (end == rest.end()) {
    tool_fail(at, "the block has no " + closing);
  }
  Lines block(rest.begin(), end);
  rest = Lines(end + 1, rest.end());
  return block;
}

// The pen is a reference here, so a @colour or @font inside the block stays in force after
// @endcenter.
static void read_centred(Page& page, const SourcePlace& at, const Words& words, Lines block, Pen& pen) {
  int width = number_argument(words, 1, page_columns);
  if (words.size() > 2 || width < 1 || width > page_columns) {
    tool_fail(at, "@center takes an optional width up to 80");
  }
  for (const SourceLine& line : block) {
    if (!line.text.starts_with('@')) {
      Cells cells = line_cells({line.at, tool_trim(line.text)}, pen);
      if (std::ssize(cells) > width) {
        tool_fail(line.at, "the line is wider than the " + std::to_string(width) + " columns it is centred in");
      }
      // The width counts from the page's left edge, and an odd blank falls to the right: 5 cells
      // in 40 columns get an indent of 17.
      add_line(page, line.at, cells, pen, (width - std::ssize(cells)) / 2);
    } else if (!read_pen(pen, line.at, tool_words(line.text))) {
      tool_fail(line.at, "only @colour and @font may stand inside a @center block");
    }
  }
}

static void read_justified(Page& page, const SourcePlace& at, const Words& words, Lines block, Pen pen) {
  int width = number_argument(words, 1, -1);
  int margin = number_argument(words, 2, 1);
  // A missing or unreadable width is -1, which no margin of 0 or more lies below, so this test
  // refuses it too.
  if (words.size() > 3 || width > page_columns || margin < 0 || margin >= width) {
    tool_fail(at, "@justify needs a width up to 80 and optionally a left margin below it");
  }
  std::vector<SourceLine> paragraph;
  auto end_paragraph = [&] {
    // The width includes the margin: @justify 70 5 sets lines of 65 cells that begin in column 5.
    // Set lines no longer match source lines, so faults are reported at the paragraph's first
    // line.
    for (const Cells& cells : justify_paragraph(paragraph, pen, width - margin)) {
      add_line(page, paragraph[0].at, cells, pen, margin);
    }
    paragraph.clear();
  };
  for (const SourceLine& line : block) {
    if (line.text.starts_with('@')) {
      tool_fail(line.at, "no directive may stand inside a @justify block");
    } else if (tool_trim(line.text).empty()) {
      // The paragraph must be set before the blank line is added, or the two would change places
      // on the page.
      end_paragraph();
      add_line(page, line.at, {}, pen);
    } else {
      paragraph.push_back(line);
    }
  }
  // The last paragraph has no blank line after it to end it.
  end_paragraph();
}

// The pen is a copy, so an included file leaves its includer's colour and font as they were.
static void read_lines(Page& page, Lines lines, Pen pen, int depth) {
  while (!lines.empty()) {
    const SourceLine& line = lines.front();
    // Advancing the span does not touch the vector behind it, so the reference to the line stays
    // valid. It comes before the dispatch because take_block cuts from what remains.
    lines = lines.subspan(1);
    Words words = tool_words(line.text);
    // A blank line has no words, so this test must come before any use of words[0].
    if (!line.text.starts_with('@')) {
      add_line(page, line.at, line_cells(line, pen), pen);
    } else if (words[0] == "@slot") {
      read_slot(page, line.at, words);
    } else if (words[0] == "@bar") {
      read_bar(page, line, pen);
    } else if (words[0] == "@include") {
      read_include(page, line.at, words, pen, depth);
    } else if (words[0] == "@center") {
      read_centred(page, line.at, words, take_block(lines, line.at, "@endcenter"), pen);
    } else if (words[0] == "@justify") {
      read_justified(page, line.at, words, take_block(lines, line.at, "@endjustify"), pen);
    } else if (!read_pen(pen, line.at, words)) {
      // Closing directives without a block end up here, as does an @end in an included file.
      tool_fail(line.at, "unknown or misplaced directive " + words[0]);
    }
  }
}

Page read_page_source(const std::string& path) {
  // Owns the lines that the spans below only view, so it must outlive the reading.
  std::vector<SourceLine> source = lines_without_comments(path);
  Lines lines = source;
  auto end = find_directive(lines, "@end");
  if (end == lines.end()) {
    tool_fail({path}, "the page has no @end");
  }
  for (const SourceLine& line : Lines(end + 1, lines.end())) {
    if (!tool_trim(line.text).empty()) {
      tool_fail(line.at, "text after @end");
    }
  }
  Page page;
  read_lines(page, Lines(lines.begin(), end), {}, 0);
  // Tested after the reading, since @slot may stand anywhere before @end, even in an included
  // file.
  if (page.slot == 0) {
    tool_fail({path}, "the page has no @slot");
  }
  return page;
}
