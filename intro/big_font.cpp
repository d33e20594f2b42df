// big_font.cpp -- loads the big font and draws its glyphs column by column.
#include "intro/big_font.h"

#include <algorithm>
#include <bit>

#include "window/frame_buffer.h"

uint8_t big_font_pixels[big_font_w * big_font_h];
Palette big_font_palette;

// For each column of the font picture, a bit per row that holds ink; the lowest bit is the top.
static uint32_t upright_ink[big_font_w], upside_down_ink[big_font_w];

// Flat colours in the form of a gradient, so that every pass is the same loop.
static uint32_t shadow_colours[screen_height], highlight_colours[screen_height];

void load_big_font() {
  std::ranges::copy(big_font_bitmap, big_font_pixels);
  unpack_palette(big_font_rgb, big_font_palette);
  for (int row = 0; row < big_font_h; row++) {
    for (int column = 0; column < big_font_w; column++) {
      uint32_t ink = big_font_palette[big_font_pixels[row * big_font_w + column]] != 0;
      upright_ink[column] |= ink << row;
      upside_down_ink[column] |= ink << (big_font_h - 1 - row);
    }
  }
  std::ranges::fill(shadow_colours, 0x444444);
  std::ranges::fill(highlight_colours, 0xFFFFFF);
}

int big_glyph_offset(char character) {
  if (character >= 'a' && character <= 'z') {
    character -= 'a' - 'A';
  }
  return character >= ' ' && character <= 'Z' ? (character - ' ') * big_glyph_size : -1;
}

void draw_glyph_pass(int glyph, const GlyphPlace& place, int offset, const uint32_t* colours, int shift) {
  const uint32_t* ink_of = (place.upside_down ? upside_down_ink : upright_ink) + glyph;
  int first = std::max(place.x, 1);
  int last = std::min({place.x + big_glyph_size - 1, place.last_column, screen_width - 1 - offset});
  for (int x = first; x <= last; x++) {
    int top = place.tops[x];
    int rows = std::clamp(place.row_limit - top, 0, big_glyph_size);
    for (uint32_t ink = ink_of[x - place.x] & ((uint64_t{1} << rows) - 1); ink != 0; ink &= ink - 1) {
      int row = top + std::countr_zero(ink);
      screen[(row + offset) * screen_width + x + offset] = colours[row + shift];
    }
  }
}

void draw_embossed_glyph(int glyph, const GlyphPlace& place, const uint32_t* gradient) {
  draw_glyph_pass(glyph, place, 1, shadow_colours, 0);
  draw_glyph_pass(glyph, place, -1, highlight_colours, 0);
  draw_glyph_pass(glyph, place, 0, gradient, 0);
}
