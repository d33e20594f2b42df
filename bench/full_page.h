// full_page.h -- the most that the text area can be asked to draw: no blank in any cell.
#pragma once
#include "reader/page_view.h"

// decor: the decoration text every fourth line gets; the others are plain.
inline void show_full_page(const char* decor) {
  for (int line = 0; line < 40; line++) {
    for (int c = 1; c <= 80; c++) {
      view_char[line][c] = static_cast<uint8_t>(33 + (line * 3 + c * 7) % 94);
      view_colour[line][c] = static_cast<uint8_t>(1 + (c + line) % 30);
      view_font[line][c] = static_cast<uint8_t>(1 + (line & 1));
    }
    view_decor[line] = (line % 4 == 0) ? decor : "0";
  }
  page_length = 1400;
  scroll_line = 0;
  scroll_pixel = 6;
}
