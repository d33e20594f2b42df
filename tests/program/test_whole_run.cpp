// test_whole_run.cpp -- the release wait, the intro loop and the order of a run from start to end.
#include <algorithm>
#include <set>

#include "app/intro_loop.h"
#include "app/release_wait.h"
#include "intro/intro_clock.h"
#include "intro/scroller.h"
#include "intro/stars.h"
#include "program/harness.h"
#include "reader/skins.h"
#include "window/screen.h"

// Runs the outer loops, and at last the whole program, against the fake platform. Each present
// calls fake.on_pump, where a test moves the clock, changes the keys and notes what is on the
// screen; without an Escape or a button press from there or from the event queue, the intro and
// reader loops would not end. The fakes and the scene notes write to one log, so their order tells
// the order of the run. The WholeRun tests call reset_program themselves and leave the opening to
// program_main.
int program_main(); // main, under the name that the test build gives it

using ReleaseWait = ProgramTest;
using IntroLoop = ProgramTest;

// Runs the intro loop for so many frames, then leaves it by Escape.
static void run_intro_frames(int count, double frame_seconds = 0) {
  fake.on_pump = [&] {
    fake.clock += frame_seconds;
    if (--count == 0) {
      strike(VK_ESCAPE);
    }
  };
  run_intro_loop();
  // The lambda refers to this call's own parameters, so it must not stay installed after the
  // return.
  fake.on_pump = nullptr;
}

TEST_F(ReleaseWait, ShowsBlackUntilBothEscapeAndTheButtonAreUp) {
  // Frames that Escape is held, frames that the button is held, frames shown.
  const int cases[][3] = {{0, 0, 1}, {3, 0, 4}, {0, 3, 4}, {2, 5, 6}};
  // One black frame is shown even if nothing is held; otherwise it is the longer hold plus one, as
  // 5 + 1 = 6 in the last case.
  for (const auto& c : cases) {
    fake.flips = 0;
    auto hold = [&](int frames_shown) {
      fake.key_states[VK_ESCAPE] = frames_shown < c[0] ? 0x8000 : 0;
      screen_state.button_left = frames_shown < c[1];
    };
    hold(0);
    fake.on_pump = [&] { hold(fake.flips + 1); };
    paint_screen(0xFFFFFF);
    wait_for_release();
    EXPECT_EQ(fake.flips, c[2]);
    EXPECT_EQ(std::ranges::count(fake.shown, 0u), 480000);
  }
}

TEST_F(IntroLoop, FunctionKeysStartTheirTuneUnlessItPlays) {
  struct Step {
    std::vector<int> keys;
    uint16_t state;
    Lines started;
  } steps[] = {{{1}, 0x8001, {}},
               {{12, 3}, 0x8001, {"music tune_start 3", "music tune_start 12"}},
               {{12}, 0x8001, {}},
               {{5}, 0x8000, {}},
               {{1}, 0x8001, {"music tune_start 1"}}};
  for (const Step& step : steps) {
    fake.log.clear();
    for (int key : step.keys) {
      // 111 + key is the virtual key code, with F1 at 112. The steps build on each other: F12 does
      // nothing in the third because the second left tune 12 playing, and F1 starts again in the
      // last. Two keys in one frame are taken in ascending order.
      fake.key_states[111 + key] = step.state;
    }
    run_intro_frames(2);
    EXPECT_EQ(fake_log_lines("music tune_start"), step.started);
  }
}

TEST_F(IntroLoop, EndsOnANewEscapeOrOnTheButton) {
  // A press left over from before the loop, followed by a held key: neither may end the intro,
  // which therefore shows its three frames.
  fake.key_states[VK_ESCAPE] = 0x0001;
  fake.key_states_after_read[VK_ESCAPE] = 0x8000;
  run_intro_frames(3);
  EXPECT_EQ(fake.flips, 3);

  fake_push_event(platform_event_left_down);
  run_intro_frames(10);
  EXPECT_EQ(fake.flips, 4);
}

TEST_F(IntroLoop, MovesByTheClock) {
  run_intro_frames(10, 0.015);
  // Each frame lasts 15 ms from the pump plus 1 ms of sleep, which makes a step of 4, below the
  // scroller's limit of 5.
  EXPECT_NEAR(intro_dt, 0.016 * 250, 1e-9);
  EXPECT_NEAR(intro_phase, 0.16 * 50, 1e-9);
  EXPECT_NEAR(scroller_x, -9 * 4 + 32, 1e-9) << "the first frame has no step yet";
  EXPECT_EQ(fake.shown[800], 0x96u) << "later frames stand on the background";
}

TEST_F(IntroLoop, RecoversFromAFrameOfTenMinutes) {
  init_stars();
  // 600 seconds at 250 units each is a step of about 150000, far beyond the width of the stars'
  // field.
  run_intro_frames(1, 600);
  run_intro_frames(400, 0.015);
  EXPECT_LE(std::ranges::max(star_x), 800);
  // That makes 1601 pixels. 50 characters take 1600, and since one is passed only beyond 32
  // pixels, the last pixel is what brings the position to 51.
  EXPECT_EQ(scroller_pos, 51) << "5 pixels for the long frame, then 399 times 4";
}

// Which part of the run the picture in screen belongs to.
static std::string scene() {
  // The order of the tests matters: a black picture has rows of a single colour too and would
  // otherwise be reported as bands.
  if (std::ranges::count(screen, 0u) == 480000) {
    return "black";
  }
  // The first ten rows are enough, as the reader leaves them showing its backdrop.
  if (std::equal(screen, screen + 8000, skin1_backdrop)) {
    return "reader";
  }
  for (int y = 0; y < 600; y++) {
    if (std::count(&screen[y * 800], &screen[y * 800] + 800, screen[y * 800]) != 800) {
      return "intro";
    }
  }
  // The first pixel unlike the top left one starts the second band, so its row is the band height.
  // A picture in one colour other than black would give 600.
  auto second_band = std::ranges::find_if(screen, [](uint32_t pixel) { return pixel != screen[0]; });
  return "bands of " + std::to_string((second_band - screen) / 800);
}

TEST(WholeRun, GoesFromFlashesThroughIntroAndReaderToTheShutdown) {
  reset_program();
  fake.clock = 1000;
  fake.on_pump = [] {
    std::string shown = scene();
    fake.log.push_back("scene " + shown);
    fake.clock += 0.5; // one frame to a flash
    if (shown == "intro" || shown == "reader") {
      strike(VK_ESCAPE);
    }
  };
  EXPECT_EQ(program_main(), 0);

  Lines story = fake.log;
  // The short sleeps pace the frames, and their number is of no interest here; the longer ones
  // stay in the story.
  std::erase(story, "sleep 1");
  Lines expected = {"display_init",
                    "window 800x600 windowed 0 borderless 1",
                    "take_display 1",
                    "set_mode 32",
                    "flip_chain 2",
                    "pixel_format",
                    "screen_saver 0",
                    "hide_pointer",
                    "scene black",
                    "sleep 150",
                    "scene bands of 10",
                    "scene bands of 10",
                    "scene bands of 2",
                    "music tune_stop",
                    "music tune_start " + std::to_string(sid_tune),
                    "music tune_resume",
                    "scene intro",
                    "music tune_stop",
                    "scene bands of 10",
                    "scene bands of 10",
                    "scene bands of 2",
                    "scene bands of 10",
                    "scene bands of 2",
                    "scene bands of 2",
                    "sleep 10",
                    "music module_stop",
                    "music module_free",
                    "music module_load 1",
                    "music module_play",
                    "scene reader",
                    "music module_stop",
                    "music module_free",
                    "release_buffers",
                    "restore_mode",
                    "window_destroy",
                    "display_shutdown",
                    "screen_saver 1"};
  EXPECT_EQ(story, expected);
  EXPECT_EQ(fake.window_title, "CODED BY BRANTLEFOX :-)");
}

TEST(WholeRun, TheSecondOfTheClockChoosesTheFirstTune) {
  auto first_tune = [](double clock) {
    reset_program();
    fake.clock = clock;
    fake.on_pump = [] {
      fake.clock += 0.5;
      strike(VK_ESCAPE);
    };
    program_main();
    return sid_tune;
  };
  std::set<int> tunes;
  for (int second = 0; second < 100; second++) {
    tunes.insert(first_tune(second));
  }
  EXPECT_EQ(tunes, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // The fraction of the second plays no part in the choice.
  EXPECT_EQ(first_tune(7.0), first_tune(7.5));
}

TEST(WholeRun, WithoutADisplayNothingIsShownOrPlayed) {
  reset_program();
  fake.refuse_display = 1;
  EXPECT_EQ(program_main(), -1);
  // The run stops at the refusal, so no window, sound or shutdown call may follow in the log.
  EXPECT_EQ(fake.log, Lines{"display_init"});
}
