// test_content.cpp -- the compiled-in pages keep the line and page format and their slot's shape.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/content_tables.h"

namespace {

class ContentTables : public ::testing::Test {
protected:
  static void SetUpTestSuite() { fill_content_tables(); }
};

bool slot_has_any_string(int slot) {
  for (int line = 0; line <= content_max_line; line++) {
    if (!page_text[line][slot].empty() || !page_colour[line][slot].empty() || !page_font[line][slot].empty() ||
        !page_decor[line][slot].empty()) {
      return true;
    }
  }
  return false;
}

// The lines of a slot: the first line whose text starts with the end marker, or -1.
int first_marker(int slot) {
  for (int line = 0; line <= content_max_line; line++) {
    if (page_text[line][slot].substr(0, 5) == "<END>") {
      return line;
    }
  }
  return -1;
}

bool char_in_issue_set(unsigned char c) {
  if (c >= 32 && c <= 126) {
    return true;
  }
  static const std::set<int> upper = {176, 177, 178, 179, 183, 186, 187, 188, 191, 192, 196,
                                      200, 201, 205, 217, 218, 219, 220, 221, 222, 223, 254};
  return upper.count(c) > 0;
}

bool colour_in_issue_set(char c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'U'); }

} // namespace

TEST_F(ContentTables, BoundsAreSetByTheFill) {
  EXPECT_EQ(max_line, 5000);
  EXPECT_EQ(max_page, 20);
}

TEST_F(ContentTables, SlotsZeroAndEighteenHoldNothing) {
  for (int slot : {0, 18}) {
    EXPECT_FALSE(slot_has_any_string(slot)) << "slot " << slot;
  }
}

// The line and page format, for every slot that holds anything, so that every
// page added later is held to them too.
TEST_F(ContentTables, EveryWrittenPageKeepsTheLineFormat) {
  const std::string plain(80, '1');
  int over_80 = 0; // lines with an unshown 81st character, over the whole issue
  for (int slot = 0; slot <= content_max_page; slot++) {
    if (!slot_has_any_string(slot)) {
      continue;
    }
    SCOPED_TRACE("slot " + std::to_string(slot));
    int marker = first_marker(slot);
    ASSERT_GE(marker, 0) << "a written page needs an end marker";
    EXPECT_LE(marker, 4999);
    EXPECT_EQ(page_text[marker][slot], "<END>");
    EXPECT_EQ(page_colour[marker][slot], plain);
    EXPECT_EQ(page_font[marker][slot], plain);
    EXPECT_EQ(page_decor[marker][slot], "0");
    for (int line = marker + 1; line <= content_max_line; line++) {
      ASSERT_TRUE(page_text[line][slot].empty() && page_colour[line][slot].empty() && page_font[line][slot].empty() &&
                  page_decor[line][slot].empty())
          << "line " << line << " after the end marker is not empty";
    }
    for (int line = 0; line < marker; line++) {
      SCOPED_TRACE("line " + std::to_string(line));
      std::string_view text = page_text[line][slot];
      std::string_view decor = page_decor[line][slot];
      ASSERT_EQ(page_colour[line][slot].size(), 80u);
      ASSERT_EQ(page_font[line][slot].size(), 80u);
      ASSERT_EQ(decor.size(), 1u);
      EXPECT_TRUE(decor[0] >= '0' && decor[0] <= '9');
      EXPECT_LE(text.size(), 81u);
      if (text.size() == 81) {
        EXPECT_EQ(text[80], ' ') << "an 81st character must be a blank";
        over_80++;
      }
      EXPECT_NE(text.substr(0, 5), "<END>");
    }
  }
  EXPECT_LE(over_80, 6);
}

// The codes and characters the issue is written with.
TEST_F(ContentTables, EveryWrittenPageUsesOnlyTheIssuesCodesAndCharacters) {
  for (int slot = 0; slot <= content_max_page; slot++) {
    int marker = first_marker(slot);
    for (int line = 0; line < marker; line++) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " line " + std::to_string(line));
      for (char c : page_colour[line][slot]) {
        EXPECT_TRUE(colour_in_issue_set(c)) << "colour code '" << c << "'";
      }
      for (char c : page_font[line][slot]) {
        EXPECT_TRUE(c == '1' || c == '2') << "font code '" << c << "'";
      }
      char decor = page_decor[line][slot].empty() ? '?' : page_decor[line][slot][0];
      EXPECT_TRUE(std::string_view("01234578").find(decor) != std::string_view::npos) << "decoration '" << decor << "'";
      std::string_view text = page_text[line][slot];
      for (size_t k = 0; k < text.size(); k++) {
        unsigned char c = static_cast<unsigned char>(text[k]);
        bool logo_gap = slot == 4 && c == 4;
        EXPECT_TRUE(char_in_issue_set(c) || logo_gap) << "character " << int(c) << " at " << k;
      }
      // A decorated line is a blank line; only the help page's headings stand on their bar.
      bool help_heading = slot == 10 && decor == '4';
      if (decor != '0' && !help_heading) {
        EXPECT_EQ(text.find_first_not_of(' '), std::string_view::npos) << "text on a bar";
      }
    }
  }
}

struct SlotShape {
  int slot;
  int lines;           // lines written, end marker included
  int marker;          // -1: nothing written
  const char* colours; // every colour code on the lines before the marker, in code order
  const char* fonts;
  std::map<char, int> decorated; // decoration style -> number of lines
};

// The slots written so far; a new page adds its row here.
const SlotShape slot_shapes[] = {
    {0, 0, -1, "", "", {}},   {11, 48, 47, "1289DMNPQR", "12", {}}, {18, 0, -1, "", "", {}}, {19, 4, 3, "1", "1", {}},
    {20, 6, 5, "1", "1", {}},
};

TEST_F(ContentTables, WrittenSlotsHaveTheirShape) {
  for (const SlotShape& shape : slot_shapes) {
    SCOPED_TRACE("slot " + std::to_string(shape.slot));
    EXPECT_EQ(first_marker(shape.slot), shape.marker);
    int written = 0;
    while (written <= content_max_line && !page_colour[written][shape.slot].empty()) {
      written++;
    }
    EXPECT_EQ(written, shape.lines);
    std::set<char> colours;
    std::set<char> fonts;
    std::map<char, int> decorated;
    for (int line = 0; line < shape.marker; line++) {
      colours.insert(page_colour[line][shape.slot].begin(), page_colour[line][shape.slot].end());
      fonts.insert(page_font[line][shape.slot].begin(), page_font[line][shape.slot].end());
      char decor = page_decor[line][shape.slot][0];
      if (decor != '0') {
        decorated[decor]++;
      }
    }
    EXPECT_EQ(std::string(colours.begin(), colours.end()), shape.colours);
    EXPECT_EQ(std::string(fonts.begin(), fonts.end()), shape.fonts);
    EXPECT_EQ(decorated, shape.decorated);
  }
}

// Slot 19 is three empty lines before its marker.
TEST_F(ContentTables, SlotNineteenIsThreeEmptyLines) {
  for (int line = 0; line < 3; line++) {
    EXPECT_TRUE(page_text[line][19].empty()) << "line " << line;
    EXPECT_EQ(page_colour[line][19], std::string(80, '1'));
  }
}

// The editorial's forms: a ten-line frame of full blocks over columns 4 to 78, then prose
// whose lines start with a blank and whose full lines are justified to 79 characters.
TEST_F(ContentTables, EditorialHasAFramedTitleAndJustifiedProse) {
  const int slot = 11;
  int top = -1;
  for (int line = 0; line < 47 && top < 0; line++) {
    if (page_text[line][slot].find('\xDB') != std::string_view::npos) {
      top = line;
    }
  }
  ASSERT_GE(top, 1);
  EXPECT_LE(top, 5) << "a page opens with one to five empty lines";
  const std::string full = std::string(3, ' ') + std::string(75, '\xDB');
  EXPECT_EQ(page_text[top][slot], full);
  EXPECT_EQ(page_text[top + 9][slot], full);
  for (int line = top + 1; line < top + 9; line++) {
    std::string_view text = page_text[line][slot];
    ASSERT_EQ(text.size(), 78u) << "line " << line;
    EXPECT_EQ(text.substr(0, 4), "   \xDB") << "line " << line;
    EXPECT_EQ(text[77], '\xDB') << "line " << line;
  }
  int justified = 0;
  for (int line = top + 10; line < 47; line++) {
    std::string_view text = page_text[line][slot];
    std::string_view next = page_text[line + 1][slot];
    if (text.empty() || page_font[line][slot][1] != '2') {
      continue;
    }
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_EQ(text[0], ' ');
    EXPECT_NE(text[1], ' ');
    EXPECT_LE(text.size(), 79u);
    bool paragraph_goes_on = !next.empty() && page_font[line + 1][slot][1] == '2';
    if (paragraph_goes_on) {
      EXPECT_EQ(text.size(), 79u) << "a full line is justified to 79 characters";
      EXPECT_EQ(text.find("   "), std::string_view::npos) << "gaps widen to two blanks";
      justified++;
    }
  }
  EXPECT_GT(justified, 10);
}

// Names stand out from the prose in their own colour, character by character and across the
// blank inside a name, while the words around them keep the paragraph's colour.
TEST_F(ContentTables, EditorialPicksOutNamesInTheirOwnColour) {
  struct Name {
    const char* text;
    char colour;
  };
  const Name names[] = {{"Kestrel Foundry", '8'},
                        {"Ysolde Karr", 'P'},
                        {"Harlan Dusk", 'P'},
                        {"Lanterns of Ozmir", '9'},
                        {"The Orvante Preview", 'Q'}};
  for (const Name& name : names) {
    SCOPED_TRACE(name.text);
    const size_t length = std::string_view(name.text).size();
    bool found = false;
    for (int line = 0; line < 47 && !found; line++) {
      size_t at = page_text[line][11].find(name.text);
      if (at == std::string_view::npos) {
        continue;
      }
      found = true;
      std::string_view colour = page_colour[line][11];
      for (size_t k = at; k < at + length; k++) {
        EXPECT_EQ(colour[k], name.colour) << "column " << k + 1;
      }
      EXPECT_EQ(colour[at - 1], '2') << "the prose colour before the name";
      EXPECT_EQ(colour[at + length], '2') << "the prose colour after the name";
    }
    EXPECT_TRUE(found);
  }
}
