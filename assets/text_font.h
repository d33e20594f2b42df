// text_font.h -- the reader's text font, built from assets/text_font/.
#pragma once
#include "assets/asset.h"

constexpr int text_font_w = 2048; // image width in pixels
constexpr int text_font_h = 28;   // image height: band 1 rows 0..11, band 2 rows 14..25

// One palette index (0..11) per pixel, pixel (x, y) at y * text_font_w + x; glyph c
// covers columns 9 * (c - 32) + 1 to 9 * (c - 32) + 9.
extern const Asset text_font_bitmap;
// 256 palette entries of red, green, blue; entries 12..255 are unused.
extern const Asset text_font_rgb;
