// make_pages.cpp -- checks the page sources (content/pages/FORMAT.md) and writes the records of all their lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/common/tool_io.h"
#include "tools/pages/charset.h"

constexpr int shown_columns = 80; // text columns a line can show
constexpr int last_marker_line = 4999;
constexpr int last_slot = 20;

struct Cell {
  unsigned char ch;
  char colour;
  char font;
  bool breakable; // a blank typed as such: justification may break or widen here
};

struct Line {
  std::string text;
  std::string colour;
  std::string font;
  char decor;
};

struct Page {
  int slot;
  int slot_line; // where the file names its slot, for messages
  std::string file;
  std::vector<Line> lines;
};

static std::vector<Page> tool_pages;

static bool tool_parse_int(const std::string& s, int& value) {
  if (s.empty() || s.size() > 6) {
    return false;
  }
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  return true;
}

// Decodes one UTF-8 character at s[i]; advances i past it. Returns -1 on a malformed sequence.
static long tool_next_utf8(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = 0;
  unsigned cp = 0;
  if (c < 0x80) {
    i++;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return -1;
  }
  if (i + extra >= s.size()) {
    return -1;
  }
  for (int k = 1; k <= extra; k++) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      return -1;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Turns one source text with its markup into cells. Colour and font start from (and {/}
// returns to) the given defaults; the state at the end is handed back for running text.
static std::vector<Cell> tool_parse_markup(const SourcePlace& at, const std::string& s, char default_colour,
                                           char default_font, char& colour, char& font) {
  std::vector<Cell> cells;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\t') {
      tool_fail(at, "a tab character: use blanks, so that columns are unambiguous");
    }
    if (c == '{') {
      if (i + 1 < s.size() && s[i + 1] == '{') {
        cells.push_back({'{', colour, font, false});
        i += 2;
        continue;
      }
      size_t close = s.find('}', i);
      if (close == std::string::npos) {
        tool_fail(at, "'{' without a closing '}' (write {{ for a literal brace)");
      }
      std::string tag = s.substr(i + 1, close - i - 1);
      i = close + 1;
      int code = 0;
      if (tag == "/") {
        colour = default_colour;
        font = default_font;
      } else if (tag.size() == 1) {
        if (!tool_colour_allowed(tag[0])) {
          tool_fail(at, "unknown colour code {" + tag + "}: colour codes are 1 to 9 and A to U");
        }
        colour = tag[0];
      } else if (tag.size() == 2 && tag[0] == 'f') {
        if (!tool_font_allowed(tag[1])) {
          tool_fail(at, "unknown font code {" + tag + "}: fonts are {f1} and {f2}");
        }
        font = tag[1];
      } else if (tag.size() > 1 && tag[0] == '#') {
        if (!tool_parse_int(tag.substr(1), code) || code > 255) {
          tool_fail(at, "bad character code {" + tag + "}: write {#0} to {#255}");
        }
        if (!tool_char_allowed(code)) {
          tool_fail(at, "character code " + std::to_string(code) + " is outside the issue's character set");
        }
        cells.push_back({static_cast<unsigned char>(code), colour, font, false});
      } else {
        bool found = false;
        for (const NamedChar& named : tool_named_chars) {
          if (tag == named.name) {
            cells.push_back({static_cast<unsigned char>(named.code), colour, font, false});
            found = true;
          }
        }
        if (!found) {
          tool_fail(at, "unknown markup {" + tag + "}");
        }
      }
      continue;
    }
    long cp = tool_next_utf8(s, i);
    if (cp < 0) {
      tool_fail(at, "malformed UTF-8");
    }
    int code = tool_cp437_from_unicode(static_cast<unsigned>(cp));
    if (code < 0) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "character U+%04lX has no CP437 code", cp);
      tool_fail(at, buf);
    }
    if (!tool_char_allowed(code)) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "character U+%04lX (CP437 code %d) is outside the issue's character set", cp,
                    code);
      tool_fail(at, buf);
    }
    cells.push_back({static_cast<unsigned char>(code), colour, font, code == ' '});
  }
  return cells;
}

// Makes a line of cells: at most 80 shown characters, codes padded to 80 with the defaults.
static Line tool_make_line(const SourcePlace& at, const std::vector<Cell>& cells, char default_colour,
                           char default_font, char decor) {
  if (static_cast<int>(cells.size()) > shown_columns) {
    tool_fail(at, "the line has " + std::to_string(cells.size()) + " characters; at most " +
                      std::to_string(shown_columns) + " are shown");
  }
  static const char marker[] = "<END>";
  if (cells.size() >= 5) {
    bool is_marker = true;
    for (int k = 0; k < 5; k++) {
      is_marker = is_marker && cells[k].ch == static_cast<unsigned char>(marker[k]);
    }
    if (is_marker) {
      tool_fail(at, "a line beginning with <END> would end the page early: the tool adds the "
                    "end marker itself at @end");
    }
  }
  Line line;
  line.colour.assign(shown_columns, default_colour);
  line.font.assign(shown_columns, default_font);
  line.decor = decor;
  for (size_t k = 0; k < cells.size(); k++) {
    line.text.push_back(static_cast<char>(cells[k].ch));
    line.colour[k] = cells[k].colour;
    line.font[k] = cells[k].font;
  }
  return line;
}

static std::vector<Cell> tool_strip_trailing_blanks(std::vector<Cell> cells) {
  while (!cells.empty() && cells.back().breakable) {
    cells.pop_back();
  }
  return cells;
}

// Sets one paragraph of running text into full lines of exactly `width` characters (a margin of
// blanks, then words with widened gaps) and a shorter last line.
static void tool_justify(const SourcePlace& at, const std::vector<Cell>& cells, int width, int margin,
                         char default_colour, char default_font, std::vector<Line>& out) {
  struct Word {
    std::vector<Cell> cells;
    Cell gap; // the blank that follows the word, with the codes in force there
  };
  std::vector<Word> words;
  size_t k = 0;
  while (k < cells.size()) {
    while (k < cells.size() && cells[k].breakable) {
      k++;
    }
    if (k == cells.size()) {
      break;
    }
    Word word;
    while (k < cells.size() && !cells[k].breakable) {
      word.cells.push_back(cells[k]);
      k++;
    }
    word.gap = {' ', default_colour, default_font, true};
    if (k < cells.size()) {
      word.gap = cells[k];
    }
    words.push_back(word);
  }
  int room = width - margin;
  size_t first = 0;
  while (first < words.size()) {
    if (static_cast<int>(words[first].cells.size()) > room) {
      tool_fail(at, "a word of " + std::to_string(words[first].cells.size()) +
                        " characters does not fit the justified width");
    }
    size_t last = first;
    int used = static_cast<int>(words[first].cells.size());
    while (last + 1 < words.size() && used + 1 + static_cast<int>(words[last + 1].cells.size()) <= room) {
      last++;
      used += 1 + static_cast<int>(words[last].cells.size());
    }
    bool full = last + 1 < words.size();
    int gaps = static_cast<int>(last - first);
    int extra = (full && gaps > 0) ? room - used : 0;
    std::vector<Cell> line_cells;
    for (int m = 0; m < margin; m++) {
      line_cells.push_back({' ', default_colour, default_font, true});
    }
    for (size_t w = first; w <= last; w++) {
      line_cells.insert(line_cells.end(), words[w].cells.begin(), words[w].cells.end());
      if (w < last) {
        int g = static_cast<int>(w - first);
        // Spread the extra blanks evenly over the gaps of the line.
        int blanks = 1 + (g + 1) * extra / gaps - g * extra / gaps;
        for (int b = 0; b < blanks; b++) {
          line_cells.push_back(words[w].gap);
        }
      }
    }
    out.push_back(tool_make_line(at, line_cells, default_colour, default_font, '0'));
    first = last + 1;
  }
}

// Ends the paragraph gathered so far inside a @justify block, if there is one.
static void tool_flush_paragraph(const SourcePlace& at, std::string& paragraph, int width, int margin, char colour,
                                 char font, std::vector<Line>& out) {
  if (paragraph.empty()) {
    return;
  }
  char run_colour = colour;
  char run_font = font;
  std::vector<Cell> cells = tool_parse_markup(at, paragraph, colour, font, run_colour, run_font);
  tool_justify(at, cells, width, margin, colour, font, out);
  paragraph.clear();
}

static std::vector<std::string> tool_split_words(const std::string& s) {
  std::vector<std::string> parts;
  std::istringstream in(s);
  std::string part;
  while (in >> part) {
    parts.push_back(part);
  }
  return parts;
}

// Reads one page source and appends its page, end marker included.
static void tool_read_page(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    tool_fail({file, 0}, "cannot open the page source");
  }
  Page page;
  page.slot = -1;
  page.slot_line = 0;
  page.file = file;
  char colour = '1';
  char font = '1';
  enum { body, justify, center } mode = body;
  int justify_width = 0;
  int justify_margin = 0;
  int center_width = 0;
  SourcePlace paragraph_at = {file, 0};
  std::string paragraph;
  bool ended = false;
  std::string raw;
  SourcePlace at = {file, 0};

  while (std::getline(in, raw)) {
    at.line++;
    if (!raw.empty() && raw.back() == '\r') {
      raw.pop_back();
    }
    bool directive = !raw.empty() && raw[0] == '@';
    if (directive && raw.compare(0, 2, "@#") == 0) {
      continue;
    }
    if (ended) {
      if (!tool_trim(raw).empty()) {
        tool_fail(at, "text after @end");
      }
      continue;
    }
    std::vector<std::string> args;
    if (directive) {
      args = tool_split_words(raw.substr(1));
    }
    std::string name = args.empty() ? std::string() : args[0];
    if (directive && name.empty()) {
      tool_fail(at, "an empty directive (write {at} for a literal '@' at the start of a line)");
    }
    if (mode == justify) {
      if (directive) {
        if (name != "endjustify") {
          tool_fail(at, "only @endjustify may stand inside a @justify block");
        }
        tool_flush_paragraph(paragraph_at, paragraph, justify_width, justify_margin, colour, font, page.lines);
        mode = body;
      } else if (tool_trim(raw).empty()) {
        tool_flush_paragraph(paragraph_at, paragraph, justify_width, justify_margin, colour, font, page.lines);
        page.lines.push_back(tool_make_line(at, {}, colour, font, '0'));
      } else {
        if (paragraph.empty()) {
          paragraph_at = at;
        } else {
          paragraph += ' ';
        }
        paragraph += raw;
      }
      continue;
    }
    if (mode == center && !directive) {
      char run_colour = colour;
      char run_font = font;
      std::vector<Cell> cells =
          tool_strip_trailing_blanks(tool_parse_markup(at, tool_trim(raw), colour, font, run_colour, run_font));
      if (static_cast<int>(cells.size()) > center_width) {
        tool_fail(at, "the line has " + std::to_string(cells.size()) + " characters, more than the centring width " +
                          std::to_string(center_width));
      }
      std::vector<Cell> line_cells;
      if (!cells.empty()) {
        int pad = (center_width - static_cast<int>(cells.size())) / 2;
        line_cells.assign(pad, Cell{' ', colour, font, true});
        line_cells.insert(line_cells.end(), cells.begin(), cells.end());
      }
      page.lines.push_back(tool_make_line(at, line_cells, colour, font, '0'));
      continue;
    }
    if (!directive) {
      char run_colour = colour;
      char run_font = font;
      std::vector<Cell> cells =
          tool_strip_trailing_blanks(tool_parse_markup(at, raw, colour, font, run_colour, run_font));
      page.lines.push_back(tool_make_line(at, cells, colour, font, '0'));
      continue;
    }
    int value = 0;
    if (name == "slot") {
      if (args.size() != 2 || !tool_parse_int(args[1], value) || value < 0 || value > last_slot) {
        tool_fail(at, "@slot needs a slot number 1 to 20");
      }
      if (value == 0 || value == 18) {
        tool_fail(at, "slots 0 and 18 stay empty");
      }
      if (page.slot >= 0) {
        tool_fail(at, "a second @slot in one file");
      }
      page.slot = value;
      page.slot_line = at.line;
    } else if (name == "colour" || name == "color") {
      if (args.size() != 2 || args[1].size() != 1 || !tool_colour_allowed(args[1][0])) {
        tool_fail(at, "@colour needs one colour code, 1 to 9 or A to U");
      }
      colour = args[1][0];
    } else if (name == "font") {
      if (args.size() != 2 || args[1].size() != 1 || !tool_font_allowed(args[1][0])) {
        tool_fail(at, "@font needs the font code 1 or 2");
      }
      font = args[1][0];
    } else if (name == "bar") {
      size_t bar = raw.find('|');
      std::string head = raw.substr(1, bar == std::string::npos ? std::string::npos : bar - 1);
      std::vector<std::string> head_args = tool_split_words(head);
      if (head_args.size() != 2 || head_args[1].size() != 1 || !tool_decor_allowed(head_args[1][0])) {
        tool_fail(at, "@bar needs a decoration style 0 to 5, 7 or 8 (optionally followed by "
                      "|text)");
      }
      std::vector<Cell> cells;
      if (bar != std::string::npos) {
        char run_colour = colour;
        char run_font = font;
        cells =
            tool_strip_trailing_blanks(tool_parse_markup(at, raw.substr(bar + 1), colour, font, run_colour, run_font));
      }
      page.lines.push_back(tool_make_line(at, cells, colour, font, head_args[1][0]));
    } else if (name == "justify") {
      justify_margin = 1;
      if (args.size() < 2 || args.size() > 3 || !tool_parse_int(args[1], justify_width) ||
          (args.size() == 3 && !tool_parse_int(args[2], justify_margin)) || justify_width > shown_columns ||
          justify_margin >= justify_width) {
        tool_fail(at, "@justify needs a width up to 80 and optionally a left margin below it");
      }
      mode = justify;
    } else if (name == "center" || name == "centre") {
      center_width = shown_columns;
      if (args.size() > 2 || (args.size() == 2 && !tool_parse_int(args[1], center_width)) ||
          center_width > shown_columns) {
        tool_fail(at, "@center takes an optional width up to 80");
      }
      mode = center;
    } else if (name == "endcenter" || name == "endcentre") {
      if (mode != center) {
        tool_fail(at, "@endcenter without @center");
      }
      mode = body;
    } else if (name == "end") {
      if (mode != body) {
        tool_fail(at, "@end inside an open @center block");
      }
      ended = true;
    } else {
      tool_fail(at, "unknown directive @" + name);
    }
  }
  if (mode == justify) {
    tool_fail(at, "the file ends inside a @justify block");
  }
  if (!ended) {
    tool_fail(at, "the page has no @end");
  }
  if (page.slot < 0) {
    tool_fail({file, 1}, "the page has no @slot");
  }
  if (static_cast<int>(page.lines.size()) > last_marker_line) {
    tool_fail(at, "the page has " + std::to_string(page.lines.size()) +
                      " lines; its end marker must lie at line 4999 at the most");
  }
  for (const Page& other : tool_pages) {
    if (other.slot == page.slot) {
      tool_fail({file, page.slot_line}, "slot " + std::to_string(page.slot) + " is already written by " + other.file);
    }
  }
  Line marker;
  marker.text = "<END>";
  marker.colour.assign(shown_columns, '1');
  marker.font.assign(shown_columns, '1');
  marker.decor = '0';
  page.lines.push_back(marker);
  tool_pages.push_back(page);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    tool_usage("make_pages OUT PAGE.txt...");
  }
  for (int a = 2; a < argc; a++) {
    tool_read_page(argv[a]);
  }
  std::string records;
  for (const Page& page : tool_pages) {
    for (size_t n = 0; n < page.lines.size(); n++) {
      const Line& line = page.lines[n];
      records += std::to_string(page.slot) + '\n' + std::to_string(n) + '\n' + line.text + '\n' + line.colour + '\n' +
                 line.font + '\n' + line.decor + '\n';
    }
  }
  tool_write_file(argv[1], records);
}
