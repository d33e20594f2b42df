// input.cpp -- polls the mouse and the paging keys once per reader frame.
#include "reader/input.h"

#include <algorithm>

#include "platform/platform.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

int mouse_x, mouse_y;
int mouse_button;
int click_latch;

static void poll_mouse() {
  if (screen_mouse_left() == 0) {
    click_latch = 0;
  }
  // The whole pointer has to stay inside the frame: its drawing does not clip.
  mouse_x = std::clamp(screen_mouse_x(), 1, screen_width - cursor_w);
  mouse_y = std::clamp(screen_mouse_y(), 1, screen_height - cursor_h);
  mouse_button = screen_mouse_left();
}

static void poll_paging_keys() {
  if (key_struck(VK_PRIOR)) {
    scroll_to(scroll_line - visible_lines);
  }
  if (key_struck(VK_NEXT)) {
    scroll_to(scroll_line + visible_lines);
  }
  if (key_struck(VK_END)) {
    scroll_to(last_scroll_line());
  }
  if (key_struck(VK_HOME)) {
    scroll_to(0);
  }
}

void poll_input() {
  poll_mouse();
  poll_paging_keys();
}

bool fresh_press() { return mouse_button != 0 && click_latch != 1; }

bool mouse_inside(int x, int y, int w, int h) {
  return mouse_x > x && mouse_x < x + w && mouse_y > y && mouse_y < y + h;
}
