// glyphs.h -- the text font's pixels, its shade table and the glyph and string drawing.
#pragma once
#include <cstdint>
#include <string_view>

#include "assets/text_font.h"

constexpr int glyph_w = 9;
constexpr int glyph_h = 12;

constexpr int font_bold = 1;
constexpr int font_regular = 2;

// The colour variants that the program itself uses; the pages choose among all of them.
constexpr int colour_white = 1;
constexpr int colour_grey = 2;
constexpr int colour_sky_blue = 25;

constexpr int shade_rows = 257;   // palette index 0..256; row 256 stays black
constexpr int shade_columns = 31; // colour variant 0..30; column 0 stays black

// The font image, one palette index per byte, same layout as text_font_bitmap.
extern uint8_t text_font_pixels[text_font_w * text_font_h];
// 0x00RRGGBB for palette index p and colour variant v at p * shade_columns + v.
extern uint32_t shade_table[shade_rows * shade_columns];

// Set-up calls this once before anything is drawn: fills text_font_pixels and shade_table.
void build_shade_table();

// The center menu and the status scroll draw strings with this: one clipped glyph per
// character, 9 pixels apart, whether or not the character draws anything.
void draw_text(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom, int font,
               int colour);

// The page drawing calls these for every cell of a visible line (s is the cell's text).
void draw_char_clipped(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom,
                       int font, int colour);
void draw_char_opaque(std::string_view s, int x, int y, int font, int colour);

// First character of s, only its non-zero pixels inside the inclusive clip rectangle.
void draw_glyph_clipped(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom,
                        int font, int colour);
// First character of s (code 33 and up) as a whole 9x12 cell, rows 193..569 of the frame only.
void draw_glyph_opaque(std::string_view s, int x, int y, int font, int colour);

// Unclipped whole-cell drawing, for callers that place text well inside the frame.
void draw_text_raw(std::string_view s, int x, int y, int font, int colour);
void draw_glyph_raw(std::string_view s, int x, int y, int font, int colour);
