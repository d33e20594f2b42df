// test_big_font_picture.cpp -- the layout of the intro's compiled-in font.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "assets/big_font.h"

namespace {

// Checks the compiled-in font as one strip of 32 by 32 cells, from space to Z, whose pixels are
// palette indices. pixel reads one point of a glyph and drawing turns a whole cell into text, so
// that glyphs can be searched and compared as strings.
constexpr int cell = 32;

int pixel(char code, int x, int y) { return big_font_bitmap[y * big_font_w + (code - ' ') * cell + x]; }

// The glyph's pixels row by row, '#' for ink and '.' for background.
std::string drawing(char code) {
  std::string text;
  for (int i = 0; i < cell * cell; i++) {
    text += pixel(code, i % cell, i / cell) != 0 ? '#' : '.';
  }
  return text;
}

TEST(BigFontPicture, IsWhiteInkOnBlack) {
  // 59 glyphs of 32 by 32 pixels make 60416, and 256 palette entries of three channels make 768.
  ASSERT_EQ(big_font_bitmap.size(), 60416u);
  ASSERT_EQ(big_font_rgb.size(), 768u);
  for (int index : big_font_bitmap) {
    ASSERT_TRUE(index == 0 || index == 255) << index;
  }
  for (int channel = 0; channel < 3; channel++) {
    EXPECT_EQ(big_font_rgb[channel], 0);
    EXPECT_EQ(big_font_rgb[255 * 3 + channel], 255);
  }
}

TEST(BigFontPicture, GlyphsAreWholeBlocksInsideAnEmptyMargin) {
  for (char code = ' '; code <= 'Z'; code++) {
    for (int y = 0; y < cell; y++) {
      for (int x = 0; x < cell; x++) {
        bool margin = x == 0 || x == 31 || y >= 30;
        // Blocks are 2 by 2 and start at odd columns and even rows, so each pixel is compared with
        // its block's top left: 4,7 with 3,6.
        int expected = margin ? 0 : pixel(code, x - (x - 1) % 2, y - y % 2);
        ASSERT_EQ(pixel(code, x, y), expected) << code << " at " << x << "," << y;
      }
    }
  }
}

TEST(BigFontPicture, LettersAndDigitsSpanRowsTwoToTwentyNine) {
  for (char code = '0'; code <= 'Z'; code++) {
    if (std::isalnum(code)) {
      EXPECT_EQ(drawing(code).find('#') / cell, 2u) << code;
      EXPECT_EQ(drawing(code).rfind('#') / cell, 29u) << code;
    }
  }
}

TEST(BigFontPicture, FiveGlyphsAreEmptyAndAllOthersDiffer) {
  std::string empty;
  std::map<std::string, char> seen;
  for (char code = ' '; code <= 'Z'; code++) {
    if (drawing(code).find('#') == std::string::npos) {
      empty += code;
    } else {
      // emplace keeps an earlier entry, so a repeated drawing returns the first glyph's code and
      // the failure names both.
      EXPECT_EQ(seen.emplace(drawing(code), code).first->second, code);
    }
  }
  EXPECT_EQ(empty, " #<>@");
}

TEST(BigFontPicture, GlyphsAreNeitherMirroredNorUpsideDown) {
  // An L has ink in the bottom left of its cell and none in the top right.
  EXPECT_EQ(pixel('L', 4, 10), 255);
  EXPECT_EQ(pixel('L', 20, 26), 255);
  EXPECT_EQ(pixel('L', 26, 10), 0);
  EXPECT_EQ(pixel('L', 20, 4), 0);
}

} // namespace
