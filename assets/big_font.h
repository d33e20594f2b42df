// big_font.h -- the intro's 32 by 32 font, built from assets/big_font/.
#pragma once
#include "assets/asset.h"

constexpr int big_font_w = 1888; // image width in pixels: the 59 glyphs from the space to Z
constexpr int big_font_h = 32;

// One palette index per pixel, 0 for background and 255 for ink, pixel (x, y) at y * big_font_w + x;
// glyph c covers columns 32 * (c - 32) to 32 * (c - 32) + 31.
extern const Asset big_font_bitmap;
// 256 palette entries of red, green, blue; entry 0 is black and entry 255 white.
extern const Asset big_font_rgb;
