// test_content.cpp -- the compiled-in pages keep the line and page format and the forms that they share.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "content/content_tables.h"

namespace {

// Holds the compiled-in pages to their format. A page is a slot in four parallel tables for text,
// colour, font and decoration, indexed by line and then slot, and first_marker gives its length.
// The first tests walk over all slots, so a new page is covered without a change here; the later
// ones check planned lengths, frames, headlines and justified text on named slots. The tables are
// filled once for the suite.
class ContentTables : public ::testing::Test {
protected:
  static void SetUpTestSuite() { fill_content_tables(); }
};

// One string in any of the four tables is enough, so a page with colours but no text still counts
// as written and must pass the format test.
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
    // The prefix is enough to end the page here; the format test then requires the marker line to
    // be exact. substr shortens itself on lines under five characters.
    if (page_text[line][slot].substr(0, 5) == "<END>") {
      return line;
    }
  }
  // With -1 as the length, loops that run below it do nothing, which is how several tests pass
  // over empty slots.
  return -1;
}

// The argument is unsigned because characters above 127 would be negative where char is signed,
// and would then miss the set.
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
  // These are the two slots up to 20 that have no entry in the plan of page lengths further down.
  for (int slot : {0, 18}) {
    EXPECT_FALSE(slot_has_any_string(slot)) << "slot " << slot;
  }
}

// The line and page format, for every slot that holds anything, so that every
// page added later is held to them too.
TEST_F(ContentTables, EveryWrittenPageKeepsTheLineFormat) {
  const std::string plain(80, '1');
  for (int slot = 0; slot <= content_max_page; slot++) {
    if (!slot_has_any_string(slot)) {
      continue;
    }
    SCOPED_TRACE("slot " + std::to_string(slot));
    int marker = first_marker(slot);
    // The marker is used as an index right below, so a missing one has to end the test.
    ASSERT_GE(marker, 0) << "a written page needs an end marker";
    EXPECT_LE(marker, 4999);
    EXPECT_EQ(page_text[marker][slot], "<END>");
    EXPECT_EQ(page_colour[marker][slot], plain);
    EXPECT_EQ(page_font[marker][slot], plain);
    EXPECT_EQ(page_decor[marker][slot], "0");
    // Nothing may follow the marker in any of the four tables; the first stray string ends the
    // test instead of being reported line after line.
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
      // The size is asserted before decor[0] is read. Colour and font must cover all 80 columns,
      // while the text may stop earlier.
      ASSERT_EQ(decor.size(), 1u);
      EXPECT_TRUE(decor[0] >= '0' && decor[0] <= '9');
      EXPECT_LE(text.size(), 80u);
      EXPECT_NE(text.substr(0, 5), "<END>");
    }
  }
}

// The codes and characters the issue is written with.
TEST_F(ContentTables, EveryWrittenPageUsesOnlyTheIssuesCodesAndCharacters) {
  for (int slot = 0; slot <= content_max_page; slot++) {
    int marker = first_marker(slot);
    // An empty slot has marker -1, so this loop does not run for it.
    for (int line = 0; line < marker; line++) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " line " + std::to_string(line));
      for (char c : page_colour[line][slot]) {
        EXPECT_TRUE(colour_in_issue_set(c)) << "colour code '" << c << "'";
      }
      for (char c : page_font[line][slot]) {
        EXPECT_TRUE(c == '1' || c == '2') << "font code '" << c << "'";
      }
      // An empty decoration becomes '?', which is not among the allowed codes, so it is reported
      // as a failure instead of being indexed.
      char decor = page_decor[line][slot].empty() ? '?' : page_decor[line][slot][0];
      // Narrower than the format test, which takes any digit: 6 and 9 are valid codes but not used
      // in the issue.
      EXPECT_TRUE(std::string_view("01234578").find(decor) != std::string_view::npos) << "decoration '" << decor << "'";
      std::string_view text = page_text[line][slot];
      for (size_t k = 0; k < text.size(); k++) {
        unsigned char c = static_cast<unsigned char>(text[k]);
        EXPECT_TRUE(char_in_issue_set(c)) << "character " << int(c) << " at " << k;
      }
      // A decorated line is a blank line; only the help page's headings stand on their bar.
      bool help_heading = slot == 10 && decor == '4';
      if (decor != '0' && !help_heading) {
        EXPECT_EQ(text.find_first_not_of(' '), std::string_view::npos) << "text on a bar";
      }
    }
  }
}

// A page that is shorter than the text area must not scroll, and a longer one must have room to.
TEST_F(ContentTables, PagesHaveTheirPlannedLengthAndBars) {
  struct Plan {
    int slot;
    int lines; // kept to within a tenth
    const char* bar_styles;
  };
  const Plan plans[] = {{1, 35, "3"}, {2, 35, "8"},   {3, 64, "1"},  {4, 1400, "8"}, {5, 53, "7"},
                        {6, 39, "8"}, {7, 23, "4"},   {8, 183, "5"}, {9, 54, "8"},   {10, 117, "24"},
                        {11, 47, ""}, {12, 411, "8"}, {13, 87, "2"}, {14, 53, "8"},  {15, 110, "8"},
                        {16, 7, "8"}, {17, 257, "8"}, {19, 3, ""},   {20, 5, ""}};
  for (const Plan& plan : plans) {
    SCOPED_TRACE("slot " + std::to_string(plan.slot));
    int length = first_marker(plan.slot);
    // For a plan of 35 lines this allows 32 to 38, and the next check raises the lower end to 35.
    // Lengths of 33 and 34 are refused for any plan.
    EXPECT_NEAR(length, plan.lines, plan.lines / 10.0);
    EXPECT_TRUE(plan.lines < 33 ? length < 33 : length >= 35) << length << " lines";
    // The set removes repeats and sorts, so bar_styles must list its digits in ascending order, as
    // in "24". A page without bars has an empty string there.
    std::set<char> styles;
    for (int line = 0; line < length; line++) {
      styles.insert(page_decor[line][plan.slot][0]);
    }
    styles.erase('0');
    EXPECT_EQ(std::string(styles.begin(), styles.end()), plan.bar_styles);
  }
}

// The text area hides a long page's first two lines and cuts its last.
TEST_F(ContentTables, LongPagesKeepTheirTextClearOfTheEdges) {
  for (int slot = 0; slot <= content_max_page; slot++) {
    // 33 lines is the same limit that separates short pages from long ones in the plan test.
    if (int length = first_marker(slot); length >= 33) {
      for (int line : {0, 1, length - 1}) {
        EXPECT_EQ(page_text[line][slot], "") << "slot " << slot << " line " << line;
      }
    }
  }
}

TEST_F(ContentTables, BlockTitlesStandCentredInTheirFrame) {
  const char block = '\xDB';
  // Three blanks and 75 blocks make 78 characters, the width of all lines of the frame.
  const std::string edge = "   " + std::string(75, block);
  for (int slot : {10, 11, 13, 14, 15}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    int top = 0;
    while (top < 5 && page_text[top][slot].empty()) {
      top++;
    }
    EXPECT_EQ(page_text[top][slot], edge);
    // The frame is ten lines high: two full edges with eight lines between them.
    EXPECT_EQ(page_text[top + 9][slot], edge);
    size_t left = 80;
    size_t right = 80;
    for (int line = top + 1; line < top + 9; line++) {
      std::string_view text = page_text[line][slot];
      // This must hold before the cut below: 3 blanks, 1 block, 73 characters inside and 1 closing
      // block make 78.
      ASSERT_TRUE(text.size() == 78 && text.starts_with("   \xDB") && text.ends_with(block)) << "line " << line;
      std::string_view inside = text.substr(4, 73);
      if (inside.find(block) != std::string_view::npos) {
        // The margins are the smallest over all eight lines, so the widest part of the title
        // decides. A last block at position 69 of the 73 leaves a right margin of 73 - 1 - 69 = 3.
        left = std::min(left, inside.find(block));
        right = std::min(right, inside.size() - 1 - inside.rfind(block));
      }
    }
    // An odd number of spare columns cannot be split evenly, hence the tolerance of one.
    EXPECT_NEAR(left, right, 1);
  }
}

TEST_F(ContentTables, OverviewsHaveAHeadlineBetweenRainbows) {
  for (int slot : {2, 6, 9}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    // The search starts at 1 because the line above the headline is read as well.
    int line = 1;
    while (line < 7 && page_text[line][slot].empty()) {
      line++;
    }
    std::string headline(page_text[line][slot]);
    EXPECT_TRUE(headline.size() == 79 && std::regex_match(headline, std::regex(" -- [^a-z]+ -+"))) << headline;
    EXPECT_EQ(page_decor[line - 1][slot], "8");
    EXPECT_EQ(page_decor[line + 1][slot], "8");
  }
}

// On these pages all that is set in the regular font is running text.
TEST_F(ContentTables, RunningTextIsJustifiedWithNarrowGaps) {
  for (int slot : {2, 6, 9, 11, 14}) {
    int full_lines = 0;
    for (int line = 0; line < first_marker(slot); line++) {
      std::string_view text = page_text[line][slot];
      // A line followed by an empty one closes its paragraph and may be short, so it is not
      // checked. The font is read at index 1, where the text begins after its single blank.
      if (!text.empty() && page_font[line][slot][1] == '2' && !page_text[line + 1][slot].empty()) {
        // Justifying may widen a gap to two blanks; three in a row fail.
        EXPECT_TRUE(text.size() == 79 && text.find_first_not_of(' ') == 1 && text.find("   ") == text.npos)
            << "slot " << slot << ": " << text;
        full_lines++;
      }
    }
    // Guards against a page where the condition above matches next to nothing and the test would
    // pass without checking text.
    EXPECT_GT(full_lines, 10) << "slot " << slot;
  }
}
