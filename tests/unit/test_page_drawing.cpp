// test_page_drawing.cpp -- the text area: which lines and bars show at each pixel offset, the two
// cell paths, bar widths and colours, and the decoration style numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "reader/glyphs.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "reader/skins.h"
#include "window/frame_buffer.h"

namespace {

constexpr uint32_t backdrop = 0x00102030;

class PageDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    build_shade_table();
    for (int line = 0; line < 5000; line++) {
      set_line(line, "", "");
    }
    for (uint32_t& pixel : screen) {
      pixel = backdrop;
    }
    skin = 1;
    anim_clock = 0.0;
    scroll_pixel = 0;
    page_length = 4999;
  }
  void TearDown() override { skin = 1; }

  // A view row holding text from column 1 on, all cells in font 1 and colour variant 1.
  static void set_line(int line, const std::string& text, const char* decor, int font = 1) {
    std::memset(view_char[line], 0, sizeof view_char[line]);
    std::memset(view_colour[line], 1, sizeof view_colour[line]);
    std::memset(view_font[line], 0, sizeof view_font[line]);
    for (size_t i = 0; i < text.size() && i < 80; i++) {
      view_char[line][i + 1] = static_cast<uint8_t>(text[i]);
      view_font[line][i + 1] = static_cast<uint8_t>(font);
    }
    view_decor[line] = decor;
  }
  static bool row_touched(int y, int x_from = 0, int x_to = 799) {
    for (int x = x_from; x <= x_to; x++) {
      if (screen[y * 800 + x] != backdrop) {
        return true;
      }
    }
    return false;
  }
  static uint32_t pixel(int x, int y) { return screen[y * 800 + x]; }
};

TEST_F(PageDrawingTest, DecorationStyleNumbers) {
  struct Case {
    const char* text;
    int style;
  } cases[] = {{"0", 0},   {"8", 8},   {"  3", 3}, {"00", 0},  {"", 0},    {"x7", 0},
               {"12", 12}, {"-1", -1}, {"2.5", 2}, {"3.5", 4}, {"7abc", 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(decor_style(c.text), c.style) << '"' << c.text << '"';
  }
}

TEST_F(PageDrawingTest, BarColoursAndWidths) {
  struct Case {
    int style;
    uint32_t centre, outer;
  } cases[] = {{1, 0xFFFFFF, 0x888888}, {2, 0xFF0000, 0x880000}, {3, 0x00FF00, 0x008800}, {4, 0x0000FF, 0x000088},
               {5, 0xFFFF00, 0x888800}, {6, 0x00FFFF, 0x008888}, {7, 0xFF00FF, 0x880088}};
  for (const Case& c : cases) {
    SetUp();
    draw_decor_bar(300, 20, 750, c.style);
    EXPECT_EQ(pixel(20, 300), c.centre);
    EXPECT_EQ(pixel(769, 300), c.centre);
    EXPECT_EQ(pixel(770, 300), backdrop) << "styles 1 to 7 are 750 columns wide";
    EXPECT_EQ(pixel(19, 300), backdrop);
    EXPECT_EQ(pixel(400, 299), c.outer);
    EXPECT_EQ(pixel(400, 301), c.outer);
    EXPECT_FALSE(row_touched(298));
    EXPECT_FALSE(row_touched(302));
  }
  for (int style : {0, 9, -1, 100}) {
    SetUp();
    draw_decor_bar(300, 20, 750, style);
    EXPECT_FALSE(row_touched(299) || row_touched(300) || row_touched(301)) << style;
  }
}

TEST_F(PageDrawingTest, RainbowIsOneColumnWiderAndMovesWithTheClock) {
  draw_decor_bar(300, 20, 750, 8);
  EXPECT_EQ(pixel(20, 300), (125u << 16) | (227u << 8) | 202u);
  EXPECT_EQ(pixel(20, 299), (65u << 16) | (117u << 8) | 105u);
  EXPECT_EQ(pixel(20, 301), (65u << 16) | (117u << 8) | 105u);
  EXPECT_NE(pixel(770, 300), backdrop) << "the rainbow covers 751 columns";
  EXPECT_EQ(pixel(771, 300), backdrop);
  uint32_t column_5 = pixel(25, 300);
  anim_clock = 5.0;
  draw_decor_bar(300, 20, 750, 8);
  EXPECT_EQ(pixel(20, 300), column_5) << "one column to the left per clock unit";
}

TEST_F(PageDrawingTest, WhichLinesAndBarsShowAtEachOffset) {
  // Every line has a capital H (ink on glyph rows 1 to 9) and a white bar. A bar shows when its
  // centre row is 193 to 568, the characters only inside rows 193 to 569.
  struct Case {
    int pixel;
    int first_centre, last_centre; // line 1 and 32 / 1 and 31 / 0 and 31
    int last_text_row;
  } cases[] = {
      {0, 193, 565, 568},  // line 0 (centre 181) has no bar; line 32 (559..570) shows
      {5, 198, 558, 569},  // lines 1 to 31 only; line 32's glyph is cut at 569
      {12, 193, 565, 568}, // line 0's bar centre at 193; line 32 lies below the area
  };
  for (const Case& c : cases) {
    SetUp();
    for (int line = 0; line < 33; line++) {
      set_line(line, "HHHH", "1");
    }
    scroll_pixel = c.pixel;
    draw_decorations(0);
    int first = -1, last = -1;
    for (int y = 0; y < 600; y++) {
      if (pixel(700, y) == 0xFFFFFF) {
        first = first < 0 ? y : first;
        last = y;
      }
    }
    EXPECT_EQ(first, c.first_centre) << "offset " << c.pixel;
    EXPECT_EQ(last, c.last_centre) << "offset " << c.pixel;
    EXPECT_EQ(pixel(700, c.first_centre - 1), 0x888888u) << "the bar's upper row, row 192 at offsets 0 and 12";
    EXPECT_FALSE(row_touched(c.first_centre - 2));
    EXPECT_FALSE(row_touched(c.last_centre + 2));

    for (uint32_t& p : screen) {
      p = backdrop;
    }
    draw_page_text(0);
    int first_text = -1, last_text = -1;
    for (int y = 0; y < 600; y++) {
      if (row_touched(y, 32, 70)) {
        first_text = first_text < 0 ? y : first_text;
        last_text = y;
      }
    }
    EXPECT_EQ(first_text, 193) << "offset " << c.pixel;
    EXPECT_EQ(last_text, c.last_text_row) << "offset " << c.pixel;
  }
}

TEST_F(PageDrawingTest, LinesFromTheEndMarkerOnDrawNoCharacters) {
  for (int line = 0; line < 33; line++) {
    set_line(line, "HHHH", "0");
  }
  page_length = 10;
  draw_page_text(0);
  // Line 9 is at rows 283..294, line 10 at 295..306.
  EXPECT_TRUE(row_touched(288, 32, 70));
  for (int y = 295; y < 600; y++) {
    ASSERT_FALSE(row_touched(y)) << y;
  }
}

TEST_F(PageDrawingTest, PlainInnerLinesAreOpaqueOthersTransparent) {
  // Line 5 (rows 235..246) is plain: its letter's cell is black behind the glyph, its space cell
  // keeps the backdrop. Line 6 reads as style 0 without being exactly "0": transparent, no bar.
  set_line(5, "H H", "0");
  set_line(6, "H H", "00");
  set_line(0, "H", "0");
  scroll_pixel = 12;
  draw_decorations(0);
  draw_page_text(0);
  int line5_top = 12 + 175 + 60, line6_top = line5_top + 12;
  EXPECT_EQ(pixel(32, line5_top), 0u) << "opaque cell corner is black";
  EXPECT_EQ(pixel(41 + 4, line5_top + 6), backdrop) << "a space leaves the backdrop";
  EXPECT_EQ(pixel(32, line6_top), backdrop) << "transparent path keeps the backdrop";
  EXPECT_FALSE(row_touched(line6_top + 6, 760, 769)) << "no bar for \"00\"";
  // Line 0 is always on the transparent path, even when plain.
  int line0_top = 12 + 175;
  EXPECT_EQ(pixel(32, line0_top + 11), backdrop);
}

TEST_F(PageDrawingTest, OnlyTheTransparentPathReachesRow570OnSkin2) {
  // At offset 0 line 31 (rows 547..558) and 32 (rows 559..570) are edge lines: transparent.
  // The underscore's stroke lies on the glyph's last rows.
  for (int line = 0; line < 33; line++) {
    set_line(line, std::string(80, static_cast<char>(219)), "0");
  }
  scroll_pixel = 0;
  skin = 2;
  draw_page_text(0);
  EXPECT_NE(pixel(32, 570), backdrop) << "skin 2 clips the transparent path at 570";
  EXPECT_EQ(pixel(32, 571), backdrop);
  skin = 1;
  for (uint32_t& p : screen) {
    p = backdrop;
  }
  draw_page_text(0);
  EXPECT_EQ(pixel(32, 570), backdrop) << "skin 1 clips at 569";
  EXPECT_NE(pixel(32, 569), backdrop);
  // Column 80 covers 743..751 and nothing lies right of it.
  EXPECT_NE(pixel(751, 300), backdrop);
  EXPECT_FALSE(row_touched(300, 752, 799));
}

} // namespace
