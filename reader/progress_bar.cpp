// progress_bar.cpp -- draws the thumb and lets the mouse drag it.
#include "reader/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "reader/input.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "reader/skins.h"

int progress_glow;
int progress_drag;

struct ProgressLook {
  int thumb_x, thumb_w;
  Tint body, glow;
  int grip_x; // left edge of the box in which the mouse takes hold
};

static constexpr ProgressLook progress_looks[] = {
    {779, 8, {100, 150, 250}, {100, 125, 200}, 775},
    {783, 9, {50, 150, 250}, {100, 150, 250}, 780},
};

constexpr int thumb_top = 195, thumb_travel = 361, thumb_h = 19, thumb_alpha = 80;
constexpr int grip_top = 200, grip_w = 16, grip_h = 361;
constexpr int drag_travel = 352; // pointer rows from the first line to just past the last
constexpr int glow_step = 5, glow_max = 125;

// value * numerator / denominator to the nearest integer. The ratio is a double and the product
// is wider, so a ratio a hair above its true value tips an exact half upwards.
static int scaled(int value, int numerator, int denominator) {
  double ratio = static_cast<long double>(numerator) / denominator;
  return std::lrint(static_cast<long double>(ratio) * value);
}

void draw_progress_bar() {
  if (last_scroll_line() == 0) {
    return;
  }
  const ProgressLook& look = for_skin(progress_looks);
  int y = thumb_top + scaled(scroll_line, thumb_travel, last_scroll_line());
  blend_rect(look.thumb_x, y, look.thumb_w, thumb_h, thumb_alpha, look.body);
  blend_rect(look.thumb_x, y, look.thumb_w, thumb_h, progress_glow, look.glow);
}

void drag_progress_bar() {
  if (mouse_button == 0) {
    progress_drag = 0;
  }
  if (progress_drag == 0 && !mouse_inside(for_skin(progress_looks).grip_x, grip_top, grip_w, grip_h)) {
    progress_glow = std::max(progress_glow - glow_step, 0);
    return;
  }
  cursor_look = mouse_button == 0 ? look_hover : look_normal;
  if (mouse_button != 0) {
    progress_drag = 1;
    scroll_to(scaled(mouse_y - grip_top, last_scroll_line() + 1, drag_travel));
  }
  progress_glow = std::min(progress_glow + glow_step, glow_max);
}
