// test_reader_loop.cpp -- the reader frame on the fake platform: arrow keys, the wheel, short
// pages, the exit test and the animation clock.
#include <gtest/gtest.h>

#include "app/reader_loop.h"
#include "fake/fake_platform.h"
#include "reader/buttons.h"
#include "reader/glyphs.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

namespace {

class ReaderLoopTest : public ::testing::Test {
protected:
  void SetUp() override {
    fake_reset();
    screen_state = ScreenState();
    screen_allow_close(0);
    screen_configure(0, "q", 0, 1);
    ASSERT_EQ(screen_open("T", 800, 600), 1);
    fake_push_event(platform_event_activate, 1);
    build_shade_table();
    wheel_now = wheel_prev = 0.0;
    quit_flag = 0;
    anim_clock = 0.0;
    btn_state[6] = 1; // the analyzer has its own tests
    page_length = 100;
    scroll_line = 10;
    scroll_pixel = 0;
  }
  void TearDown() override { btn_state[6] = 0; }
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
  for (const Case& c : cases) {
    SetUp();
    scroll_pixel = c.pixel_before;
    hold(c.key, 1);
    ASSERT_EQ(run_reader_frame(), 1);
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

  wheel_messages(50, -1);
  run_reader_frame();
  run_reader_frame();
  EXPECT_EQ(scroll_line, 200 - 33);

  wheel_messages(3, 120);
  wheel_messages(1, 0); // a zero delta counts away from the user
  run_reader_frame();
  run_reader_frame();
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

TEST_F(ReaderLoopTest, EscapeEndsTheReaderOnlyWhenPressedAnew) {
  fake.key_states[VK_ESCAPE] = 0x8000;
  fake.key_states_after_read[VK_ESCAPE] = 0x8000;
  EXPECT_EQ(run_reader_frame(), 1) << "Escape held from the intro does not end the reader";
  fake.key_states[VK_ESCAPE] = 0x8001;
  size_t presents = fake_log_lines("lock").size();
  EXPECT_EQ(run_reader_frame(), 0);
  EXPECT_EQ(fake_log_lines("lock").size(), presents) << "nothing of the frame runs after the exit test";

  SetUp();
  quit_flag = 1;
  EXPECT_EQ(run_reader_frame(), 0);
  run_reader_loop();
  EXPECT_TRUE(fake_log_lines("lock").empty());
}

TEST_F(ReaderLoopTest, AnimationClockFollowsTheElapsedTime) {
  fake.clock_step = 0.004; // every clock reading advances by 4 ms
  run_reader_frame();
  // Frame start, then the 1 ms sleep and the second reading: 4 + 1 ms and 1 ms of it slept.
  EXPECT_NEAR(anim_clock, (0.004 + 0.001) * 250.0, 1e-9);
  EXPECT_EQ(fake_log_lines("sleep 1").size(), 1u);
}

} // namespace
