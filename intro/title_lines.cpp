// title_lines.cpp -- draws the title lines in the flowing title gradient.
#include "intro/title_lines.h"

#include <algorithm>

#include "content/menu_and_texts.h"
#include "intro/big_font.h"
#include "intro/wave_tables.h"

// Centres each title line by its character count and draws it glyph by glyph through the embossing
// shared with the scroller, here with a level top edge instead of a wave.
constexpr int first_line_y = 93, line_spacing = 33;

void draw_intro_glyph(int g, int x, int y) {
  int level[screen_width];
  // Only the columns under the glyph are set, as no others are read; at x = -10 these are columns
  // 0 to 21.
  std::fill(level + std::clamp(x, 0, screen_width), level + std::clamp(x + big_glyph_size, 0, screen_width), y);
  GlyphPlace place = {
      .x = x, .last_column = screen_width - 1, .tops = level, .row_limit = screen_height, .upside_down = false};
  draw_embossed_glyph(g, place, title_gradient);
}

void draw_intro_line(std::string_view s, int y) {
  int x = (screen_width - static_cast<int>(s.size()) * big_glyph_size) / 2;
  for (char character : s) {
    if (int glyph = big_glyph_offset(character); glyph >= 0) {
      draw_intro_glyph(glyph, x, y);
      x += big_glyph_size;
    }
  }
}

void draw_intro_lines() {
  for (int line = 1; line <= intro_line_count; line++) {
    draw_intro_line(intro_line[line], first_line_y + (line - 1) * line_spacing);
  }
}
