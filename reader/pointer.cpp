// pointer.cpp -- builds and draws the mouse pointer.
#include "reader/pointer.h"

#include <iterator>

#include "assets/data_table.h"
#include "window/frame_buffer.h"

uint32_t cursor_normal[cursor_w * cursor_h], cursor_hover[cursor_w * cursor_h];
uint8_t cursor_look = look_normal;

struct PointerColours {
  uint32_t normal, hover;
};

// By image value.
static constexpr PointerColours pointer_colours[] = {
    {0, 0},               // transparent
    {0x111133, 0x221100}, // outline
    {0x8888AA, 0xDDBB77}, // body
    {0xCCCCEE, 0xFFEEAA}, // light edge
    {0x555577, 0x995522}, // shaded edge
};

// The tip must lie before this column and this row.
constexpr int tip_limit_x = 792;
constexpr int tip_limit_y = 592;

void read_cursor() {
  for (int i = 0; i < cursor_w * cursor_h; i++) {
    size_t value = read_data_table();
    const PointerColours& colours = pointer_colours[value < std::size(pointer_colours) ? value : 0];
    cursor_normal[i] = colours.normal;
    cursor_hover[i] = colours.hover;
  }
}

void draw_cursor(int x, int y) {
  if (x <= 0 || x >= tip_limit_x || y <= 0 || y >= tip_limit_y) {
    return;
  }
  const uint32_t* image = cursor_look == look_normal ? cursor_normal : cursor_hover;
  for (int row = 0; row < cursor_h; row++) {
    for (int column = 0; column < cursor_w; column++) {
      if (uint32_t colour = image[row * cursor_w + column]) {
        screen[(y + row) * screen_width + x + column] = colour;
      }
    }
  }
}
