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
#include <vector>

static constexpr int font_w = 2048;
static constexpr int font_h = 28;
static constexpr int glyph_w = 9;
static constexpr int glyph_h = 12;
static constexpr int first_code = 32;
static constexpr int last_code = 255;
static constexpr int band2_top = 14;

// Palette entries 0..11; the font uses no others.
static const uint8_t font_palette[12][3] = {
    {0, 0, 0},       {132, 130, 132}, {252, 2, 252},   {196, 194, 196},
    {68, 66, 68},    {188, 190, 188}, {252, 254, 252}, {100, 98, 68},
    {28, 30, 28},    {132, 134, 132}, {212, 210, 212}, {84, 82, 84},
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
  std::fprintf(stderr, "make_text_font: %s:%d: %s%s%s\n", path, line, what, detail[0] ? ": " : "",
               detail);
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

static bool font_band2_differs(int code) {
  return code >= 33 && code <= 126 && code != 95 && code != 96;
}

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
      font_fail(regular_path, 0, "this code is shared with the bold band and belongs in its file",
                detail);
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

static void font_write_source(const char* path) {
  std::string tmp = std::string(path) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "w");
  if (f == nullptr) {
    font_fail(path, 0, "cannot write the output", "");
  }
  std::fprintf(f, "// text_font_data.cpp -- generated by tools/make_text_font from assets/text_font/*.txt;"
                  " do not edit.\n");
  std::fprintf(f, "#include \"assets/text_font.h\"\n\n");
  std::fprintf(f, "const uint8_t text_font_bitmap[text_font_w * text_font_h] = {\n");
  for (int i = 0; i < font_w * font_h; i++) {
    std::fprintf(f, "%d,%s", bitmap[i], (i % 64 == 63) ? "\n" : "");
  }
  std::fprintf(f, "};\n\nconst uint8_t text_font_rgb[768] = {\n");
  for (int p = 0; p < 256; p++) {
    for (int k = 0; k < 3; k++) {
      std::fprintf(f, "%d,", p < 12 ? font_palette[p][k] : 0);
    }
    std::fprintf(f, "%s", (p % 8 == 7) ? "\n" : "");
  }
  std::fprintf(f, "};\n");
  if (std::fclose(f) != 0 || std::rename(tmp.c_str(), path) != 0) {
    font_fail(path, 0, "cannot write the output", "");
  }
}

// Both bands, 32 glyphs a line, on a dark violet ground so that black cells show.
static void font_write_sheet(const char* path) {
  constexpr int per_line = 32;
  constexpr int scale = 3;
  constexpr int lines = (last_code - first_code + 1) / per_line;
  constexpr int w = per_line * (glyph_w + 1);
  constexpr int h = 2 * lines * (glyph_h + 1) + 4;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 0);
  for (int i = 0; i < w * h; i++) {
    rgb[i * 3] = 48;
    rgb[i * 3 + 2] = 48;
  }
  for (int band = 0; band < 2; band++) {
    for (int c = first_code; c <= last_code; c++) {
      int k = c - first_code;
      int ox = (k % per_line) * (glyph_w + 1);
      int oy = band * (lines * (glyph_h + 1) + 4) + (k / per_line) * (glyph_h + 1);
      int sx = k * glyph_w + 1;
      for (int y = 0; y < glyph_h; y++) {
        for (int x = 0; x < glyph_w; x++) {
          int v = bitmap[(band * band2_top + y) * font_w + sx + x];
          uint8_t* px = &rgb[((oy + y) * w + ox + x) * 3];
          px[0] = font_palette[v][0];
          px[1] = font_palette[v][1];
          px[2] = font_palette[v][2];
        }
      }
    }
  }
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    font_fail(path, 0, "cannot write the sheet", "");
  }
  std::fprintf(f, "P6 %d %d 255\n", w * scale, h * scale);
  std::vector<uint8_t> row(static_cast<size_t>(w) * scale * 3);
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w * scale; x++) {
      std::memcpy(&row[x * 3], &rgb[(y * w + x / scale) * 3], 3);
    }
    for (int r = 0; r < scale; r++) {
      std::fwrite(row.data(), 1, row.size(), f);
    }
  }
  std::fclose(f);
}

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: make_text_font bold.txt regular.txt out.cpp [sheet.ppm]\n");
    return 2;
  }
  font_read(argv[1], bold_set);
  font_read(argv[2], regular_set);
  font_check_coverage(argv[1], argv[2]);
  font_assemble();
  font_write_source(argv[3]);
  if (argc == 5) {
    font_write_sheet(argv[4]);
  }
  return 0;
}
