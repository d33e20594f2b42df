// make_text_font.cpp -- turns the text font's glyph sources into the compiled-in font image.
//
// Usage: make_text_font bold.txt regular.txt out.cpp [sheet.ppm]
// bold.txt holds every code 32..255 (band 1, and band 2 wherever the bands agree);
// regular.txt holds the codes 33..126 that band 2 draws differently (all but 95 and 96).
// Any malformed input stops the build with a message naming the file and line.
// The optional sheet is a 3x enlarged picture of both bands for looking at the artwork.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/common/tool_io.h"
#include "tools/pictures/picture.h"

static constexpr int font_w = 2048;
static constexpr int font_h = 28;
static constexpr int glyph_w = 9;
static constexpr int glyph_h = 12;
static constexpr int first_code = 32;
static constexpr int last_code = 255;
static constexpr int band2_top = 14;

// Palette entries 0..11; the font uses no others.
static const uint8_t font_palette[12][3] = {
    {0, 0, 0},       {132, 130, 132}, {252, 2, 252}, {196, 194, 196}, {68, 66, 68},    {188, 190, 188},
    {252, 254, 252}, {100, 98, 68},   {28, 30, 28},  {132, 134, 132}, {212, 210, 212}, {84, 82, 84},
};

static const char pixel_key[] = ".123456789ab";

struct GlyphSet {
  bool present[last_code + 1];
  uint8_t pixels[last_code + 1][glyph_h][glyph_w];
};

static GlyphSet bold_set;
static GlyphSet regular_set;
static uint8_t bitmap[font_w * font_h];

static void font_fail(const char* path, int line, const char* what, const char* detail) {
  std::fprintf(stderr, "make_text_font: %s:%d: %s%s%s\n", path, line, what, detail[0] ? ": " : "", detail);
  std::exit(1);
}

static int font_pixel_value(char ch) {
  const char* hit = std::strchr(pixel_key, ch);
  if (ch == '\0' || hit == nullptr) {
    return -1;
  }
  return static_cast<int>(hit - pixel_key);
}

// Reads one source file into `set`; every glyph must be complete and valid.
static void font_read(const char* path, GlyphSet& set) {
  std::FILE* f = std::fopen(path, "r");
  if (f == nullptr) {
    font_fail(path, 0, "cannot open the glyph source", "");
  }
  std::memset(&set, 0, sizeof(set));
  char buf[512];
  int line = 0;
  int code = -1;
  int code_line = 0;
  int rows = glyph_h;
  while (std::fgets(buf, sizeof(buf), f) != nullptr) {
    line++;
    std::string text(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
      text.pop_back();
    }
    if (rows < glyph_h) {
      if (static_cast<int>(text.size()) != glyph_w) {
        font_fail(path, line, "a glyph row must be exactly 9 pixels", text.c_str());
      }
      for (int x = 0; x < glyph_w; x++) {
        int v = font_pixel_value(text[x]);
        if (v < 0) {
          font_fail(path, line, "pixel is not one of . 1-9 a b", text.c_str());
        }
        set.pixels[code][rows][x] = static_cast<uint8_t>(v);
      }
      rows++;
      continue;
    }
    if (text.empty() || text[0] == '#') {
      continue;
    }
    if (text.compare(0, 5, "code ") != 0) {
      font_fail(path, line, "expected 'code N' or a comment", text.c_str());
    }
    char* end = nullptr;
    long n = std::strtol(text.c_str() + 5, &end, 10);
    if (end == text.c_str() + 5 || n < first_code || n > last_code) {
      font_fail(path, line, "glyph code must be a number from 32 to 255", text.c_str());
    }
    code = static_cast<int>(n);
    if (set.present[code]) {
      font_fail(path, line, "glyph code appears twice", text.c_str());
    }
    set.present[code] = true;
    code_line = line;
    rows = 0;
  }
  std::fclose(f);
  if (rows < glyph_h) {
    char detail[64];
    std::snprintf(detail, sizeof(detail), "code %d has %d of 12 rows", code, rows);
    font_fail(path, code_line, "glyph cut short at the end of the file", detail);
  }
}

static bool font_band2_differs(int code) { return code >= 33 && code <= 126 && code != 95 && code != 96; }

// Checks that each file holds exactly the codes it is responsible for.
static void font_check_coverage(const char* bold_path, const char* regular_path) {
  for (int c = first_code; c <= last_code; c++) {
    char detail[32];
    std::snprintf(detail, sizeof(detail), "code %d", c);
    if (!bold_set.present[c]) {
      font_fail(bold_path, 0, "glyph missing", detail);
    }
    if (font_band2_differs(c) && !regular_set.present[c]) {
      font_fail(regular_path, 0, "glyph missing", detail);
    }
    if (!font_band2_differs(c) && regular_set.present[c]) {
      font_fail(regular_path, 0, "this code is shared with the bold band and belongs in its file", detail);
    }
  }
}

static void font_place(const uint8_t (&glyph)[glyph_h][glyph_w], int code, int top) {
  int sx = (code - first_code) * glyph_w + 1;
  for (int y = 0; y < glyph_h; y++) {
    for (int x = 0; x < glyph_w; x++) {
      bitmap[(top + y) * font_w + sx + x] = glyph[y][x];
    }
  }
}

static void font_assemble() {
  std::memset(bitmap, 0, sizeof(bitmap));
  for (int c = first_code; c <= last_code; c++) {
    font_place(bold_set.pixels[c], c, 0);
    font_place(font_band2_differs(c) ? regular_set.pixels[c] : bold_set.pixels[c], c, band2_top);
  }
}

int main(int argc, char** argv) {
  if (argc != 4) {
    tool_usage("make_text_font bold.txt regular.txt OUT");
  }
  font_read(argv[1], bold_set);
  font_read(argv[2], regular_set);
  font_check_coverage(argv[1], argv[2]);
  font_assemble();
  write_picture(argv[3], bitmap, {&font_palette[0][0], sizeof font_palette});
}
