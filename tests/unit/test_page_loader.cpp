// test_page_loader.cpp -- load_page turns content lines into cells, finds the end marker, resets
// the scroll position and leaves nothing of the page shown before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "content/content_tables.h"
#include "reader/page_view.h"

namespace {

constexpr int scratch = 18; // a slot the content leaves empty, free for fixture lines

// Colour character '1' gives variant 1 and font character '1' gives font 1. Eighty of them cover
// columns 1 to 80, so a fixture line that passes no codes of its own is fully coded.
const std::string plain_codes(80, '1');

// Clears all slots before refilling, because the content leaves the scratch slot empty and
// refilling alone would not remove fixture lines from it. The loop includes content_max_line,
// which is itself a valid line index.
void restore_tables() {
  for (auto* table : {page_text, page_colour, page_font, page_decor}) {
    for (int line = 0; line <= content_max_line; line++) {
      std::ranges::fill(table[line], std::string_view());
    }
  }
  fill_content_tables();
}

// Each test writes its own lines into the tables and puts the issue back afterwards.
class PageLoader : public ::testing::Test {
protected:
  // Restoring on both sides keeps fixture lines from leaking into or out of a test. Just the
  // content tables are put back: the view rows, page_length and the scroll position stay as the
  // last load left them.
  void SetUp() override { restore_tables(); }
  void TearDown() override { restore_tables(); }

  static void put(int line, std::string_view text, std::string_view colour = plain_codes,
                  std::string_view font = plain_codes, std::string_view decor = "0") {
    page_text[line][scratch] = text;
    page_colour[line][scratch] = colour;
    page_font[line][scratch] = font;
    page_decor[line][scratch] = decor;
  }
};

// An empty row has character 0 and font 0 but colour variant 1, not 0, and column 0 is checked
// too. A failing ASSERT here leaves this helper, not the calling test, so a caller looping over
// rows goes on to the next one.
void expect_empty_row(int line) {
  SCOPED_TRACE("row " + std::to_string(line));
  for (int c = 0; c <= view_columns; c++) {
    ASSERT_EQ(view_char[line][c], 0) << "column " << c;
    ASSERT_EQ(view_colour[line][c], 1) << "column " << c;
    ASSERT_EQ(view_font[line][c], 0) << "column " << c;
  }
  ASSERT_TRUE(view_decor[line].empty());
}

// A row of a loud page: every cell and the decoration set to values no empty row has.
void fill_loud_slot(int slot, const std::string& text, const std::string& codes) {
  for (int line = 0; line <= content_max_line; line++) {
    page_text[line][slot] = text;
    page_colour[line][slot] = codes;
    page_font[line][slot] = codes;
    page_decor[line][slot] = "8";
  }
}

} // namespace

TEST_F(PageLoader, EndMarkerIsTheFiveCharactersAtTheStartOfTheText) {
  struct Case {
    const char* text;
    bool ends_page;
  };
  const Case cases[] = {
      {"<END>", true},   {"<END>xyz", true}, {"<END> more", true}, {"<EN", false},    {"<END", false},
      {" <END>", false}, {"<end>", false},   {"<End>", false},     {"x<END>", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    // The page length is the same 4999 for all texts that are not markers, so each case starts
    // from clean tables and owes nothing to the one before.
    restore_tables();
    put(0, "first");
    put(1, "second");
    put(2, c.text);
    load_page(scratch);
    EXPECT_EQ(page_length, c.ends_page ? 2 : 4999);
    if (c.ends_page) {
      expect_empty_row(2);
    } else {
      // The "0" comes from put's default, so finding it shows that row 2 was loaded as an ordinary
      // line.
      EXPECT_EQ(view_decor[2], "0");
    }
  }
}

TEST_F(PageLoader, PageLengthIsTheLastMarkerOrFourThousandNineHundredNinetyNine) {
  put(0, "one");
  put(7, "<END>");
  load_page(scratch);
  EXPECT_EQ(page_length, 7);

  put(12, "<END>");
  load_page(scratch);
  EXPECT_EQ(page_length, 12) << "the last of two markers sets the length";
  expect_empty_row(7);
  expect_empty_row(12);

  restore_tables();
  put(0, "no marker at all");
  load_page(scratch);
  EXPECT_EQ(page_length, 4999);

  put(5000, "<END>");
  load_page(scratch);
  EXPECT_EQ(page_length, 4999) << "line 5000 is never examined";

  // A marker here gives the same length as no marker at all, so the length proves nothing. The
  // empty row does: text not taken as a marker would leave '<' in column 1.
  put(4999, "<END>");
  load_page(scratch);
  EXPECT_EQ(page_length, 4999);
  expect_empty_row(4999);
}

TEST_F(PageLoader, EmptySlotsLoadAsEmptyRows) {
  for (int slot : {0, 18}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    load_page(slot);
    EXPECT_EQ(page_length, 4999);
    for (int line = 0; line <= 4999; line++) {
      expect_empty_row(line);
    }
  }
}

TEST_F(PageLoader, ColumnsOneToEightyHoldTheFirstEightyCharacters) {
  // Holds 85 different characters, '!' to 'u', so a shift by even one column shows up as a
  // mismatch.
  std::string long_text;
  for (int k = 0; k < 85; k++) {
    long_text.push_back(static_cast<char>('!' + k));
  }
  const std::string text_81 = std::string(80, 'x') + "Z";
  put(0, long_text);
  put(1, text_81);
  put(2, "ab");
  put(3, "\xDB\x04\xFE");
  put(4, "<END>");
  load_page(scratch);
  for (int c = 1; c <= 80; c++) {
    ASSERT_EQ(view_char[0][c], static_cast<uint8_t>(long_text[c - 1])) << "column " << c;
  }
  EXPECT_EQ(view_char[1][80], 'x') << "the 81st character is not shown";
  EXPECT_EQ(view_char[2][1], 'a');
  EXPECT_EQ(view_char[2][2], 'b');
  for (int c = 3; c <= 80; c++) {
    ASSERT_EQ(view_char[2][c], 0) << "past the text, column " << c;
    ASSERT_EQ(view_colour[2][c], 1);
    ASSERT_EQ(view_font[2][c], 1) << "past the text the codes still apply";
  }
  EXPECT_EQ(view_char[3][1], 0xDB) << "upper-half bytes are taken as stored";
  EXPECT_EQ(view_char[3][2], 0x04);
  EXPECT_EQ(view_char[3][3], 0xFE);
  for (int line = 0; line <= 3; line++) {
    EXPECT_EQ(view_char[line][0], 0) << "row " << line;
    EXPECT_EQ(view_colour[line][0], 1) << "row " << line;
    EXPECT_EQ(view_font[line][0], 0) << "row " << line;
  }
}

TEST_F(PageLoader, EveryColourCharacterGivesItsVariant) {
  // The array keeps all 256 strings alive until load_page has read the tables. Each code is stored
  // on the line of the same number, so a row index below is also the character: view_colour['U']
  // is row 85.
  std::string colours[256];
  for (int code = 0; code < 256; code++) {
    colours[code] = std::string(1, static_cast<char>(code)) + std::string(79, '1');
    put(code, "x", colours[code]);
  }
  put(256, "<END>");
  load_page(scratch);
  for (int code = 0; code < 256; code++) {
    int expected = 1;
    if (code >= '1' && code <= '9') {
      expected = code - '0';
    } else if (code >= 'A' && code <= 'V') {
      // 'A' continues after '9' at 10, so 'V' (86) gives 10 + 86 - 65 = 31, the highest variant.
      // Characters outside both ranges fall back to 1.
      expected = 10 + code - 'A';
    }
    EXPECT_EQ(view_colour[code][1], expected) << "colour character " << code;
  }
  EXPECT_EQ(view_colour['U'][1], 30);
  EXPECT_EQ(view_colour['V'][1], 31);
  EXPECT_EQ(view_colour['a'][1], 1);
  EXPECT_EQ(view_colour['W'][1], 1);
  EXPECT_EQ(view_colour['0'][1], 1);
  EXPECT_EQ(view_colour[' '][1], 1);
}

TEST_F(PageLoader, FontCharactersGiveTheirDigitOrZero) {
  struct Case {
    char code;
    int font;
  };
  const Case cases[] = {{'1', 1}, {'2', 2}, {'3', 3}, {'0', 0}, {'9', 9},
                        {' ', 0}, {'a', 0}, {'+', 0}, {'.', 0}, {'\xB2', 0}};
  std::string fonts[sizeof cases / sizeof cases[0]];
  int line = 0;
  for (const Case& c : cases) {
    // The tested character is the 80th, so this also checks that the last column reads its own
    // code; column 79 must keep font 1.
    fonts[line] = std::string(79, '1') + c.code;
    put(line, "x", plain_codes, fonts[line]);
    line++;
  }
  // Eleven characters of text with two colour codes and one font code. Columns past the codes
  // differ in their fallback: colour goes to variant 1, font to 0.
  put(line, "short codes", "VV", "2");
  put(line + 1, "<END>");
  load_page(scratch);
  for (int k = 0; k < line; k++) {
    EXPECT_EQ(view_font[k][80], cases[k].font) << "font character " << int(cases[k].code);
    EXPECT_EQ(view_font[k][79], 1);
  }
  EXPECT_EQ(view_colour[line][2], 31);
  EXPECT_EQ(view_colour[line][3], 1) << "a column without a colour character gets variant 1";
  EXPECT_EQ(view_font[line][1], 2);
  EXPECT_EQ(view_font[line][2], 0) << "a column without a font character is not drawn";
}

TEST_F(PageLoader, DecorationTextIsCopiedWhole) {
  put(0, "", plain_codes, plain_codes, "8");
  // Must not be shortened to "0": the drawing code treats an exact "0" as a plain line and "00" as
  // a transparent one, though both read as style 0.
  put(1, "", plain_codes, plain_codes, "00");
  put(2, "", plain_codes, plain_codes, "");
  put(3, "", plain_codes, plain_codes, " 4x");
  put(4, "<END>", plain_codes, plain_codes, "5");
  load_page(scratch);
  EXPECT_EQ(view_decor[0], "8");
  EXPECT_EQ(view_decor[1], "00");
  EXPECT_EQ(view_decor[2], "");
  EXPECT_EQ(view_decor[3], " 4x");
  EXPECT_EQ(view_decor[4], "") << "the end marker's row has no decoration";
}

// A short page after a page that filled every row: nothing of the earlier page survives,
// neither on the marker's row nor after it.
TEST_F(PageLoader, RowsFromTheMarkerOnAreEmptiedWhateverWasShownBefore) {
  const std::string loud_text(85, '\xDB');
  const std::string loud_codes(80, '2');
  fill_loud_slot(17, loud_text, loud_codes);
  load_page(17);
  // These three checks make sure the loud page really reached the last column and the last row.
  // Without them the emptiness checks below could pass on rows that were never filled.
  ASSERT_EQ(page_length, 4999);
  ASSERT_EQ(view_char[4000][80], 0xDB);
  ASSERT_EQ(view_decor[4999], "8");

  // Slot 19 has three blank but coded lines before its marker. Their rows therefore show character
  // 0 with font 1 and decoration "0", unlike the rows from 3 on, which must be fully empty.
  load_page(19);
  EXPECT_EQ(page_length, 3);
  for (int line = 0; line < 3; line++) {
    for (int c = 1; c <= view_columns; c++) {
      ASSERT_EQ(view_char[line][c], 0) << "line " << line << " column " << c;
      ASSERT_EQ(view_font[line][c], 1) << "line " << line << " column " << c;
    }
    EXPECT_EQ(view_decor[line], "0");
  }
  for (int line = 3; line <= 4999; line++) {
    expect_empty_row(line);
  }
}

TEST_F(PageLoader, RowFiveThousandIsNeverWritten) {
  view_char[5000][1] = 'q';
  view_colour[5000][1] = 7;
  const std::string long_text(85, 'w');
  const std::string long_codes(85, '2');
  fill_loud_slot(17, long_text, long_codes);
  load_page(17);
  EXPECT_EQ(view_char[5000][0], 0) << "line 4999's characters past 80 stay out of row 5000";
  EXPECT_EQ(view_colour[5000][0], 0);
  EXPECT_EQ(view_font[5000][0], 0);
  EXPECT_EQ(view_char[5000][1], 'q');
  EXPECT_EQ(view_colour[5000][1], 7);
  // Loading leaves row 5000 alone and the fixture restores just the content tables, so the
  // sentinels have to be removed by hand. The checks above are EXPECTs, which lets this run even
  // after a failure.
  view_char[5000][1] = 0;
  view_colour[5000][1] = 0;
}

TEST_F(PageLoader, EveryLoadPutsTheScrollPositionBackToTheTop) {
  load_page(11);
  scroll_line = 14;
  scroll_pixel = 7;
  // Loads the same page again, so the reset cannot depend on the page having changed.
  load_page(11);
  EXPECT_EQ(scroll_line, 0);
  EXPECT_EQ(scroll_pixel, 0);
  EXPECT_EQ(page_length, 47);
}

// The editorial as the reader first shows it: its cells follow its content lines.
TEST_F(PageLoader, EditorialLoadsCellForCell) {
  load_page(11);
  // The loop below trusts page_length, so it must first be shown to point at the marker line.
  ASSERT_EQ(page_text[page_length][11], "<END>");
  for (int line = 0; line < page_length; line++) {
    std::string_view text = page_text[line][11];
    for (int c = 1; c <= view_columns; c++) {
      uint8_t expected = c <= static_cast<int>(text.size()) ? text[c - 1] : 0;
      ASSERT_EQ(view_char[line][c], expected) << "line " << line << " column " << c;
      // Turns the variant back into its colour character: index 1 is '1', 10 is 'A' and 30 is 'U'.
      // The leading space fills index 0, which no colour character produces. Each line needs a
      // code for all the columns here, since the code is read even past the end of the text.
      ASSERT_EQ(" 123456789ABCDEFGHIJKLMNOPQRSTU"[view_colour[line][c]], page_colour[line][11][c - 1]);
      ASSERT_EQ(view_font[line][c], page_font[line][11][c - 1] - '0');
    }
    ASSERT_EQ(view_decor[line], "0");
  }
  expect_empty_row(page_length);
}
