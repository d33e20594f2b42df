// glyphs.cpp -- builds the shade table and draws text font glyphs into the frame buffer.
#include "reader/glyphs.h"

#include "window/frame_buffer.h"

uint8_t text_font_pixels[text_font_w * text_font_h + 1];
uint32_t shade_table[shade_rows * shade_columns];

static constexpr int band2_top = 14;
static constexpr int opaque_top = 193;
static constexpr int opaque_bottom = 569;

// n * 0.7 and n * 0.3 to the nearest integer, an exact half rounded down.
static int shade_s7(int n) { return (7 * n + 4) / 10; }

static int shade_s3(int n) { return (3 * n + 4) / 10; }

// Which channels a variant row keeps, and how the kept ones are scaled.
enum ShadeChannel { shade_zero, shade_full, shade_seven, shade_three };

struct ShadeRow {
  ShadeChannel red, green, blue;
};

static constexpr ShadeRow shade_rows_by_variant[10] = {
    {shade_full, shade_full, shade_full},   // 1..3
    {shade_full, shade_zero, shade_zero},   // 4..6
    {shade_zero, shade_full, shade_zero},   // 7..9
    {shade_zero, shade_zero, shade_full},   // 10..12
    {shade_full, shade_full, shade_zero},   // 13..15
    {shade_zero, shade_full, shade_full},   // 16..18
    {shade_full, shade_zero, shade_full},   // 19..21
    {shade_full, shade_seven, shade_three}, // 22..24
    {shade_three, shade_seven, shade_full}, // 25..27
    {shade_seven, shade_full, shade_seven}, // 28..30
};

static int shade_channel(ShadeChannel how, int n) {
  switch (how) {
  case shade_full:
    return n;
  case shade_seven:
    return shade_s7(n);
  case shade_three:
    return shade_s3(n);
  case shade_zero:
    break;
  }
  return 0;
}

// The divisors 1.0, 1.5 and 2.0 applied to a byte, rounded down.
static int shade_divide(int c, int step) {
  if (step == 0) {
    return c;
  }
  if (step == 1) {
    return (2 * c) / 3;
  }
  return c / 2;
}

void build_shade_table() {
  for (int i = 0; i < text_font_w * text_font_h; i++) {
    text_font_pixels[i] = text_font_bitmap[i];
  }
  for (int row = 0; row < 10; row++) {
    const ShadeRow& how = shade_rows_by_variant[row];
    for (int step = 0; step < 3; step++) {
      int variant = row * 3 + step + 1;
      for (int p = 0; p < 256; p++) {
        int r = shade_divide(text_font_rgb[p * 3], step);
        int g = shade_divide(text_font_rgb[p * 3 + 1], step);
        int b = shade_divide(text_font_rgb[p * 3 + 2], step);
        uint32_t red = static_cast<uint32_t>(shade_channel(how.red, r));
        uint32_t green = static_cast<uint32_t>(shade_channel(how.green, g));
        uint32_t blue = static_cast<uint32_t>(shade_channel(how.blue, b));
        shade_table[p * shade_columns + variant] = red * 65536 + green * 256 + blue;
      }
    }
  }
}

// The tests every glyph routine makes before drawing anything.
static bool glyph_arguments_ok(std::string_view s, int font, int colour) {
  return !s.empty() && (font == 1 || font == 2) && colour >= 1 && colour <= 31;
}

static int glyph_code(std::string_view s) { return static_cast<unsigned char>(s[0]); }

static int glyph_band_top(int font) { return font == 1 ? 0 : band2_top; }

void draw_glyph_clipped(std::string_view s, int x, int y, int clip_left, int clip_right, int clip_top, int clip_bottom,
                        int font, int colour) {
  if (!glyph_arguments_ok(s, font, colour)) {
    return;
  }
  int sx = (glyph_code(s) - 32) * glyph_w + 1;
  if (sx <= 0 || sx >= text_font_w) {
    return;
  }
  // The columns of the cell that fall inside the clip, worked out once for all rows.
  int j0 = clip_left - x > 0 ? clip_left - x : 0;
  int j1 = clip_right - x < glyph_w - 1 ? clip_right - x : glyph_w - 1;
  if (j0 > j1) {
    return;
  }
  const uint8_t* src = &text_font_pixels[glyph_band_top(font) * text_font_w + sx];
  const uint32_t* shades = &shade_table[colour];
  for (int i = 0; i < glyph_h; i++, src += text_font_w) {
    int row = y + i;
    if (row < clip_top || row > clip_bottom) {
      continue;
    }
    int base = row * screen_width + x;
    for (int j = j0; j <= j1; j++) {
      int p = src[j];
      if (p != 0) {
        screen[base + j] = shades[p * shade_columns];
      }
    }
  }
}

void draw_glyph_opaque(std::string_view s, int x, int y, int font, int colour) {
  if (!glyph_arguments_ok(s, font, colour)) {
    return;
  }
  int code = glyph_code(s);
  if (code - 32 <= 0 || code - 32 >= text_font_w) {
    return;
  }
  int sx = (code - 32) * glyph_w + 1;
  const uint8_t* src = &text_font_pixels[glyph_band_top(font) * text_font_w + sx];
  const uint32_t* shades = &shade_table[colour];
  for (int i = 0; i < glyph_h; i++, src += text_font_w) {
    int row = y + i;
    if (row < opaque_top || row > opaque_bottom) {
      continue;
    }
    uint32_t* dst = &screen[row * screen_width + x];
    for (int j = 0; j < glyph_w; j++) {
      dst[j] = shades[src[j] * shade_columns];
    }
  }
}

void draw_glyph_raw(std::string_view s, int x, int y, int font, int colour) {
  if (!glyph_arguments_ok(s, font, colour)) {
    return;
  }
  int sx = (glyph_code(s) - 32) * glyph_w + 1;
  if (sx <= 0 || sx >= text_font_w) {
    return;
  }
  const uint8_t* src = &text_font_pixels[glyph_band_top(font) * text_font_w + sx];
  const uint32_t* shades = &shade_table[colour];
  for (int i = 0; i < glyph_h; i++, src += text_font_w) {
    uint32_t* dst = &screen[(y + i) * screen_width + x];
    for (int j = 0; j < glyph_w; j++) {
      dst[j] = shades[src[j] * shade_columns];
    }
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
