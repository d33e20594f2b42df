// frame_buffer.cpp -- owns the frame buffer and fills whole rows of it.
#include "window/frame_buffer.h"

#include <algorithm>

alignas(64) FrameBuffer screen;

void fill_rows(int top, int count, uint32_t colour) {
  std::fill_n(&screen[top * screen_width], count * screen_width, colour);
}

void clear_screen() { std::ranges::fill(screen, 0); }
