// test_reader_loop.cpp -- the reader frame: arrow keys, the wheel, short pages, the exit test, the
// animation clock and the whole picture.
#include <algorithm>

#include "app/reader_loop.h"
#include "fake/fake_music.h"
#include "program/harness.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"
#include "window/screen.h"

namespace {

struct ReaderLoopTest : testing::Test {
  void SetUp() override {
    open_program();
    page_length = 100;
    scroll_line = 10;
  }
  static void hold(int vk, int held) {
    fake.key_states[vk] = held ? 0x8000 : 0;
    fake.key_states_after_read[vk] = held ? 0x8000 : 0;
  }
  static void wheel_messages(int count, int delta) {
    for (int i = 0; i < count; i++) {
      fake_push_event(platform_event_wheel, delta);
    }
  }
};

TEST_F(ReaderLoopTest, ArrowKeysMoveTheTextSixPixelsAFrame) {
  struct Case {
    int key;
    int pixel_before, pixel_after, line_change;
  } cases[] = {
      {VK_DOWN, 0, 6, 1}, {VK_DOWN, 6, 12, 1}, {VK_DOWN, 12, 6, 0},
      {VK_UP, 0, 6, 0},   {VK_UP, 6, 0, -1},   {VK_UP, 12, 6, -1},
  };
  // The place in the text is 12 * scroll_line - scroll_pixel, and each case moves it by 6. Down
  // from offset 0 gives 12 * 11 - 6 = 126 after 120; Up from offset 0 gives 12 * 10 - 6 = 114.
  for (const Case& c : cases) {
    SetUp();
    scroll_pixel = c.pixel_before;
    hold(c.key, 1);
    run_reader_frame();
    EXPECT_EQ(scroll_pixel, c.pixel_after) << c.key << " from " << c.pixel_before;
    EXPECT_EQ(scroll_line, 10 + c.line_change) << c.key << " from " << c.pixel_before;
  }
}

TEST_F(ReaderLoopTest, ArrowKeysStopAtThePageLimits) {
  scroll_line = 100 - 33;
  scroll_pixel = 12;
  hold(VK_DOWN, 1);
  run_reader_frame();
  EXPECT_EQ(scroll_line, 67);
  EXPECT_EQ(scroll_pixel, 12) << "at the last line Down leaves the offset alone";

  // Scrolling down onto the last line stops there.
  SetUp();
  scroll_line = 66;
  scroll_pixel = 6;
  hold(VK_DOWN, 1);
  run_reader_frame();
  EXPECT_EQ(scroll_line, 67);
  EXPECT_EQ(scroll_pixel, 12);

  SetUp();
  scroll_line = 0;
  scroll_pixel = 6;
  hold(VK_UP, 1);
  run_reader_frame();
  EXPECT_EQ(scroll_line, 0);
  EXPECT_EQ(scroll_pixel, 6);

  // A key pressed and released between two frames still counts once.
  SetUp();
  // The low bit alone reports a press since the last read with the key already up again. It is
  // used up by that read, so the second frame does not move.
  fake.key_states[VK_DOWN] = 0x0001;
  run_reader_frame();
  EXPECT_EQ(scroll_pixel, 6);
  run_reader_frame();
  EXPECT_EQ(scroll_pixel, 6);
}

TEST_F(ReaderLoopTest, BothArrowsHeldStandStill) {
  scroll_pixel = 12;
  hold(VK_DOWN, 1);
  hold(VK_UP, 1);
  run_reader_frame();
  EXPECT_EQ(scroll_line, 9);
  EXPECT_EQ(scroll_pixel, 0);
  run_reader_frame();
  EXPECT_EQ(scroll_line, 9);
  EXPECT_EQ(scroll_pixel, 0);
}

TEST_F(ReaderLoopTest, WheelMessagesOfOneFrameApplyTogetherWithinTheLimits) {
  page_length = 200;
  scroll_line = 0;
  run_reader_frame();
  wheel_messages(10, -120); // toward the user: down the page, pumped during the next present
  run_reader_frame();
  EXPECT_EQ(scroll_line, 0) << "the wheel acts in the frame after the present that pumped it";
  run_reader_frame();
  EXPECT_EQ(scroll_line, 40);
  EXPECT_EQ(scroll_pixel, 0) << "the wheel never changes the pixel offset";

  // The size of the delta does not matter, just its sign: 50 messages of -1 ask for 50 * 4 = 200
  // more lines and are cut at 167.
  wheel_messages(50, -1);
  run_reader_frame();
  run_reader_frame();
  EXPECT_EQ(scroll_line, 200 - 33);

  wheel_messages(3, 120);
  wheel_messages(1, 0); // a zero delta counts away from the user
  run_reader_frame();
  run_reader_frame();
  // The zero delta counts as a fourth turn upwards, hence 4 * 4 = 16 lines.
  EXPECT_EQ(scroll_line, 167 - 16);

  wheel_messages(100, 120);
  run_reader_frame();
  run_reader_frame();
  EXPECT_EQ(scroll_line, 0);
}

TEST_F(ReaderLoopTest, WheelTurnsBeforeTheReaderApplyInItsFirstFrame) {
  scroll_line = 0;
  wheel_messages(2, -120);
  screen_update(screen); // a present of the release wait or the intro
  run_reader_frame();
  EXPECT_EQ(scroll_line, 8);
}

TEST_F(ReaderLoopTest, ShortPagesDoNotScrollAndSettleAtOffsetFive) {
  page_length = 20;
  scroll_line = 0;
  scroll_pixel = 0;
  hold(VK_DOWN, 1);
  wheel_messages(3, -120);
  run_reader_frame();
  EXPECT_EQ(scroll_pixel, 5) << "set after the frame's text was drawn";
  run_reader_frame();
  EXPECT_EQ(scroll_line, 0);
  EXPECT_EQ(scroll_pixel, 5);

  // Exactly 33 lines: nothing to scroll to, but not a short page.
  SetUp();
  page_length = 33;
  scroll_line = 0;
  scroll_pixel = 0;
  hold(VK_DOWN, 1);
  wheel_messages(3, -120);
  run_reader_frame();
  run_reader_frame();
  EXPECT_EQ(scroll_line, 0);
  EXPECT_EQ(scroll_pixel, 0);
}

TEST_F(ReaderLoopTest, EndsOnANewEscapeOrAfterTheFrameOfAClickOnQuit) {
  // Held without the press bit, so the loop must not take it for a new Escape. The strike made
  // during a later present is what ends it.
  hold(VK_ESCAPE, 1); // still down from the intro
  fake.on_pump = [] {
    if (fake.flips == 2) {
      strike(VK_ESCAPE);
    }
  };
  run_reader_loop();
  EXPECT_EQ(fake.flips, 3);

  SetUp();
  press_at(80, 50);
  run_reader_loop();
  EXPECT_EQ(fake.flips, 2);
}

TEST_F(ReaderLoopTest, AScrolledFrameShowsEveryPartInItsPlace) {
  load_page(19);
  page_length = 100;
  scroll_line = 50;
  scroll_pixel = 6;
  view_decor[55] = "2";
  view_decor[60] = "0";
  view_char[60][80] = 219; // a full block
  view_font[60][80] = 1;
  view_colour[60][80] = 7;
  status_pos = 66;
  fake_cell = 46;
  move_to(300, 400);
  run_frames(1);
  // Reads the picture that was presented, not the screen buffer being drawn.
  auto shown = [](int x, int y) { return fake.shown[y * 800 + x]; };
  auto backdrop = [](int x, int y) { return skin1_backdrop[y * 800 + x]; };
  EXPECT_EQ(shown(400, 10), backdrop(400, 10));
  EXPECT_NE(shown(80, 91), backdrop(80, 91)) << "ARTICLES, pressed";
  EXPECT_EQ(shown(640, 90), 0x171717u) << "an empty menu row";
  EXPECT_EQ(shown(400, 247), 0xFF0000u) << "the bar of line 55";
  EXPECT_EQ(shown(743, 301), 0x00FE00u) << "the block of line 60";
  EXPECT_EQ(shown(751, 312), 0x00FE00u);
  EXPECT_EQ(shown(175, 135), 0xEEBB33u) << "the analyzer's second bar";
  // The strip checked is 504 pixels wide, so at least 55 of them must carry ink.
  EXPECT_LT(std::count(&fake.shown[129 * 800 + 146], &fake.shown[129 * 800 + 650], 0u), 450) << "the status line";
  // The thumb's top is 195 + 361 * 50 / 67, rounded to 464; the row above it must still be
  // backdrop.
  EXPECT_NE(shown(783, 464), backdrop(783, 464)) << "the thumb";
  EXPECT_EQ(shown(783, 463), backdrop(783, 463));
  EXPECT_EQ(shown(301, 401), 0x8888AAu) << "the pointer";

  click_at(700, 50);
  EXPECT_EQ(shown(175, 135), 0u) << "MUTE hides the analyzer";
}

TEST_F(ReaderLoopTest, AnimationClockFollowsTheElapsedTime) {
  fake.clock_step = 0.004; // every clock reading advances by 4 ms
  run_reader_frame();
  // Frame start, then the 1 ms sleep and the second reading: 4 + 1 ms and 1 ms of it slept.
  EXPECT_NEAR(anim_clock, (0.004 + 0.001) * 250.0, 1e-9);
  EXPECT_EQ(fake_log_lines("sleep 1").size(), 1u);
}

} // namespace
