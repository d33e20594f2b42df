// reader_loop.cpp -- one reader frame after another, in a fixed order.
#include "app/reader_loop.h"

#include <cmath>

#include "platform/platform.h"
#include "reader/analyzer.h"
#include "reader/buttons.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

double wheel_now = 0.0;
double wheel_prev = 0.0;

// The Down arrow first, then the Up arrow with what Down left; each moves the text 6 pixels.
static void scroll_by_arrow_keys() {
  if (platform_key_state(VK_DOWN) != 0 && scroll_line < page_length - visible_lines) {
    scroll_pixel -= arrow_step;
    if (scroll_pixel <= 0) {
      scroll_line++;
      if (scroll_line >= page_length - visible_lines) {
        scroll_line = page_length - visible_lines;
      }
      scroll_pixel += line_pitch;
    }
  }
  if (platform_key_state(VK_UP) != 0 && scroll_line > 0) {
    scroll_pixel += arrow_step;
    if (scroll_pixel >= 11) {
      scroll_line--;
      if (scroll_line < 0) {
        scroll_line = 0;
      }
      scroll_pixel -= line_pitch;
    }
  }
}

// All wheel messages since the previous frame at once, 4 lines each, up to the page's limits.
static void scroll_by_wheel() {
  wheel_prev = wheel_now;
  wheel_now = static_cast<double>(screen_wheel());
  if (wheel_now < wheel_prev && scroll_line < page_length - visible_lines) {
    scroll_line += static_cast<int>(std::floor((wheel_prev - wheel_now) * wheel_factor));
    if (scroll_line >= page_length - visible_lines) {
      scroll_line = page_length - visible_lines;
    }
  }
  if (wheel_now > wheel_prev && scroll_line > 0) {
    scroll_line -= static_cast<int>(std::floor((wheel_now - wheel_prev) * wheel_factor));
    if (scroll_line < 0) {
      scroll_line = 0;
    }
  }
}

// The text area on black until the skins' backdrops are drawn behind it.
static void clear_frame() {
  for (uint32_t& pixel : screen) {
    pixel = 0;
  }
}

int run_reader_frame() {
  if (platform_key_state(VK_ESCAPE) == 0x8001 || quit_flag != 0) {
    return 0;
  }
  frame_start = platform_clock();
  scroll_by_arrow_keys();
  scroll_by_wheel();
  clear_frame();
  draw_decorations(scroll_line);
  draw_page_text(scroll_line);
  if (btn_state[6] == 0) {
    run_analyzer();
  }
  if (page_length <= visible_lines - 1) {
    scroll_pixel = short_page_offset;
  }
  screen_update(screen);
  platform_sleep(1);
  anim_clock += (platform_clock() - frame_start) * anim_rate;
  return 1;
}

void run_reader_loop() {
  while (run_reader_frame()) {
  }
}
