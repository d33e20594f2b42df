// test_progress_and_status.cpp -- the progress bar, the paging keys and the status scroll.
#include <algorithm>

#include "content/menu_and_texts.h"
#include "program/harness.h"
#include "reader/glyphs.h"
#include "reader/input.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "reader/progress_bar.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"

using ProgressBar = ProgramTest;
using PagingKeys = ProgramTest;
using StatusScroll = ProgramTest;

// The progress bar, the paging keys and the mouse all act on scroll_line, which runs from 0 to
// page_length - 33, the last line at which a screen is still full. The tests set the page length
// and line directly, send input through the harness, and read back the line, the glow or the
// pixels. The status scroll is compared with the same text drawn at the place computed for each
// frame.
TEST_F(ProgressBar, TheThumbShowsThePlaceInThePage) {
  // Skin, page length, line, the thumb's top. 180.5 goes to the even 180, but 18.05 * 10 is a hair more.
  const int cases[][4] = {{1, 35, 0, 195}, {1, 35, 1, 375}, {2, 35, 2, 556}, {1, 53, 10, 376}, {2, 183, 75, 376}};
  for (auto [on_skin, length, line, top] : cases) {
    skin = on_skin;
    page_length = length;
    scroll_line = line;
    paint_screen(0);
    draw_progress_bar();
    EXPECT_EQ(box_of_other_pixels(0), (std::vector{skin == 1 ? 779 : 783, top, skin == 1 ? 787 : 792, top + 19}));
    EXPECT_EQ(pixel_at(785, top), pack_rgb(skin == 1 ? 31 : 15, 46, 78));
  }
  page_length = 33;
  scroll_line = 0;
  paint_screen(0);
  draw_progress_bar();
  EXPECT_TRUE(box_of_other_pixels(0).empty());
}

TEST_F(ProgressBar, APressInsideItsBoxSetsTheLine) {
  // Skin, x, y, the line after it; on this page a pointer row is worth two lines.
  const int cases[][4] = {{1, 776, 201, 2},  {1, 789, 300, 200}, {1, 780, 560, 703}, {2, 781, 300, 200},
                          {1, 775, 300, 50}, {2, 780, 300, 50},  {1, 780, 200, 50},  {1, 780, 561, 50}};
  // Leaves 703 lines to scroll. Row 300 gives (300 - 200) * 2 = 200, while row 560 would give 720
  // and is cut to 703.
  page_length = 736;
  for (auto [on_skin, x, y, line] : cases) {
    skin = on_skin;
    scroll_line = 50;
    click_at(x, y);
    run_frames(1);
    EXPECT_EQ(scroll_line, line) << x << "," << y;
  }
}

TEST_F(ProgressBar, ADragFollowsThePointerAnywhereUntilTheButtonIsUp) {
  page_length = 736;
  press_at(780, 300);
  for (auto [y, line] : {std::pair(10, 0), std::pair(589, 703), std::pair(400, 400)}) {
    move_to(100, y);
    run_frames(1);
    EXPECT_EQ(scroll_line, line);
  }
  release();
  move_to(780, 250);
  run_frames(1);
  EXPECT_EQ(scroll_line, 400);
}

TEST_F(ProgressBar, GlowsUnderThePointer) {
  move_to(780, 300);
  run_frames(24);
  EXPECT_EQ(progress_glow, 120);
  EXPECT_EQ(cursor_look, 2);
  // The glow grows by 5 a frame, and 29 frames would make 145, but it stops at 125. It fades at
  // the same rate, which leaves 5 after 24 frames.
  run_frames(5);
  EXPECT_EQ(progress_glow, 125);
  paint_screen(0);
  draw_progress_bar();
  EXPECT_EQ(pixel_at(780, 200), pack_rgb(64, 84, 137));
  press_at(780, 300);
  release();
  EXPECT_EQ(cursor_look, 1) << "a held button gives the normal look";
  move_to(400, 300);
  run_frames(24);
  EXPECT_EQ(progress_glow, 5);
}

TEST_F(PagingKeys, MoveByAScreenWithinThePage) {
  struct Case {
    int length, line;
    std::vector<int> keys;
    int line_after;
  } cases[] = {{200, 10, {VK_NEXT}, 43},        {200, 150, {VK_NEXT}, 167},
               {200, 43, {VK_PRIOR}, 10},       {200, 32, {VK_PRIOR}, 0},
               {200, 10, {VK_END}, 167},        {200, 10, {VK_HOME}, 0},
               {200, 10, {VK_HOME, VK_END}, 0}, {200, 0, {VK_PRIOR, VK_NEXT}, 33},
               {20, 0, {VK_NEXT}, 0},           {20, 0, {VK_END}, 0}};
  for (const Case& c : cases) {
    page_length = c.length;
    scroll_line = c.line;
    std::ranges::for_each(c.keys, strike);
    // Both keys of a pair are seen by one poll, so the order of handling decides: Page Up acts
    // before Page Down (0, then 33), and Home has the last word over End.
    poll_input();
    EXPECT_EQ(scroll_line, c.line_after) << "key " << c.keys[0] << " from line " << c.line;
  }
  page_length = 200;
  // The high bit alone means that the key is down without a new press since the last read.
  fake.key_states[VK_NEXT] = 0x8000;
  poll_input();
  EXPECT_EQ(scroll_line, 0) << "a held key does not repeat";
}

TEST_F(StatusScroll, MovesAPixelAFrameAndStartsOver) {
  const std::string text = std::string(65, ' ') + "F1 To select 'Grunge' skin    F2 To select 'Carbon' skin   "
                                                  "Selected song: Iron Pulse composed by Drexon.....";
  xm_song = 4;
  for (int frame = 0; frame < 9 * std::ssize(text) + 200; frame++) {
    skin = 1 + frame % 2;
    fill_rows(120, 20, 0);
    draw_status_scroll();
    std::vector<uint32_t> drawn(&screen[120 * 800], &screen[140 * 800]);
    fill_rows(120, 20, 0);
    draw_text(text, 146 - frame % (9 * std::ssize(text)), 122 + skin, 146, 649, 40, 145, 2, 2);
    ASSERT_TRUE(std::equal(drawn.begin(), drawn.end(), &screen[120 * 800])) << "frame " << frame;
  }
}

TEST_F(StatusScroll, NamesTheModulesByTheirOwnTitles) {
  for (int song = 1; song <= 4; song++) {
    std::string title(reinterpret_cast<const char*>(&xm_image[song][17]), 20); // the XM header's name field
    // The length 2 is needed, because a string built from the bare literal would end before the
    // zero byte. A title of nothing but padding gives npos + 1 = 0 and is erased whole.
    title.erase(title.find_last_not_of(std::string(" \0", 2)) + 1);
    // The name starts at 139: 65 leading spaces plus the 74 characters up to and including
    // "Selected song: ".
    EXPECT_TRUE(song_status[song].substr(139).starts_with(title + " composed by ")) << title;
  }
}
