// reader_loop.cpp -- one reader frame after another, in a fixed order.
#include "app/reader_loop.h"

#include <cmath>

#include "platform/platform.h"
#include "reader/buttons.h"
#include "reader/input.h"
#include "reader/menu.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "reader/progress_bar.h"
#include "reader/reader_clock.h"
#include "reader/reader_frame.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

double wheel_now;
double wheel_prev;

// The Down arrow first, then the Up arrow with what Down left.
static void scroll_by_arrow_keys() {
  if (platform_key_state(VK_DOWN) != 0 && scroll_line < last_scroll_line()) {
    scroll_pixel -= arrow_step;
    if (scroll_pixel <= 0) {
      scroll_line++;
      scroll_pixel += line_pitch;
    }
  }
  if (platform_key_state(VK_UP) != 0 && scroll_line > 0) {
    scroll_pixel += arrow_step;
    if (scroll_pixel >= line_pitch - 1) {
      scroll_line--;
      scroll_pixel -= line_pitch;
    }
  }
}

// All notches since the previous frame at once; towards the user is down the page.
static void scroll_by_wheel() {
  wheel_prev = wheel_now;
  wheel_now = screen_wheel();
  scroll_to(scroll_line + std::lrint((wheel_prev - wheel_now) * wheel_factor));
}

void run_reader_frame() {
  begin_reader_frame();
  scroll_by_arrow_keys();
  scroll_by_wheel();
  handle_buttons();
  handle_menu_click();
  draw_reader_frame();
  if (page_length < visible_lines) {
    scroll_pixel = short_page_offset;
  } else {
    draw_progress_bar();
    drag_progress_bar();
  }
  draw_cursor(mouse_x, mouse_y);
  screen_update(screen);
  poll_input();
  end_reader_frame();
}

void run_reader_loop() {
  while (!key_struck(VK_ESCAPE) && quit_flag == 0) {
    run_reader_frame();
  }
}
