// main.cpp -- the program's entry: the set-up in its fixed order, the reader, the shutdown.
#include "app/reader_loop.h"
#include "app/release_wait.h"
#include "assets/modules.h"
#include "assets/tunes.h"
#include "content/content_tables.h"
#include "intro/tune_switch.h"
#include "music/module_player.h"
#include "platform/platform.h"
#include "reader/analyzer.h"
#include "reader/glyphs.h"
#include "reader/module_switcher.h"
#include "reader/page_view.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

static const char* const window_title = "CODED BY BRANTLEFOX :-)";
static const char* const fullscreen_question = "THE ORVANTE PREVIEW\rFULL SCREEN?";

int main() {
  fill_content_tables();
  load_page(11);
  for (int n = 1; n <= 12; n++) {
    sid_size[n] = static_cast<int>(sid_image[n].size());
  }
  build_shade_table();
  init_analyzer_colours();
  wheel_now = 0.0;
  wheel_prev = 0.0;
  init_analyzer_bars();
  for (int m = 1; m <= 4; m++) {
    xm_size[m] = static_cast<int>(xm_image[m].size());
  }

  screen_allow_close(0);
  screen_configure(0, fullscreen_question, 0, 1);
  if (!screen_open(window_title, screen_width, screen_height)) {
    return -1;
  }
  platform_hide_pointer();
  wait_for_release();

  start_module(1);
  for (uint32_t& pixel : screen) {
    pixel = 0;
  }
  run_reader_loop();

  module_stop();
  module_free();
  screen_close();
  return 0;
}
