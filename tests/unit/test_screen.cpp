// test_screen.cpp -- the framebuffer window on the fake platform: opening with its fallbacks and
// failures, the order of a present, the window's events and the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "window/screen.h"

namespace {

// Each test scripts the fake platform through the fields of fake, calls the screen functions and
// compares fake.log, the record of platform calls in the order they came. Events are queued first
// and take effect when screen_update pumps them, so a present needs a queued activation before it
// draws.
class ScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fake and screen_state are globals that outlive a test, so both start afresh here. Tests
    // that loop over cases call SetUp themselves, because gtest runs it once per test and not once
    // per case.
    fake_reset();
    screen_state = ScreenState();
  }
  // The program's own settings: full screen, no question, no closing from the window.
  void configure_full_screen() {
    // Closing is on after SetUp, so it has to be switched off here. With ask 0 the windowed
    // argument, here 0, is taken as given.
    screen_allow_close(0);
    screen_configure(0, "question", 0, 1);
  }
  int open_800x600() { return screen_open("TITLE", 800, 600); }
  // This queues the event and nothing more. It appears in the log as "event 2" once screen_update
  // pumps it.
  void activate() { fake_push_event(platform_event_activate, 1); }
};

// Tests store fake.log.size() just before the call under test and pass it as first, so the calls
// made by the open stay out of the comparison. If nothing was logged since, the result is empty.
std::vector<std::string> log_from(size_t first) {
  return std::vector<std::string>(fake.log.begin() + static_cast<long>(first), fake.log.end());
}

TEST_F(ScreenTest, FullScreenOpenTakesTheDisplayAt32BitsWithTwoBackBuffers) {
  configure_full_screen();
  ASSERT_EQ(open_800x600(), 1);
  // The whole log is compared, so an extra, missing or reordered call fails. The saver goes off
  // last, after every step that can end the open.
  std::vector<std::string> expected = {"display_init",   "window 800x600 windowed 0 borderless 1",
                                       "take_display 1", "set_mode 32",
                                       "flip_chain 2",   "pixel_format",
                                       "screen_saver 0"};
  EXPECT_EQ(fake.log, expected);
  EXPECT_EQ(fake.window_title, "TITLE");
  EXPECT_EQ(fake.saver_enabled, 0);
}

TEST_F(ScreenTest, DepthsAndFlipChainsFallBackInOrder) {
  // refused lists the depths that set_mode turns down, and max_back_buffers is the longest flip
  // chain the fake grants. With 32 and 24 refused, the open tries 32, 24 and 16, then asks for two
  // back buffers at 16 bits. With a maximum of 0 it tries chains of 2 and 1 and gives up without
  // going to a lower depth.
  struct Case {
    std::vector<int> refused;
    int max_back_buffers;
    int result;
    std::vector<std::string> tried;
  } cases[] = {
      {{32}, 2, 1, {"set_mode 32", "set_mode 24", "flip_chain 2"}},
      {{32, 24}, 2, 1, {"set_mode 32", "set_mode 24", "set_mode 16", "flip_chain 2"}},
      {{32, 24, 16}, 2, 0, {"set_mode 32", "set_mode 24", "set_mode 16"}},
      {{}, 1, 1, {"set_mode 32", "flip_chain 2", "flip_chain 1"}},
      {{}, 0, 0, {"set_mode 32", "flip_chain 2", "flip_chain 1"}},
  };
  for (const Case& c : cases) {
    SetUp();
    configure_full_screen();
    fake.refused_bits = c.refused;
    fake.max_back_buffers = c.max_back_buffers;
    EXPECT_EQ(open_800x600(), c.result);
    std::vector<std::string> tried;
    for (const std::string& line : fake.log) {
      // rfind from position 0 matches at the start of the line or not at all, so this is a prefix
      // test.
      if (line.rfind("set_mode", 0) == 0 || line.rfind("flip_chain", 0) == 0) {
        tried.push_back(line);
      }
    }
    EXPECT_EQ(tried, c.tried);
    // A failed open must end before it reads the pixel format or touches the screen saver.
    if (c.result == 0) {
      EXPECT_TRUE(fake_log_lines("pixel_format").empty());
      EXPECT_TRUE(fake_log_lines("screen_saver").empty());
    }
  }
}

TEST_F(ScreenTest, EachFailureEndsTheOpenAtItsStep) {
  // last_step is the final log line the open may leave. A refused window still gets as far as
  // take_display, so that case ends on the same line as a display that was not taken.
  struct Case {
    const char* name;
    void (*script)();
    const char* last_step;
  } cases[] = {
      {"no display", [] { fake.refuse_display = 1; }, "display_init"},
      {"no window", [] { fake.refuse_window = 1; }, "take_display 1"},
      {"display not taken", [] { fake.refuse_take = 1; }, "take_display 1"},
      {"no pixel format", [] { fake.refuse_format = 1; }, "pixel_format"},
      {"palette display",
       [] {
         // The fields are a flag, the bits per pixel and the red, green and blue masks. Flag 0
         // with 8 bits and no masks is the palette display.
         fake.format = {0, 8, 0, 0, 0};
       },
       "pixel_format"},
      {"4 bits per channel",
       [] {
         // 16 bits is an accepted depth, but these masks hold four bits each, so the depth alone
         // does not decide.
         fake.format = {1, 16, 0xF00, 0xF0, 0xF};
       },
       "pixel_format"},
      {"32 bits in other bytes",
       [] {
         // All three channels have their full 8 bits, yet red sits in the top byte and the lowest
         // byte is unused. The place of a mask counts as well as its width.
         fake.format = {1, 32, 0xFF000000u, 0xFF0000, 0xFF00};
       },
       "pixel_format"},
  };
  for (const Case& c : cases) {
    SetUp();
    configure_full_screen();
    // The script must run after SetUp, which would wipe the refusal it sets.
    c.script();
    EXPECT_EQ(open_800x600(), 0) << c.name;
    // back() on an empty log is undefined, so this check has to stop the test first.
    ASSERT_FALSE(fake.log.empty()) << c.name;
    EXPECT_EQ(fake.log.back(), c.last_step) << c.name;
  }
}

TEST_F(ScreenTest, WindowedOpenMakesAnOffscreenBuffer) {
  screen_configure(0, "q", 1, 0);
  ASSERT_EQ(open_800x600(), 1);
  // A window changes no display mode and has no flip chain; one offscreen buffer of the window's
  // size takes their place, and the display is taken with 0.
  std::vector<std::string> expected = {"display_init",   "window 800x600 windowed 1 borderless 0",
                                       "take_display 0", "offscreen 800x600",
                                       "pixel_format",   "screen_saver 0"};
  EXPECT_EQ(fake.log, expected);

  SetUp();
  screen_configure(0, "q", 1, 0);
  // The offscreen buffer has no fallback, so refusing it fails the open.
  fake.refuse_offscreen = 1;
  EXPECT_EQ(open_800x600(), 0);
}

TEST_F(ScreenTest, WithoutConfigureTheDisplayOpensAWindow) {
  // Nothing is configured after SetUp, so this pins the defaults of ScreenState: a window, and no
  // question.
  ASSERT_EQ(open_800x600(), 1);
  EXPECT_EQ(fake.windowed, 1);
  EXPECT_TRUE(fake_log_lines("ask").empty());
}

TEST_F(ScreenTest, ConfigureSettingsAndTheQuestion) {
  screen_configure(0, "", 0, 0);
  EXPECT_STREQ(screen_state.dialog_text, "Fullscreen Mode ?");
  EXPECT_EQ(screen_state.windowed, 0);

  // Asked at open: No gives a window, Yes the full screen.
  for (int yes : {0, 1}) {
    SetUp();
    screen_configure(1, "Full screen?", 0, 0);
    // The 0 passed for windowed is not stored. The 1 is the default that SetUp left, and the
    // answer replaces it at open.
    EXPECT_EQ(screen_state.windowed, 1) << "ask 1 leaves windowed to the answer";
    fake.answer_yes = yes;
    ASSERT_EQ(open_800x600(), 1);
    EXPECT_EQ(fake_log_lines("ask").size(), 1u);
    EXPECT_EQ(fake.box_text, "Full screen?");
    EXPECT_EQ(fake.box_caption, "TITLE");
    EXPECT_EQ(fake.windowed, yes ? 0 : 1);
  }

  // Any other ask: no question, and windowed keeps its value.
  SetUp();
  screen_configure(2, "q", 0, 0);
  // The 0 passed for windowed is ignored here too.
  EXPECT_EQ(screen_state.windowed, 1);
  ASSERT_EQ(open_800x600(), 1);
  EXPECT_TRUE(fake_log_lines("ask").empty());
  EXPECT_EQ(fake.windowed, 1);
}

TEST_F(ScreenTest, PresentPumpsConvertsEveryRowAndFlips) {
  configure_full_screen();
  // The masks are 5, 6 and 5 bits wide. Each row takes 5 * 2 bytes plus 6 extra, so a copy that
  // stepped by the row's own 10 bytes would misplace rows 1 and 2.
  fake.format = {1, 16, 0xF800, 0x7E0, 0x1F};
  fake.pitch_extra = 6;
  ASSERT_EQ(screen_open("T", 5, 3), 1);
  std::vector<uint32_t> frame(15);
  for (size_t i = 0; i < frame.size(); i++) {
    frame[i] = 0x00FF8040u + static_cast<uint32_t>(i);
  }
  activate();
  size_t first = fake.log.size();
  EXPECT_EQ(screen_update(frame.data()), 1);
  // The pump comes first because an event in it may change whether the frame is shown. The buffer
  // is unlocked before the flip.
  std::vector<std::string> expected = {"event 2", "restore", "lock", "unlock", "flip 1", "sleep 0"};
  EXPECT_EQ(log_from(first), expected);
  ASSERT_EQ(fake.pitch, 5 * 2 + 6);
  for (int y = 0; y < 3; y++) {
    const uint8_t* row = &fake.back[static_cast<size_t>(y) * fake.pitch];
    for (int x = 0; x < 5; x++) {
      uint32_t v = frame[static_cast<size_t>(y) * 5 + x];
      // For 0xFF8040 the three parts are 0xF800, 0x400 and 8, which makes 0xFC08. From i = 8 on,
      // blue is 0x48 or more and the result is 0xFC09.
      uint16_t want = static_cast<uint16_t>(((v >> 8) & 0xF800) | ((v >> 5) & 0x7E0) | ((v >> 3) & 0x1F));
      // The low byte of each pixel comes first in memory.
      EXPECT_EQ(row[2 * x] | (row[2 * x + 1] << 8), want) << x << "," << y;
    }
    for (int pad = 10; pad < 16; pad++) {
      EXPECT_EQ(row[pad], 0xEE) << "pitch bytes beyond the row stay untouched";
    }
  }
}

TEST_F(ScreenTest, WindowedPresentPaintsAndSleeps) {
  screen_configure(0, "q", 1, 0);
  ASSERT_EQ(screen_open("T", 4, 2), 1);
  std::vector<uint32_t> frame(8, 0x123456);
  activate();
  size_t first = fake.log.size();
  EXPECT_EQ(screen_update(frame.data()), 1);
  // A window paints where the full screen flips, and adds a sleep 1 after the sleep 0 of the
  // present.
  std::vector<std::string> expected = {"event 2", "restore", "lock", "unlock", "paint", "sleep 0", "sleep 1"};
  EXPECT_EQ(log_from(first), expected);
  EXPECT_EQ(fake.shown, frame);
}

TEST_F(ScreenTest, PresentWhileInactiveShowsNothing) {
  configure_full_screen();
  ASSERT_EQ(screen_open("T", 4, 2), 1);
  std::vector<uint32_t> frame(8, 0xFFFFFF);
  size_t first = fake.log.size();
  // Skipping the frame is no failure, so the result is still 1.
  EXPECT_EQ(screen_update(frame.data()), 1);
  EXPECT_TRUE(log_from(first).empty()) << "no lock, no flip and no sleep before the first activation";

  activate();
  fake_push_event(platform_event_activate, 0);
  first = fake.log.size();
  EXPECT_EQ(screen_update(frame.data()), 1);
  // Both events are pumped before the active state is looked at, so the later one decides and
  // nothing is locked.
  std::vector<std::string> expected = {"event 2", "event 2"};
  EXPECT_EQ(log_from(first), expected) << "activation lost in the same pump";

  SetUp();
  screen_configure(0, "q", 1, 0);
  ASSERT_EQ(screen_open("T", 4, 2), 1);
  first = fake.log.size();
  screen_update(frame.data());
  // The sleep 1 belongs to the window and comes without a present; the sleep 0 goes with a
  // present.
  expected = {"sleep 1"};
  EXPECT_EQ(log_from(first), expected) << "a window sleeps even while inactive";
}

TEST_F(ScreenTest, LockFailureDropsTheFrameAndTheNextOneWorks) {
  configure_full_screen();
  ASSERT_EQ(screen_open("T", 2, 2), 1);
  std::vector<uint32_t> frame(4, 0xABCDEF);
  activate();
  // One lock fails and the next succeeds. The failed update returns 0 right after the lock, with
  // no unlock, flip or sleep.
  fake.lock_failures = 1;
  size_t first = fake.log.size();
  EXPECT_EQ(screen_update(frame.data()), 0);
  std::vector<std::string> expected = {"event 2", "restore", "lock"};
  EXPECT_EQ(log_from(first), expected);
  // No new activation is queued: the window stays active after a failed lock.
  EXPECT_EQ(screen_update(frame.data()), 1);
  EXPECT_EQ(fake.flips, 1);
  EXPECT_EQ(fake.shown, frame);
}

TEST_F(ScreenTest, FlipWaitSetting) {
  configure_full_screen();
  ASSERT_EQ(screen_open("T", 1, 1), 1);
  uint32_t pixel = 0;
  activate();
  // Without this call the present logs "flip 1", so waiting is the default.
  screen_set_flip_wait(0);
  screen_update(&pixel);
  EXPECT_EQ(fake_log_lines("flip").back(), "flip 0");
}

TEST_F(ScreenTest, MouseButtonsAndWheelEvents) {
  configure_full_screen();
  ASSERT_EQ(open_800x600(), 1);
  // The first four fields are the event, the rest the state expected after it. The steps build on
  // each other without a reset, so button and wheel events must leave the last mouse position
  // alone.
  struct Step {
    int kind, value, x, y;
    int mouse_x, mouse_y, left, right, wheel;
  } steps[] = {
      {platform_event_mouse_move, 0, 123, 456, 123, 456, 0, 0, 0},
      {platform_event_mouse_move, 0, 70000, -1, 70000 & 0xFFFF, 0xFFFF, 0, 0, 0},
      {platform_event_left_down, 0, 0, 0, 70000 & 0xFFFF, 0xFFFF, 1, 0, 0},
      {platform_event_right_down, 0, 0, 0, 70000 & 0xFFFF, 0xFFFF, 1, 1, 0},
      {platform_event_left_up, 0, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 1, 0},
      {platform_event_right_up, 0, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 0},
      {platform_event_wheel, 120, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 1},
      {platform_event_wheel, 960, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 2},
      {platform_event_wheel, 0, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 3},
      {platform_event_wheel, -1, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 2},
      {platform_event_wheel, -480, 0, 0, 70000 & 0xFFFF, 0xFFFF, 0, 0, 1},
  };
  static uint32_t frame[800 * 600];
  // Coordinates keep their low 16 bits: 70000 becomes 4464 and -1 becomes 65535. For the wheel the
  // sign alone counts, with 0 as forward: 120, 960 and 0 add one each, giving 3, then -1 and -480
  // take one each, giving 1.
  for (const Step& s : steps) {
    fake_push_event(s.kind, s.value, s.x, s.y);
    screen_update(frame);
    EXPECT_EQ(screen_mouse_x(), s.mouse_x);
    EXPECT_EQ(screen_mouse_y(), s.mouse_y);
    EXPECT_EQ(screen_mouse_left(), s.left);
    EXPECT_EQ(screen_mouse_right(), s.right);
    EXPECT_EQ(screen_wheel(), s.wheel) << "after a wheel event of " << s.value;
  }
  // The first argument is the step and the second the new value, so one backward event gives 100 -
  // 5 = 95.
  screen_set_wheel(5, 100);
  fake_push_event(platform_event_wheel, -120);
  screen_update(frame);
  EXPECT_EQ(screen_wheel(), 95);
}

TEST_F(ScreenTest, EscapeAndCloseDoNothingWhileClosingIsOff) {
  configure_full_screen();
  ASSERT_EQ(open_800x600(), 1);
  // The window procedure is called directly, without the queue, so its own return value can be
  // checked.
  EXPECT_EQ(screen_window_proc({platform_event_key_down, VK_ESCAPE, 0, 0}), 0);
  EXPECT_EQ(screen_window_proc({platform_event_close, 0, 0, 0}), 0);
  EXPECT_EQ(screen_window_proc({platform_event_key_down, 'A', 0, 0}), 0);
  EXPECT_TRUE(fake_log_lines("release_buffers").empty());
  EXPECT_EQ(fake.has_window, 1);
}

TEST_F(ScreenTest, EscapeAndCloseEndTheProcessWhenClosingIsOn) {
  // The threadsafe style runs the test again in a fresh process for each exit check, rather than
  // going on from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int kind : {platform_event_key_down, platform_event_close}) {
    SetUp();
    // screen_allow_close is not called, so this also shows that closing is on by default.
    screen_configure(0, "q", 0, 0);
    ASSERT_EQ(open_800x600(), 1);
    EXPECT_EXIT(screen_window_proc({kind, VK_ESCAPE, 0, 0}), ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(ScreenTest, CloseReleasesEverythingAndSwitchesTheSaverOn) {
  configure_full_screen();
  // The saver is off before the open and yet on after the close: screen_close switches it on and
  // does not return to the earlier value.
  fake.saver_enabled = 0;
  ASSERT_EQ(open_800x600(), 1);
  size_t first = fake.log.size();
  screen_close();
  // The steps undo the open in reverse: buffers, mode, window, display.
  std::vector<std::string> expected = {"release_buffers", "restore_mode", "window_destroy", "display_shutdown",
                                       "screen_saver 1"};
  EXPECT_EQ(log_from(first), expected);
  EXPECT_EQ(fake.saver_enabled, 1);
}

TEST_F(ScreenTest, SaverOperationsSaveAndRestoreTheFlag) {
  // Both values are needed. With 1 alone, a restore that simply switched the saver on would pass.
  for (int before : {0, 1}) {
    fake.saver_enabled = before;
    screen_saver_off();
    EXPECT_EQ(fake.saver_enabled, 0);
    screen_saver_restore();
    EXPECT_EQ(fake.saver_enabled, before);
  }
}

} // namespace
