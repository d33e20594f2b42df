// page_view.cpp -- load_page: turns one slot of the content tables into the page view.
#include "reader/page_view.h"

#include <algorithm>
#include <array>
#include <cstring>

uint8_t view_char[content_max_line + 1][view_columns + 1];
uint8_t view_colour[content_max_line + 1][view_columns + 1];
uint8_t view_font[content_max_line + 1][view_columns + 1];
std::string_view view_decor[content_max_line + 1];

int scroll_line = 0;
int scroll_pixel = 0;
int page_length = 1;

constexpr int view_last_scanned = 4999; // the loader never looks at line 5000

// '1'..'9' give variants 1..9, 'A'..'V' give 10..31, every other byte 1.
static constexpr int view_variant_of_code(int code) {
  if (code >= '1' && code <= '9') {
    return code - '0';
  }
  if (code >= 'A' && code <= 'V') {
    return code - 'A' + 10;
  }
  return 1;
}

// A digit gives its value, every other byte 0.
static constexpr int view_font_of_code(int code) { return (code >= '0' && code <= '9') ? code - '0' : 0; }

// Byte-indexed tables of the colour variant or the font of every code character.
static constexpr std::array<uint8_t, 256> view_make_table(bool colour) {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; c++) {
    table[c] = static_cast<uint8_t>(colour ? view_variant_of_code(c) : view_font_of_code(c));
  }
  return table;
}

static constexpr std::array<uint8_t, 256> view_colour_of = view_make_table(true);
static constexpr std::array<uint8_t, 256> view_font_of = view_make_table(false);

// What one line's row holds when the line is empty or an end marker: no characters,
// variant 1, font 0, no decoration text.
static void view_empty_row(int line) {
  std::memset(view_char[line], 0, view_columns + 1);
  std::memset(view_colour[line], 1, view_columns + 1);
  std::memset(view_font[line], 0, view_columns + 1);
  view_decor[line] = {};
}

static bool view_is_end_marker(std::string_view text) { return text.size() >= 5 && text.compare(0, 5, "<END>") == 0; }

void load_page(int page) {
  page_length = view_last_scanned;
  for (int line = 0; line <= view_last_scanned; line++) {
    std::string_view text = page_text[line][page];
    std::string_view colour = page_colour[line][page];
    std::string_view font = page_font[line][page];
    view_empty_row(line);
    if (view_is_end_marker(text)) {
      page_length = line;
      continue;
    }
    size_t chars = text.size() < view_columns ? text.size() : view_columns;
    if (chars > 0) {
      std::memcpy(&view_char[line][1], text.data(), chars);
    }
    size_t colours = colour.size() < view_columns ? colour.size() : view_columns;
    for (size_t k = 0; k < colours; k++) {
      view_colour[line][k + 1] = view_colour_of[static_cast<unsigned char>(colour[k])];
    }
    size_t fonts = font.size() < view_columns ? font.size() : view_columns;
    for (size_t k = 0; k < fonts; k++) {
      view_font[line][k + 1] = view_font_of[static_cast<unsigned char>(font[k])];
    }
    view_decor[line] = page_decor[line][page];
  }
  scroll_pixel = 0;
  scroll_line = 0;
}

int last_scroll_line() { return std::max(page_length - visible_lines, 0); }

void scroll_to(int line) { scroll_line = std::clamp(line, 0, last_scroll_line()); }
