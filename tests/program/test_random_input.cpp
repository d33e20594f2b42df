// test_random_input.cpp -- a restless user at the real loops. The drawing routines do not clip, so
// under the sanitizers this is the search for a wrong index.
#include <algorithm>
#include <random>
#include <set>

#include "app/intro_loop.h"
#include "app/reader_loop.h"
#include "content/menu_and_texts.h"
#include "fake/fake_music.h"
#include "intro/stars.h"
#include "program/harness.h"
#include "reader/buttons.h"
#include "reader/page_view.h"
#include "reader/skins.h"

using RandomInput = ProgramTest;

static std::mt19937 dice;

static int roll(int low, int high) { return low + static_cast<int>(dice() % (high - low + 1)); }
static bool one_in(int chances) { return roll(1, chances) == 1; }

static void move_mouse() {
  // Left, top, right, bottom: the menu, the buttons on either side, the progress bar, anywhere, far outside.
  const int areas[][4] = {{140, 55, 655, 125},  {0, 62, 135, 155}, {660, 35, 799, 155},
                          {770, 185, 799, 599}, {0, 0, 799, 599},  {0, 0, 65535, 65535}};
  const int* area = areas[roll(0, 5)];
  int x = roll(area[0], area[2]);
  fake_push_event(platform_event_mouse_move, 0, x, roll(area[1], area[3]));
}

// One frame's worth of everything but Escape and the left button.
static void fidget() {
  fake.log.clear();
  fake.clock += one_in(500) ? 300 : roll(0, 40) / 1000.0;
  fake_cell = roll(0, 255);
  fake_push_event(platform_event_activate, one_in(10));
  if (one_in(3)) {
    move_mouse();
  }
  for (int turns = one_in(5) ? roll(1, 12) : 0; turns > 0; turns--) {
    fake_push_event(platform_event_wheel, roll(-2, 1));
  }
  for (int key : {VK_UP, VK_DOWN}) {
    if (one_in(10)) {
      fake.key_states[key] = fake.key_states_after_read[key] = one_in(2) ? 0x8000 : 0;
    }
  }
  for (int key : {VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_F1, VK_F2, roll(VK_F1, VK_F12)}) {
    fake.key_states[key] = one_in(12) ? 0x8001 : 0;
  }
}

static void expect_a_sound_reader() {
  EXPECT_TRUE(scroll_line >= 0 && scroll_line <= std::max(page_length - 33, 0)) << scroll_line << " of " << page_length;
  EXPECT_TRUE(scroll_pixel >= 0 && scroll_pixel <= 12) << scroll_pixel;
  EXPECT_EQ(std::count(&btn_state[7], std::end(btn_state), 1), 1);
  EXPECT_LE(std::ranges::count(item_active, 1), 1);
}

TEST_F(RandomInput, HarmsNeitherIntroNorReader) {
  dice.seed(44);
  init_stars();
  int frames = 0;
  fake.on_pump = [&] {
    fidget();
    if (++frames == 2500) {
      fake_push_event(platform_event_left_down);
    }
  };
  run_intro_loop();

  std::set<std::pair<int, int>> seen; // page and skin
  fake.on_pump = [&] {
    expect_a_sound_reader();
    fidget();
    if (one_in(8)) {
      fake_push_event(one_in(2) ? platform_event_left_down : platform_event_left_up);
    }
    seen.insert({page_on_show(), skin});
    if (seen.size() == 17 * 2 || ++frames > 200000 || HasFailure()) {
      strike(VK_ESCAPE);
    }
  };
  while (seen.size() < 17 * 2 && frames <= 200000 && !HasFailure()) {
    quit_flag = 0; // a click on QUIT is no reason to stop looking
    run_reader_loop();
  }
  for (int page = 1; page <= 17; page++) {
    EXPECT_TRUE(seen.contains({page, 1}) && seen.contains({page, 2})) << "page " << page;
  }
}
