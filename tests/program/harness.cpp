// harness.cpp -- puts the program back to its start between tests, and feeds it input.
#include "program/harness.h"

#include <algorithm>

#include "app/intro_loop.h"
#include "app/reader_loop.h"
#include "app/set_up.h"
#include "content/menu_and_texts.h"
#include "fake/fake_music.h"
#include "intro/big_font.h"
#include "intro/intro_clock.h"
#include "intro/scroller.h"
#include "reader/buttons.h"
#include "reader/input.h"
#include "reader/module_switcher.h"
#include "reader/page_view.h"
#include "reader/progress_bar.h"
#include "reader/reader_clock.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"
#include "window/screen.h"

// Puts the program's global variables back to their starting values, opens it on the fake display
// and drives it one reader frame at a time. Mouse input is queued as fake events that the next
// frame takes, while keys are set directly in the fake's state table. The last functions read
// results back from screen and from the page view. The reset replaces the whole fake, so a test
// must set up its script after it.
void reset_program() {
  fake_reset();
  fake_cell = 0;
  screen_state = ScreenState();
  current_menu = articles_menu;
  skin = xm_song = status_pos = scroller_pos = sid_tune = 1;
  mouse_x = mouse_y = mouse_button = click_latch = quit_flag = progress_glow = progress_drag = 0;
  anim_clock = status_offset = intro_phase = intro_dt = scroller_x = scroller_pause_until = 0;
}

void open_program() {
  reset_program();
  set_up_tables();
  load_big_font();
  build_backdrops(0, 0, 799, 599, 0, 0);
  start_module(1);
  screen_allow_close(0);
  screen_configure(0, "", 0, 1);
  screen_open("test", 800, 600);
  screen_state.active = 1;
  // Cleared last, so that a test finds only its own calls in the log.
  fake.log.clear();
}

void run_frames(int count) {
  for (int i = 0; i < count; i++) {
    run_reader_frame();
  }
}

void move_to(int x, int y) {
  fake_push_event(platform_event_mouse_move, 0, x, y);
  run_frames(1);
}

void press_at(int x, int y) {
  // Only queued here; the frame that move_to runs takes the press and the move together.
  fake_push_event(platform_event_left_down);
  move_to(x, y);
}

void release() {
  fake_push_event(platform_event_left_up);
  run_frames(1);
}

void click_at(int x, int y) {
  press_at(x, y);
  release();
}

void strike(int vk) { fake.key_states[vk] = 0x8001; }

void paint_screen(uint32_t colour) { std::ranges::fill(screen, colour); }

std::vector<int> box_of_other_pixels(uint32_t colour) {
  std::vector<int> box;
  for (int y = 0; y < screen_height; y++) {
    for (int x = 0; x < screen_width; x++) {
      if (pixel_at(x, y) != colour) {
        // Rows are scanned downwards, so the first hit fixes the top and the current row is the
        // bottom so far; only the columns need min and max.
        box = box.empty() ? std::vector{x, y, x, y} : std::vector{std::min(box[0], x), box[1], std::max(box[2], x), y};
      }
    }
  }
  return box;
}

int page_on_show() {
  for (int slot = 1; slot <= 20; slot++) {
    // A slot matches when its end marker stands on line page_length and up to 30 lines before it
    // equal the view from column 1 on. Of two slots alike in this, the lower wins.
    bool same = page_text[page_length][slot] == "<END>";
    for (int line = 0; same && line < std::min(page_length, 30); line++) {
      same = std::ranges::equal(page_text[line][slot], std::span(&view_char[line][1], page_text[line][slot].size()),
                                [](unsigned char a, unsigned char b) { return a == b; });
    }
    if (same) {
      return slot;
    }
  }
  return 0;
}
