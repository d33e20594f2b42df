// test_menu.cpp -- the center menu: what its rows open, where they are hit, how they look; the wipes.
#include <algorithm>

#include "content/menu_and_texts.h"
#include "program/harness.h"
#include "reader/buttons.h"
#include "reader/glyphs.h"
#include "reader/input.h"
#include "reader/menu.h"
#include "reader/page_change.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "reader/reader_clock.h"
#include "reader/skins.h"
#include "window/screen.h"

using Menu = ProgramTest;

// Clicks, hovers and page changes are played through the harness, and their effect is read back
// from the reader's globals or from the screen. The look of the menu is checked against a picture
// composed with the same text and blending routines, so that test covers the arrangement and not
// those routines themselves. The curtain is watched from fake.on_pump, which runs during each
// present and so sees every frame that change_page shows.
TEST_F(Menu, ClicksOpenThePageOfTheirRow) {
  struct Case {
    int menu, x, y;
    int page, menu_after; // page 0: none is opened
  } cases[] = {
      {1, 147, 61, 1, 1},
      {1, 390, 83, 2, 1},
      {1, 200, 85, 3, 1},
      {1, 200, 107, 4, 1},
      {1, 200, 119, 5, 1},
      {1, 401, 71, 6, 1},
      {1, 644, 73, 7, 1},
      {1, 500, 90, 8, 1},
      {1, 500, 104, 9, 1},
      {2, 200, 78, 13, 2},
      {2, 200, 90, 14, 2},
      {2, 200, 100, 15, 2},
      {2, 200, 109, 16, 2},
      {2, 500, 66, 17, 2},
      // Borders, the page on show and the rows that are turned off.
      {1, 146, 66, 0, 1},
      {1, 391, 66, 0, 1},
      {1, 400, 66, 0, 1},
      {1, 645, 66, 0, 1},
      {1, 200, 60, 0, 1},
      {1, 200, 72, 0, 1},
      {1, 500, 120, 0, 1},
      {2, 200, 66, 0, 2},
      {2, 500, 78, 0, 2},
      {2, 500, 90, 0, 2},
      // The switch entry, which reaches into the row above it.
      {1, 500, 119, 0, 2},
      {1, 500, 105, 9, 2},
      {2, 500, 105, 0, 1},
  };
  screen_state.active = 0; // the wipes need not be shown
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.menu << " at " << c.x << "," << c.y);
    init_menu_and_texts();
    // Page 11 is not the target of any case, so a click that opens nothing is recognised by this
    // page still being on show.
    load_page(11);
    current_menu = c.menu;
    // Set by hand to show that opening a page releases this button, while a click that opens none,
    // even one that switches the menu, leaves it pressed.
    btn_state[button_rules] = 1;
    click_at(c.x, c.y);
    int on_show = c.page != 0 ? c.page : 11;
    EXPECT_EQ(page_on_show(), on_show);
    EXPECT_EQ(item_active[on_show], 1);
    EXPECT_EQ(std::ranges::count(item_active, 1), 1);
    EXPECT_EQ(btn_state[button_rules], c.page == 0);
    EXPECT_EQ(current_menu, c.menu_after);
  }
}

TEST_F(Menu, TheMenusButtonFollowsTheSwitchEntryOneFrameLater) {
  click_at(500, 114);
  EXPECT_EQ(std::pair(btn_state[button_charts], btn_state[button_articles]), std::pair(0, 0));
  run_frames(1);
  EXPECT_EQ(std::pair(btn_state[button_charts], btn_state[button_articles]), std::pair(1, 0));
}

TEST_F(Menu, ShowsTheArticlesWithTheEditorialMarked) {
  auto text = [](const char* label, int x, int y, int colour) { draw_text(label, x, y, 146, 649, 40, 145, 1, colour); };
  paint_screen(0);
  text("THE ORVANTE ISSUE 44", 314, 42, 25);
  text("> This Issues Editorial", 148, 60, 2);
  text("> Credits For The Charts", 148, 72, 2);
  text("> Letters To The Editor", 148, 84, 2);
  text("> This Issues Music", 148, 96, 2);
  text("> Interview with you?", 148, 108, 2);
  text("> Standard ISO Rules 2010!", 402, 60, 2);
  text("> Charts Menu", 402, 108, 1);
  for (int y : {61, 73, 85, 97, 109}) {
    blend_rect(148, y, 245, 10, 60, 100, 100, 100);
    // The pointer at (500, 90) lies in the box at y 85, which is tinted differently although no
    // label is written there.
    blend_rect(402, y, 245, 10, y == 85 ? 125 : 60, 100, 100, y == 85 ? 132 : 100);
  }
  // The mark is blended on top of the row's normal box, so it has to come after the loop: blending
  // in another order gives other colours.
  blend_rect(148, 60, 245, 10, 90, 200, 100, 100);
  draw_decor_bar(57, 144, 507, 8);
  draw_decor_bar(122, 144, 507, 8);
  std::vector<uint32_t> expected(std::begin(screen), std::end(screen));

  paint_screen(0);
  mouse_x = 500;
  mouse_y = 90;
  draw_menu();
  EXPECT_TRUE(std::ranges::equal(screen, expected));
}

TEST_F(Menu, RowsAreHoveredInsideTheirBoxUnlessAPressIsHeld) {
  // Holds x, y, click_latch and the expected look. The box drawn at (148, 61), 245 by 10, responds
  // from x 149 to 392 and y 62 to 70, so its first column and first row do not count.
  const int cases[][4] = {{149, 62, 0, 2}, {392, 70, 0, 2}, {646, 118, 0, 2}, {148, 66, 0, 1}, {393, 66, 0, 1},
                          {402, 66, 0, 1}, {200, 61, 0, 1}, {200, 71, 0, 1},  {200, 66, 1, 1}};
  for (auto [x, y, latch, look] : cases) {
    mouse_x = x;
    mouse_y = y;
    click_latch = latch;
    cursor_look = 1;
    draw_menu();
    EXPECT_EQ(cursor_look, look) << x << "," << y;
  }
}

// The columns of the text area in a row of screen that are black, or that are not.
static std::vector<int> columns_in_row(int y, bool black) {
  std::vector<int> columns;
  for (int x = 19; x <= 768; x++) {
    if ((pixel_at(x, y) == 0) == black) {
      columns.push_back(x);
    }
  }
  return columns;
}

TEST_F(Menu, APageChangeClosesAndOpensACurtainOfStripes) {
  // No backdrop pixel may be black, or it would be counted as part of a stripe.
  std::ranges::fill(skin1_backdrop, 1);
  std::ranges::fill(skin2_backdrop, 1);
  for (auto [on_skin, last_row] : {std::pair(1, 569), std::pair(2, 570)}) {
    skin = on_skin;
    anim_clock = 0;
    load_page(19);
    std::vector<std::vector<int>> black, open;
    std::vector<int> lengths;
    fake.on_pump = [&] {
      black.push_back(columns_in_row(192, true));
      open.push_back(columns_in_row(last_row, false));
      lengths.push_back(page_length);
      EXPECT_TRUE(columns_in_row(191, true).empty() && columns_in_row(last_row + 1, true).empty());
    };
    change_page(20);
    // Has to be an ASSERT, since the lines below index up to frame 149.
    ASSERT_EQ(black.size(), 150u);
    EXPECT_EQ(black[0], (std::vector{20, 767}));
    // Frame 74 is the last with the old page, and 8 of the 750 columns are still open in it. The
    // stripes are symmetrical: mirrored columns add up to 787, as in 25 + 762 or 20 + 767.
    EXPECT_EQ(open[74], (std::vector{19, 21, 23, 25, 762, 764, 766, 768}));
    EXPECT_EQ(open[75], (std::vector{19, 768}));
    EXPECT_EQ(black[149], (std::vector{20, 22, 24, 26, 761, 763, 765, 767}));
    EXPECT_EQ(std::pair(lengths[74], lengths[75]), std::pair(3, 5)) << "the page is loaded behind the closed curtain";
    // Each frame sleeps 1 ms and the clock runs at 250 units a second, so the 150 frames add 37.5:
    // the animations do not stand still during the wipe.
    EXPECT_NEAR(anim_clock, 150 * 0.001 * 250, 1e-6);
  }
}
