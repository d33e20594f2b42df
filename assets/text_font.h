// text_font.h -- the compiled-in text font image and its palette (generated from assets/text_font/).
#pragma once
#include <cstdint>

constexpr int text_font_w = 2048; // image width in pixels
constexpr int text_font_h = 28;   // image height: band 1 rows 0..11, band 2 rows 14..25

// One palette index (0..11) per pixel, pixel (x, y) at y * text_font_w + x; glyph c
// covers columns 9 * (c - 32) + 1 to 9 * (c - 32) + 9. Read by build_shade_table.
extern const uint8_t text_font_bitmap[text_font_w * text_font_h];
// 256 palette entries of red, green, blue; entries 12..255 are unused. Read by build_shade_table.
extern const uint8_t text_font_rgb[768];
