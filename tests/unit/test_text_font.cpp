// test_text_font.cpp -- the shade table, the glyph drawing rules and the shape of the text font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reader/glyphs.h"
#include "window/frame_buffer.h"

namespace {

constexpr uint32_t ground = 0x123456; // what the frame holds before a glyph is drawn

// The tests draw into the global frame screen and compare it with colours worked out from
// text_font_bitmap and shade_table. SetUp fills the frame with ground, so an untouched pixel can
// be told from one painted black. The shade table is built once for the suite, as the tests just
// read it.
class GlyphDrawing : public ::testing::Test {
protected:
  static void SetUpTestSuite() { build_shade_table(); }
  void SetUp() override { std::fill(std::begin(screen), std::end(screen), ground); }

  static uint32_t at(int x, int y) { return screen[y * screen_width + x]; }
  // The palette index of glyph `code` in band `font` at cell pixel (j, i).
  static int font_pixel(int code, int font, int j, int i) {
    // Each band has 12 rows of glyphs and 2 spare rows, so font 2 starts at row 14. Codes start at
    // 32 and take 9 columns each after one spare column: 'A', 65, begins at 33 * 9 + 1 = 298.
    int top = font == 1 ? 0 : 14;
    return text_font_bitmap[(top + i) * text_font_w + (code - 32) * 9 + 1 + j];
  }
  // Colour 31 is one past the last column and lands on column 0 of the next row, which is black.
  static uint32_t shade(int p, int colour) { return shade_table[p * shade_columns + colour]; }
  // A pixel painted in exactly the ground colour would go uncounted.
  static int changed_pixels() {
    return static_cast<int>(
        std::count_if(std::begin(screen), std::end(screen), [](uint32_t v) { return v != ground; }));
  }
};

// index is the palette value of a font pixel and variant the text colour it is drawn in.
struct ShadeCase {
  int index, variant;
  uint32_t rgb;
};

TEST_F(GlyphDrawing, ShadeTableHoldsTheTintsOfEachVariant) {
  // Shares are rounded to the nearest value, with halves going down: 0.7 of 0xFE is 177.8 and
  // gives 0xB2, which is 178. For index 7 in variant 24 the 0.3 is taken of the already reduced 34
  // and gives 10; taken of 49 it would give 15.
  const ShadeCase cases[] = {
      {6, 1, 0xFCFEFC},  {6, 2, 0xA8A9A8},  {6, 3, 0x7E7F7E},  // full, 2/3, 1/2
      {6, 4, 0xFC0000},  {6, 9, 0x007F00},  {6, 12, 0x00007E}, // single channels
      {6, 14, 0xA8A900}, {6, 18, 0x007F7E}, {6, 20, 0xA800A8}, // channel pairs
      {6, 22, 0xFCB24C}, {6, 25, 0x4CB2FC}, {6, 28, 0xB0FEB0}, // 0.7 and 0.3 mixes
      {4, 23, 0x2D1F0D},                                       // 13.5 rounds down to 13
      {7, 24, 0x32220A},                                       // s7(49) = 34, s3(34) = 10
      {0, 1, 0},         {0, 30, 0},
  };
  for (const ShadeCase& c : cases) {
    EXPECT_EQ(shade(c.index, c.variant), c.rgb) << "index " << c.index << " variant " << c.variant;
  }
}

TEST_F(GlyphDrawing, ShadeTableKeepsColumnZeroAndRow256Black) {
  // Row 256 lies past the last palette index. It gives variant 31 of index 255 an entry to land
  // on.
  for (int p = 0; p < shade_rows; p++) {
    EXPECT_EQ(shade(p, 0), 0u) << p;
    // variant 31 of p is column 0 of the next row
    if (p < 256) {
      EXPECT_EQ(shade(p, 31), 0u) << p;
    }
  }
  for (int v = 0; v < shade_columns; v++) {
    EXPECT_EQ(shade(256, v), 0u) << v;
  }
}

TEST_F(GlyphDrawing, FontPixelsAreACopyOfTheBitmap) {
  // The drawing tests take their expected colours from text_font_bitmap, which stands for
  // text_font_pixels as long as the two agree.
  for (int i = 0; i < text_font_w * text_font_h; i++) {
    ASSERT_EQ(text_font_pixels[i], text_font_bitmap[i]) << i;
  }
}

TEST_F(GlyphDrawing, ClippedGlyphDrawsOnlyItsInk) {
  // After the position come the clip's left, right, top and bottom, here the whole screen, then
  // the font and the colour.
  draw_glyph_clipped("A", 100, 300, 0, 799, 0, 599, 1, 5);
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      int p = font_pixel('A', 1, j, i);
      // Index 0 is transparent in the clipped routine, so the ground must show through.
      EXPECT_EQ(at(100 + j, 300 + i), p == 0 ? ground : shade(p, 5)) << j << "," << i;
    }
  }
  EXPECT_EQ(at(99, 300), ground);
  EXPECT_EQ(at(109, 300), ground);
}

TEST_F(GlyphDrawing, OpaqueGlyphPaintsTheWholeCell) {
  draw_glyph_opaque("g", 200, 300, 2, 17);
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      // Here index 0 goes through the shade table like any other value, so nothing of the ground
      // is left in the cell.
      EXPECT_EQ(at(200 + j, 300 + i), shade(font_pixel('g', 2, j, i), 17)) << j << "," << i;
    }
  }
  // All 108 pixels of the cell changed and nothing outside it did.
  EXPECT_EQ(changed_pixels(), 9 * 12);
}

TEST_F(GlyphDrawing, VariantThirtyOneDrawsBlack) {
  // 31 is the highest colour that is accepted; 32 is among the rejected arguments below.
  draw_glyph_clipped("W", 100, 300, 0, 799, 0, 599, 1, 31);
  draw_glyph_opaque("W", 200, 300, 1, 31);
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      // The ink turns black but still counts as ink, while the pixels around it keep the ground.
      EXPECT_EQ(at(100 + j, 300 + i), font_pixel('W', 1, j, i) == 0 ? ground : 0u);
      EXPECT_EQ(at(200 + j, 300 + i), 0u);
    }
  }
}

// text is a std::string because one case holds a single zero character, which a plain literal
// would cut to an empty string.
struct RejectCase {
  std::string text;
  int font, colour;
};

TEST_F(GlyphDrawing, BadArgumentsDrawNothing) {
  const RejectCase cases[] = {
      {"", 1, 1},     {"A", 0, 1},    {"A", 3, 1},
      {"A", -1, 1},   {"A", 1, 0},    {"A", 1, 32},
      {"A", 2, -5},   {" ", 1, 1},    {std::string(1, '\0'), 1, 1},
      {"\x01", 2, 1}, {"\x1f", 1, 6},
  };
  // The four routines draw 20 pixels apart, more than a cell's width, so none can hide another's
  // output. The frame is not cleared between cases, so one stray drawing makes the cases after it
  // fail as well.
  for (const RejectCase& c : cases) {
    draw_glyph_clipped(c.text, 100, 300, 0, 799, 0, 599, c.font, c.colour);
    draw_char_clipped(c.text, 120, 300, 0, 799, 0, 599, c.font, c.colour);
    draw_glyph_opaque(c.text, 140, 300, c.font, c.colour);
    draw_char_opaque(c.text, 160, 300, c.font, c.colour);
    EXPECT_EQ(changed_pixels(), 0) << "code " << (c.text.empty() ? -1 : int(uint8_t(c.text[0]))) << " font " << c.font
                                   << " colour " << c.colour;
  }
}

TEST_F(GlyphDrawing, CodeTwoFiftyFiveIsEmptyButOpaqueIsABlackBox) {
  // The bitmap has no ink at code 255, so the clipped routine leaves the frame alone. The opaque
  // one does not skip it as it skips a space, and paints the empty cell black.
  const std::string nbsp(1, '\xff');
  draw_char_clipped(nbsp, 100, 300, 0, 799, 0, 599, 1, 1);
  EXPECT_EQ(changed_pixels(), 0);
  draw_char_opaque(nbsp, 100, 300, 2, 9);
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      EXPECT_EQ(at(100 + j, 300 + i), 0u);
    }
  }
  EXPECT_EQ(changed_pixels(), 9 * 12);
}

struct ClipCase {
  int left, right, top, bottom;
};

TEST_F(GlyphDrawing, ClipBoundsAreInclusive) {
  // Code 219 is index 6 in each pixel, so whatever the clip lets through must be shade(6, 1).
  const std::string block(1, '\xdb'); // a cell full of ink
  // In order: a part inside the cell, 4 * 5 = 20 pixels; exactly the cell, 108; its last pixel
  // alone; its first pixel alone; and two clips whose bounds are reversed, which must draw
  // nothing.
  const ClipCase cases[] = {
      {102, 105, 303, 307}, {100, 108, 300, 311}, {108, 108, 311, 311},
      {0, 100, 0, 300},     {104, 103, 0, 599},   {0, 799, 305, 304},
  };
  for (const ClipCase& c : cases) {
    SetUp();
    draw_char_clipped(block, 100, 300, c.left, c.right, c.top, c.bottom, 1, 1);
    int expected = 0;
    // The scan reaches two pixels beyond the cell on each side. The count after the loops covers
    // the rest of the frame.
    for (int y = 298; y < 314; y++) {
      for (int x = 98; x < 111; x++) {
        bool inside =
            x >= 100 && x <= 108 && y >= 300 && y <= 311 && x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        expected += inside;
        EXPECT_EQ(at(x, y), inside ? shade(6, 1) : ground)
            << x << "," << y << " clip " << c.left << ".." << c.right << " x " << c.top << ".." << c.bottom;
      }
    }
    EXPECT_EQ(changed_pixels(), expected);
  }
}

// A first_row greater than last_row means that nothing is drawn.
struct RowWindowCase {
  int y, first_row, last_row;
};

TEST_F(GlyphDrawing, OpaqueCellsStayInsideTheTextRows) {
  // The routine takes no clip but keeps to rows 193 to 569 by itself. At y 187 the cell covers
  // rows 187 to 198, so drawing begins with glyph row 193 - 187 = 6. At y 181 it ends on row 192,
  // one short of the first text row.
  const RowWindowCase cases[] = {
      {187, 193, 198}, // only glyph rows 6..11
      {560, 560, 569}, // only glyph rows 0..9
      {181, 193, 192}, // wholly above
      {570, 570, 569}, // wholly below
      {300, 300, 311},
  };
  for (const RowWindowCase& c : cases) {
    SetUp();
    draw_char_opaque("M", 400, c.y, 1, 2);
    for (int i = 0; i < 12; i++) {
      int row = c.y + i;
      bool drawn = row >= c.first_row && row <= c.last_row;
      for (int j = 0; j < 9; j++) {
        // A cut cell must keep its glyph rows in place: row 193 shows glyph row 6, not row 0.
        EXPECT_EQ(at(400 + j, row), drawn ? shade(font_pixel('M', 1, j, i), 2) : ground)
            << "y " << c.y << " row " << row;
      }
    }
  }
}

TEST_F(GlyphDrawing, SpaceLeavesTheBackdropInBothRoutines) {
  draw_char_clipped(" ", 100, 300, 0, 799, 0, 599, 1, 1);
  draw_char_opaque(" ", 100, 300, 1, 1);
  EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(GlyphDrawing, OnlyTheFirstCharacterOfACellIsDrawn) {
  draw_char_clipped("Q", 100, 300, 0, 799, 0, 599, 1, 3);
  draw_char_opaque("Q", 200, 300, 2, 3);
  // The frame with single characters is kept as the reference, then the same cells are drawn again
  // from longer strings on a clean frame.
  std::vector<uint32_t> single(std::begin(screen), std::end(screen));
  SetUp();
  draw_char_clipped("QRS", 100, 300, 0, 799, 0, 599, 1, 3);
  draw_char_opaque("QRS", 200, 300, 2, 3);
  EXPECT_TRUE(std::equal(single.begin(), single.end(), std::begin(screen)));
}

TEST_F(GlyphDrawing, TextAdvancesNinePixelsForEveryCharacter) {
  // the control code in the middle draws nothing but still takes its cell
  draw_glyph_clipped("H", 100, 300, 0, 799, 0, 599, 2, 7);
  // The cell at x 109 is left out here, because it belongs to the control code.
  draw_glyph_clipped("i", 118, 300, 0, 799, 0, 599, 2, 7);
  draw_glyph_clipped("!", 127, 300, 0, 799, 0, 599, 2, 7);
  std::vector<uint32_t> cells(std::begin(screen), std::end(screen));
  SetUp();
  // The escape ends at 05 because i is no hexadecimal digit; a letter from a to f in its place
  // would become part of the code.
  draw_text("H\x05i!", 100, 300, 0, 799, 0, 599, 2, 7);
  EXPECT_TRUE(std::equal(cells.begin(), cells.end(), std::begin(screen)));
}

TEST_F(GlyphDrawing, TextUsesTheClipForEveryCharacter) {
  const std::string row(10, '\xdb');
  // Ten solid cells cover x 100 to 189. The clip starts inside the third cell and ends inside the
  // fifth, so it has to cut on both sides and leave 20 columns by 4 rows.
  draw_text(row, 100, 300, 120, 139, 302, 305, 1, 1);
  EXPECT_EQ(changed_pixels(), 20 * 4);
  EXPECT_EQ(at(120, 302), shade(6, 1));
  EXPECT_EQ(at(139, 305), shade(6, 1));
  EXPECT_EQ(at(140, 305), ground);
  EXPECT_EQ(at(119, 302), ground);
}

TEST_F(GlyphDrawing, RawGlyphsWriteWholeCellsAnywhere) {
  // The text sits in the top left corner, well above the rows that draw_char_opaque keeps to.
  draw_text_raw(" A", 0, 0, 1, 1);
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      EXPECT_EQ(at(j, i), 0u); // a space is a black box here
      EXPECT_EQ(at(9 + j, i), shade(font_pixel('A', 1, j, i), 1));
    }
  }
  EXPECT_EQ(changed_pixels(), 2 * 9 * 12);
  // A code below 32, a font of 3 and a colour of 0 must each be turned away, so the count stays at
  // two cells.
  draw_glyph_raw("\x1f", 300, 300, 1, 1);
  draw_glyph_raw("A", 300, 300, 3, 1);
  draw_glyph_raw("A", 300, 300, 1, 0);
  EXPECT_EQ(changed_pixels(), 2 * 9 * 12);
}

// ---------------------------------------------------------------------------
// The shape of the compiled-in font.

int glyph(int code, int font, int j, int i) {
  // The same lookup as font_pixel, for the tests that need no frame. Codes must be from 32 to 255:
  // a lower one would read outside its row of the bitmap.
  int top = font == 1 ? 0 : 14;
  return text_font_bitmap[(top + i) * text_font_w + (code - 32) * 9 + 1 + j];
}

bool glyph_has(int code, int font, int value) {
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      if (glyph(code, font, j, i) == value) {
        return true;
      }
    }
  }
  return false;
}

bool glyph_empty(int code, int font) {
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      if (glyph(code, font, j, i) != 0) {
        return false;
      }
    }
  }
  return true;
}

// These codes have a drawing of their own in each band. All others, with 95 and 96, are shared
// between the bands. One test proves this rule and another uses it to pass over the shared codes.
bool bands_differ(int code) { return code >= 33 && code <= 126 && code != 95 && code != 96; }

// First and last row holding ink, or -1 for an empty glyph.
void ink_rows(int code, int font, int& first, int& last) {
  // -1 also marks that no ink was found yet: first is set once, while last moves on with each
  // inked row.
  first = -1;
  last = -1;
  for (int i = 0; i < 12; i++) {
    for (int j = 0; j < 9; j++) {
      if (glyph(code, font, j, i) != 0) {
        if (first < 0) {
          first = i;
        }
        last = i;
      }
    }
  }
}

TEST(TextFontShape, UsesOnlyTheTwelveValues) {
  for (int i = 0; i < text_font_w * text_font_h; i++) {
    ASSERT_LE(text_font_bitmap[i], 11) << "pixel " << i % text_font_w << "," << i / text_font_w;
  }
}

TEST(TextFontShape, PixelsOutsideTheGlyphsAreEmpty) {
  for (int y = 0; y < text_font_h; y++) {
    // Two spare rows follow each band: glyph rows 0 to 11 and 14 to 25 are the ones in use.
    bool spare_row = y == 12 || y == 13 || y == 26 || y == 27;
    for (int x = 0; x < text_font_w; x++) {
      // 224 codes of 9 columns after the spare column 0 end at column 2016.
      bool spare_column = x == 0 || x > 2016;
      if (spare_row || spare_column) {
        ASSERT_EQ(text_font_bitmap[y * text_font_w + x], 0) << x << "," << y;
      }
    }
  }
}

TEST(TextFontShape, EveryDrawableCodeHasInkInBothBands) {
  for (int font = 1; font <= 2; font++) {
    // Codes 32 and 255 are the two blanks, so the loop below can demand ink from all codes between
    // them.
    EXPECT_TRUE(glyph_empty(32, font));
    EXPECT_TRUE(glyph_empty(255, font));
    for (int c = 33; c <= 254; c++) {
      EXPECT_FALSE(glyph_empty(c, font)) << "code " << c << " band " << font;
    }
  }
}

TEST(TextFontShape, BandsDifferOnlyForThePrintableCodes) {
  for (int c = 32; c <= 255; c++) {
    bool same = true;
    for (int i = 0; i < 12; i++) {
      for (int j = 0; j < 9; j++) {
        same = same && glyph(c, 1, j, i) == glyph(c, 2, j, i);
      }
    }
    // This holds in both directions: a shared code must match in all 108 pixels, and the others
    // must differ in at least one.
    EXPECT_EQ(same, !bands_differ(c)) << "code " << c;
  }
}

TEST(TextFontShape, NoTwoPrintableCodesLookAlike) {
  for (int font = 1; font <= 2; font++) {
    std::map<std::vector<int>, char> seen;
    for (char code = '!'; code <= '~'; code++) {
      std::vector<int> pixels;
      for (int k = 0; k < 9 * 12; k++) {
        pixels.push_back(glyph(code, font, k % 9, k / 9));
      }
      // emplace keeps an entry that is already there and returns it. If two codes had the same
      // pixels, the second would get the first one's code back and fail the comparison.
      EXPECT_EQ(seen.emplace(pixels, code).first->second, code) << "band " << font;
    }
  }
}

TEST(TextFontShape, BoldLettersAreEdgedAndRegularOnesSmoothed) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (char ch : letters) {
    int c = static_cast<unsigned char>(ch);
    // 6 is the full ink and 7 the dark edge; a bold letter needs both and must have none of the
    // four smoothing values below.
    EXPECT_TRUE(glyph_has(c, 1, 6)) << ch;
    EXPECT_TRUE(glyph_has(c, 1, 7)) << ch; // every bold stroke has its dark edge
    for (int v : {1, 4, 9, 10}) {
      EXPECT_FALSE(glyph_has(c, 1, v)) << ch << " bold uses " << v;
    }
    EXPECT_TRUE(glyph_has(c, 2, 6)) << ch;
  }
  for (int c = 33; c <= 126; c++) {
    if (!bands_differ(c)) {
      continue; // 95 and 96 are shared with the bold band
    }
    // The edge values 3 and 7 are kept out of the regular glyphs.
    for (int v : {3, 7}) {
      EXPECT_FALSE(glyph_has(c, 2, v)) << "code " << c << " regular uses " << v;
    }
  }
  // One code using the value is enough; the check is that none of the four smoothing values has
  // dropped out of the regular band.
  for (int v : {1, 4, 9, 10}) {
    bool used = false;
    for (int c = 33; c <= 126; c++) {
      used = used || glyph_has(c, 2, v);
    }
    EXPECT_TRUE(used) << "regular band never smooths with " << v;
  }
}

TEST(TextFontShape, MagentaOnlyInItsFewCodes) {
  for (int font = 1; font <= 2; font++) {
    for (int c = 32; c <= 255; c++) {
      // Code 63, the question mark, may use index 2 in the bold band alone. The other five are
      // shared codes, so they may use it in both.
      bool allowed = (c == 63 && font == 1) || c == 136 || c == 137 || c == 138 || c == 173 || c == 174;
      if (!allowed) {
        EXPECT_FALSE(glyph_has(c, font, 2)) << "code " << c << " band " << font;
      }
    }
  }
}

struct RowSpanCase {
  std::string chars;
  int font, first, last; // -1: any
};

TEST(TextFontShape, LettersAndDigitsSitOnTheirRows) {
  const std::string capitals = "ABCDEFGHIJKLMNOPRSTUVWXYZ";
  // Regular digits start at row 0, one row above the bold ones. For j the first row is left open
  // and just the descender is checked. Q, f, i and t are in none of the lists, so their rows are
  // not tested.
  const RowSpanCase cases[] = {
      {capitals, 1, 1, 9},        {capitals, 2, 1, 9},        {"0123456789", 1, 1, 9}, {"0123456789", 2, 0, 9},
      {"acemnorsuvwxz", 1, 3, 9}, {"acemnorsuvwxz", 2, 3, 9}, {"bdhkl", 1, 1, 9},      {"bdhkl", 2, 1, 9},
      {"gpqy", 1, 3, 11},         {"gpqy", 2, 3, 11},         {"j", 1, -1, 11},        {"j", 2, -1, 11},
  };
  for (const RowSpanCase& c : cases) {
    for (char ch : c.chars) {
      int first = 0;
      int last = 0;
      ink_rows(static_cast<unsigned char>(ch), c.font, first, last);
      if (c.first >= 0) {
        EXPECT_EQ(first, c.first) << ch << " band " << c.font;
      }
      EXPECT_EQ(last, c.last) << ch << " band " << c.font;
    }
  }
}

// A rectangle of one value, edges included; the rest of the cell must be 0.
struct FillCase {
  int code, value, first_row, last_row, first_col, last_col;
};

TEST(TextFontShape, ShadeAndBlockCellsAreFlat) {
  // 220 fills rows 6 to 11 and 223 rows 0 to 5, so the two halves together make up the full block
  // 219.
  const FillCase cases[] = {
      {175, 8, 0, 11, 0, 8}, {176, 11, 0, 11, 0, 8}, {177, 1, 0, 11, 0, 8}, {178, 5, 0, 11, 0, 8},
      {219, 6, 0, 11, 0, 8}, {220, 6, 6, 11, 0, 8},  {223, 6, 0, 5, 0, 8},
  };
  for (const FillCase& c : cases) {
    for (int font = 1; font <= 2; font++) {
      for (int i = 0; i < 12; i++) {
        for (int j = 0; j < 9; j++) {
          bool in = i >= c.first_row && i <= c.last_row && j >= c.first_col && j <= c.last_col;
          EXPECT_EQ(glyph(c.code, font, j, i), in ? c.value : 0)
              << "code " << c.code << " band " << font << " at " << j << "," << i;
        }
      }
    }
  }
}

// Line kinds reaching each edge of a box-drawing cell: 0 none, 1 single, 2 double.
struct BoxCase {
  int code, up, down, left, right;
};

// The fields are up, down, left and right. Code 181 has a single line up and down and a double one
// to the left. The 40 codes run from 179 to 218 without a gap.
const BoxCase box_cases[] = {
    {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0}, {183, 0, 2, 1, 0}, {184, 0, 1, 2, 0},
    {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0}, {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0}, {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0},
    {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1}, {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1},
    {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2}, {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2},
    {203, 0, 2, 2, 2}, {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2}, {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1},
    {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1}, {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2}, {214, 0, 2, 0, 1},
    {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

// What an edge of the cell must show for a line kind, across positions 0..len-1.
std::vector<int> edge_profile(int kind, int len) {
  std::vector<int> v(len, 0);
  // The middle is 4 on a 9-pixel edge. A 12-pixel edge has no exact middle and uses 5, and every
  // cell must use the same one or side-by-side lines would be a pixel out of step.
  int mid = len == 9 ? 4 : 5;
  if (kind == 1) {
    v[mid - 1] = 11;
    v[mid] = 6;
    v[mid + 1] = 11;
  } else if (kind == 2) {
    // On a 9-pixel edge a double line reads 0 0 11 6 11 6 11 0 0, its two strokes sharing the 11
    // between them. A single line reads 0 0 0 11 6 11 0 0 0.
    const int d[5] = {11, 6, 11, 6, 11};
    for (int k = 0; k < 5; k++) {
      v[mid - 2 + k] = d[k];
    }
  }
  return v;
}

TEST(TextFontShape, BoxLinesReachTheCellEdgesSoTheyJoin) {
  for (const BoxCase& c : box_cases) {
    for (int font = 1; font <= 2; font++) {
      // top and bottom are read across the 9 columns of rows 0 and 11, left and right down the 12
      // rows of columns 0 and 8.
      std::vector<int> top(9), bottom(9), left(12), right(12);
      for (int j = 0; j < 9; j++) {
        top[j] = glyph(c.code, font, j, 0);
        bottom[j] = glyph(c.code, font, j, 11);
      }
      for (int i = 0; i < 12; i++) {
        left[i] = glyph(c.code, font, 0, i);
        right[i] = glyph(c.code, font, 8, i);
      }
      // Text cells lie 9 pixels apart with no space between, so a line runs on from cell to cell
      // if facing edges show the same profile. An edge without a line must be empty, or it would
      // leave a stub against its neighbour.
      EXPECT_EQ(top, edge_profile(c.up, 9)) << "code " << c.code << " top";
      EXPECT_EQ(bottom, edge_profile(c.down, 9)) << "code " << c.code << " bottom";
      EXPECT_EQ(left, edge_profile(c.left, 12)) << "code " << c.code << " left";
      EXPECT_EQ(right, edge_profile(c.right, 12)) << "code " << c.code << " right";
    }
  }
}

TEST(TextFontShape, BoxLinesUseOnlyTheirTwoValues) {
  for (const BoxCase& c : box_cases) {
    for (int i = 0; i < 12; i++) {
      for (int j = 0; j < 9; j++) {
        // Band 1 is enough here, as these codes are the same in both bands.
        int p = glyph(c.code, 1, j, i);
        EXPECT_TRUE(p == 0 || p == 6 || p == 11) << "code " << c.code << " at " << j << "," << i;
      }
    }
  }
}

} // namespace
