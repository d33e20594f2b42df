// make_font.cpp -- turns the glyph drawings of the reader's text font or the intro's big font into a picture.
//
// A source holds one block per glyph: a line "code N  name", then the glyph's rows. Between blocks,
// empty lines and lines that start with '#' are skipped.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/big_font.h"
#include "assets/text_font.h"
#include "tools/common/tool_io.h"
#include "tools/pictures/picture.h"

// How one font's glyphs are drawn in a source and laid out in the picture.
struct FontForm {
  int columns, rows;    // of a drawing
  std::string_view key; // the character for each palette index
  int scale;            // pixels to a drawn character, each way
  int pitch;            // pixels from one glyph to the next
  int picture_width;
};

using Glyph = std::vector<uint8_t>; // palette indices, row by row
using Glyphs = std::map<int, Glyph>;

constexpr int first_code = ' ';
constexpr int left_margin = 1; // of both pictures
constexpr int regular_band_top = 14;
constexpr int big_ink = 255;

constexpr uint8_t text_font_palette[] = {
    0,   0,   0,   // background
    132, 130, 132, // smoothing; the medium shade
    252, 2,   252, // magenta
    196, 194, 196, // light edge of a bold stroke
    68,  66,  68,  // faint smoothing
    188, 190, 188, // the brightest shade
    252, 254, 252, // stroke
    100, 98,  68,  // dark edge of a bold stroke
    28,  30,  28,  // the darkest shade
    132, 134, 132, // smoothing
    212, 210, 212, // strong smoothing
    84,  82,  84,  // the dim shade; edges of box lines
};

// The codes from first to last, without the characters of `left_out`.
static std::set<int> code_range(int first, int last, std::string_view left_out) {
  std::set<int> codes;
  for (int code = first; code <= last; code++) {
    if (left_out.find(static_cast<char>(code)) == std::string_view::npos) {
      codes.insert(code);
    }
  }
  return codes;
}

static int parse_heading(const SourceLine& line) {
  std::vector<std::string> words = tool_words(line.text);
  std::optional<int> code = words.size() >= 2 && words[0] == "code" ? tool_parse_int(words[1]) : std::nullopt;
  if (!code) {
    tool_fail(line.at, "expected 'code N' or a comment");
  }
  return *code;
}

static Glyph parse_rows(std::span<const SourceLine> rows, const FontForm& form) {
  Glyph glyph;
  for (const SourceLine& row : rows) {
    if (std::ssize(row.text) != form.columns) {
      tool_fail(row.at, "a glyph row must have " + std::to_string(form.columns) + " characters");
    }
    for (char pixel : row.text) {
      size_t index = form.key.find(pixel);
      if (index == std::string_view::npos) {
        tool_fail(row.at, std::string("'") + pixel + "' is not a pixel of this font");
      }
      glyph.push_back(static_cast<uint8_t>(index));
    }
  }
  return glyph;
}

// Reads a source that must draw each of `codes` once, and no other.
static Glyphs read_glyphs(const std::string& path, const FontForm& form, const std::set<int>& codes) {
  const std::vector<SourceLine> lines = tool_read_lines(path);
  Glyphs glyphs;
  for (size_t i = 0; i < lines.size(); i++) {
    const SourceLine& heading = lines[i];
    if (heading.text.empty() || heading.text.starts_with('#')) {
      continue;
    }
    int code = parse_heading(heading);
    std::string name = "code " + std::to_string(code);
    if (!codes.contains(code)) {
      tool_fail(heading.at, name + " does not belong in this file");
    }
    if (glyphs.contains(code)) {
      tool_fail(heading.at, name + " is drawn twice");
    }
    if (i + form.rows >= lines.size()) {
      tool_fail(heading.at, name + " is cut short by the end of the file");
    }
    glyphs[code] = parse_rows(std::span(lines).subspan(i + 1, form.rows), form);
    i += form.rows;
  }
  for (int code : codes) {
    if (!glyphs.contains(code)) {
      tool_fail({path}, "code " + std::to_string(code) + " is missing");
    }
  }
  return glyphs;
}

// Paints each glyph over its cell in the band that starts at row `top`.
static void paint_band(std::vector<uint8_t>& bitmap, int top, const Glyphs& glyphs, const FontForm& form) {
  for (const auto& [code, glyph] : glyphs) {
    int left = left_margin + (code - first_code) * form.pitch;
    for (int y = 0; y < form.rows * form.scale; y++) {
      for (int x = 0; x < form.columns * form.scale; x++) {
        bitmap[(top + y) * form.picture_width + left + x] = glyph[y / form.scale * form.columns + x / form.scale];
      }
    }
  }
}

static void make_text_font(const std::string& bold_path, const std::string& regular_path, const std::string& stem) {
  const FontForm form = {
      .columns = 9, .rows = 12, .key = ".123456789ab", .scale = 1, .pitch = 9, .picture_width = text_font_w};
  Glyphs bold = read_glyphs(bold_path, form, code_range(first_code, 255, ""));
  Glyphs regular = read_glyphs(regular_path, form, code_range('!', '~', "_`"));
  regular.insert(bold.begin(), bold.end()); // the codes that both bands share
  std::vector<uint8_t> bitmap(text_font_w * text_font_h);
  paint_band(bitmap, 0, bold, form);
  paint_band(bitmap, regular_band_top, regular, form);
  write_picture(stem, bitmap, text_font_palette);
}

static void make_big_font(const std::string& path, const std::string& stem) {
  const FontForm form = {.columns = 15, .rows = 15, .key = ".#", .scale = 2, .pitch = 32, .picture_width = big_font_w};
  std::vector<uint8_t> bitmap(big_font_w * big_font_h);
  paint_band(bitmap, 0, read_glyphs(path, form, code_range('!', 'Z', "#<>@")), form);
  std::ranges::replace(bitmap, 1, big_ink);
  std::vector<uint8_t> palette(big_ink * 3); // black up to the ink's entry
  palette.insert(palette.end(), {255, 255, 255});
  write_picture(stem, bitmap, palette);
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "text") {
    make_text_font(args[1], args[2], args[3]);
  } else if (args.size() == 3 && args[0] == "big") {
    make_big_font(args[1], args[2]);
  } else {
    tool_usage("make_font text BOLD REGULAR STEM, or make_font big GLYPHS STEM");
  }
}
