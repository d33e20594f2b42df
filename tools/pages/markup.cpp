// markup.cpp -- the characters and the markup that a page may be typed with.
#include "tools/pages/markup.h"

#include <algorithm>

// Turns typed text into cells of one CP437 character with its colour and font. The table is tried
// first at each position, then a {tag}, then plain ASCII; whatever is left ends the tool. Tags
// yield no cell: they change the pen that later cells copy. The pen belongs to the caller, who
// decides whether a change outlasts the line.
struct Glyph {
  std::string_view typed; // UTF-8
  unsigned char code;     // CP437
};

// All that a page may use beyond printable ASCII, and the characters that need an escape.
constexpr Glyph glyphs[] = {{"░", 176}, {"▒", 177}, {"▓", 178}, {"│", 179}, {"╖", 183},  {"║", 186},
                            {"╗", 187}, {"╝", 188}, {"┐", 191}, {"└", 192}, {"─", 196},  {"╚", 200},
                            {"╔", 201}, {"═", 205}, {"┘", 217}, {"┌", 218}, {"█", 219},  {"▄", 220},
                            {"▌", 221}, {"▐", 222}, {"▀", 223}, {"■", 254}, {"{{", '{'}, {"{sp}", ' '}};

bool is_colour_code(std::string_view code) {
  return code.size() == 1 && ((code[0] >= '1' && code[0] <= '9') || (code[0] >= 'A' && code[0] <= 'U'));
}

bool is_font_code(std::string_view code) { return code == "1" || code == "2"; }

// Applies the {tag} that `text` begins with; gives its length.
static size_t apply_tag(const SourcePlace& at, std::string_view text, Pen base, Pen& pen) {
  size_t close = text.find('}');
  if (close == std::string_view::npos) {
    tool_fail(at, "'{' without a closing '}' (write {{ for a literal brace)");
  }
  // The tag without its braces: {f2} gives f2, which sets font 2.
  std::string tag(text.substr(1, close - 1));
  if (tag == "/") {
    pen = base;
  } else if (is_colour_code(tag)) {
    pen.colour = tag[0];
  } else if (tag.starts_with('f') && is_font_code(tag.substr(1))) {
    pen.font = tag[1];
  } else {
    tool_fail(at, "unknown markup {" + tag + "}: colours are {1} to {9} and {A} to {U}, fonts {f1} and {f2}");
  }
  return close + 1;
}

Cells markup_cells(const SourceLine& line, Pen base, Pen& pen) {
  Cells cells;
  std::string_view rest = line.text;
  while (!rest.empty()) {
    // This must come before the test for a tag, because {{ and {sp} also begin with a brace.
    auto glyph = std::ranges::find_if(glyphs, [&](const Glyph& g) { return rest.starts_with(g.typed); });
    if (glyph != std::end(glyphs)) {
      cells.push_back({static_cast<char>(glyph->code), pen});
      rest.remove_prefix(glyph->typed.size());
    } else if (rest[0] == '{') {
      rest.remove_prefix(apply_tag(line.at, rest, base, pen));
    } else if (rest[0] >= ' ' && rest[0] <= '~') {
      // Only a blank typed as such is a gap; the one from {sp} is not, so it survives the trimming
      // below and holds its place at a line's end.
      cells.push_back({rest[0], pen, rest[0] == ' '});
      rest.remove_prefix(1);
    } else if (rest[0] == '\t') {
      tool_fail(line.at, "a tab character: use blanks, so that columns are unambiguous");
    } else {
      tool_fail(line.at, "a character that pages cannot show, at: " + std::string(rest));
    }
  }
  while (!cells.empty() && cells.back().is_gap) {
    cells.pop_back();
  }
  return cells;
}
