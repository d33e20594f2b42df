// main.cpp -- the program's entry: one run from the set-up through intro and reader to the shutdown.
#include <cmath>

#include "app/intro_loop.h"
#include "app/reader_loop.h"
#include "app/release_wait.h"
#include "app/set_up.h"
#include "assets/tunes.h"
#include "intro/big_font.h"
#include "intro/flashes.h"
#include "intro/random.h"
#include "intro/scroller.h"
#include "intro/stars.h"
#include "intro/tune_switch.h"
#include "music/module_player.h"
#include "music/tune_player.h"
#include "platform/platform.h"
#include "reader/module_switcher.h"
#include "reader/skins.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

constexpr int exit_no_display = -1;
constexpr int pause_before_intro_ms = 150;
constexpr int pause_before_reader_ms = 10;

static bool open_display() {
  screen_allow_close(0); // the loops poll Escape themselves, and shut down in order
  screen_configure(/*ask=*/0, "THE ORVANTE PREVIEW\rFULL SCREEN?", /*windowed=*/0, /*borderless=*/1);
  return screen_open("CODED BY BRANTLEFOX :-)", screen_width, screen_height) != 0;
}

// The stars are scattered before the seeding, so they start from the same places at every run.
static void lead_into_intro() {
  init_stars();
  platform_sleep(pause_before_intro_ms);
  flash_bands_10();
  flash_bands_10();
  flash_bands_2();
  seed_random(static_cast<uint64_t>(platform_clock()));
  scroller_pause_until = platform_clock();
  sid_tune = static_cast<int>(std::floor(random_fraction() * tune_count)) + 1;
  play_sid_tune(sid_tune);
}

static void lead_into_reader() {
  tune_stop();
  flash_bands_10();
  flash_bands_10();
  flash_bands_2();
  flash_bands_10();
  flash_bands_2();
  flash_bands_2();
  platform_sleep(pause_before_reader_ms);
  start_module(1);
  clear_screen();
  build_backdrops(0, 0, skin_width - 1, skin_height - 1, 0, 0);
}

static void shut_down() {
  module_stop();
  module_free();
  screen_close();
}

int main() {
  set_up_tables();
  if (!open_display()) {
    return exit_no_display;
  }
  platform_hide_pointer();
  load_big_font();
  wait_for_release();

  lead_into_intro();
  run_intro_loop();

  lead_into_reader();
  run_reader_loop();

  shut_down();
  return 0;
}
