// big_font.h -- the intro's 32 by 32 font, and the one loop that draws its glyphs.
#pragma once
#include <cstdint>

#include "assets/big_font.h"
#include "assets/palette.h"

constexpr int big_glyph_size = 32;

// The font picture's palette indices; a pixel is ink when its palette entry is not black.
extern uint8_t big_font_pixels[big_font_w * big_font_h];
extern Palette big_font_palette;

// Called once by the set-up.
void load_big_font();

// The left column in the font picture of a character's glyph (a to z count as capitals), or -1
// when the font has none.
int big_glyph_offset(char character);

// Where a glyph goes: each of its columns may stand at a height of its own.
struct GlyphPlace {
  int x;           // screen column of the glyph's left edge
  int last_column; // screen columns from 1 to this one are drawn
  const int* tops; // by screen column: the row of the glyph's top
  int row_limit;   // ink on this screen row or below is left out
  bool upside_down;
};

// One coat of a glyph's ink, moved diagonally by offset pixels and coloured by colours[row + shift],
// row being the screen row before the move.
void draw_glyph_pass(int glyph, const GlyphPlace& place, int offset, const uint32_t* colours, int shift);
// Three coats: a grey shadow, a white highlight and the body in a gradient by screen row.
void draw_embossed_glyph(int glyph, const GlyphPlace& place, const uint32_t* gradient);
