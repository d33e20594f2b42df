// glyphs.cpp -- builds the shade table and draws text font glyphs into the frame buffer.
#include "reader/glyphs.h"

#include <algorithm>

#include "assets/palette.h"
#include "window/frame_buffer.h"

uint8_t text_font_pixels[text_font_w * text_font_h];
uint32_t shade_table[shade_rows * shade_columns];

constexpr int regular_band_top = 14;
constexpr int opaque_top = 193, opaque_bottom = 569;
constexpr int last_variant = 31;

// How many tenths of each channel a hue keeps.
struct Hue {
  int red, green, blue;
};

// Each hue gives three colour variants in a row: bright, medium and dark.
static constexpr Hue hues[] = {
    {10, 10, 10}, // white
    {10, 0, 0},   // red
    {0, 10, 0},   // green
    {0, 0, 10},   // blue
    {10, 10, 0},  // yellow
    {0, 10, 10},  // cyan
    {10, 0, 10},  // violet
    {10, 7, 3},   // orange
    {3, 7, 10},   // sky blue
    {7, 10, 7},   // pale green
};
static constexpr int brightness_sixths[] = {6, 4, 3};

// The brightness rounds down; the hue rounds to the nearest, an exact half down.
static int shade(int channel, int sixths, int tenths) { return (channel * sixths / 6 * tenths + 4) / 10; }

void build_shade_table() {
  std::ranges::copy(text_font_bitmap, text_font_pixels);
  int variant = 1;
  for (const Hue& hue : hues) {
    for (int sixths : brightness_sixths) {
      for (int p = 0; p < palette_size; p++) {
        const uint8_t* rgb = &text_font_rgb[p * 3];
        shade_table[p * shade_columns + variant] =
            pack_rgb(shade(rgb[0], sixths, hue.red), shade(rgb[1], sixths, hue.green), shade(rgb[2], sixths, hue.blue));
      }
      variant++;
    }
  }
}

// The top-left font pixel of the glyph for the first character of s; null when there is nothing to draw.
static const uint8_t* find_glyph(std::string_view s, int font, int colour) {
  int code = s.empty() ? 0 : static_cast<unsigned char>(s[0]);
  if (code < ' ' || (font != font_bold && font != font_regular) || colour < 1 || colour > last_variant) {
    return nullptr;
  }
  return &text_font_pixels[(font == font_bold ? 0 : regular_band_top) * text_font_w + (code - ' ') * glyph_w + 1];
}

void draw_glyph_clipped(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom,
                        int font, int colour) {
  const uint8_t* glyph = find_glyph(s, font, colour);
  if (glyph == nullptr) {
    return;
  }
  int first_column = std::max(clip_left - x, 0), last_column = std::min(clip_right - x, glyph_w - 1);
  int first_row = std::max(clip_top - y, 0), last_row = std::min(clip_bottom - y, glyph_h - 1);
  for (int row = first_row; row <= last_row; row++) {
    for (int column = first_column; column <= last_column; column++) {
      if (int p = glyph[row * text_font_w + column]) {
        screen[(y + row) * screen_width + x + column] = shade_table[p * shade_columns + colour];
      }
    }
  }
}

// Whole rows of a glyph's cell, the background too.
static void draw_cell_rows(const uint8_t* glyph, int x, int y, int first_row, int last_row, int colour) {
  const uint32_t* shades = &shade_table[colour];
  for (int row = first_row; row <= last_row; row++) {
    uint32_t* pixels = &screen[(y + row) * screen_width + x];
#pragma GCC unroll 9 // most of a reader frame's time is spent here
    for (int column = 0; column < glyph_w; column++) {
      pixels[column] = shades[glyph[row * text_font_w + column] * shade_columns];
    }
  }
}

void draw_glyph_opaque(std::string_view s, int x, int y, int font, int colour) {
  const uint8_t* glyph = find_glyph(s, font, colour);
  if (glyph != nullptr && s[0] != ' ') {
    draw_cell_rows(glyph, x, y, std::max(opaque_top - y, 0), std::min(opaque_bottom - y, glyph_h - 1), colour);
  }
}

void draw_glyph_raw(std::string_view s, int x, int y, int font, int colour) {
  if (const uint8_t* glyph = find_glyph(s, font, colour)) {
    draw_cell_rows(glyph, x, y, 0, glyph_h - 1, colour);
  }
}

void draw_char_clipped(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom,
                       int font, int colour) {
  draw_glyph_clipped(s, x, y, clip_left, clip_right, clip_top, clip_bottom, font, colour);
}

void draw_char_opaque(std::string_view s, int x, int y, int font, int colour) {
  draw_glyph_opaque(s, x, y, font, colour);
}

void draw_text(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom, int font,
               int colour) {
  size_t n = s.size();
  for (size_t k = 0; k < n; k++) {
    draw_glyph_clipped(s.substr(k), x + glyph_w * static_cast<int>(k), y, clip_left, clip_right, clip_top, clip_bottom,
                       font, colour);
  }
}

void draw_text_raw(std::string_view s, int x, int y, int font, int colour) {
  size_t n = s.size();
  for (size_t k = 0; k < n; k++) {
    draw_glyph_raw(s.substr(k), x + glyph_w * static_cast<int>(k), y, font, colour);
  }
}
