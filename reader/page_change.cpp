// page_change.cpp -- the two wipes around the loading of a page.
#include "reader/page_change.h"

#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "reader/reader_frame.h"
#include "reader/skins.h"
#include "window/screen.h"

constexpr int wipe_left = 20, wipe_right = 767, wipe_top = 192;
constexpr int wipe_span = wipe_right - wipe_left;
constexpr int wipe_stride = 10; // columns per step

// Stripes grow from both edges on alternate columns, so the area is black once they have crossed.
static void show_wipe_step(int reach) {
  begin_reader_frame();
  draw_reader_frame();
  for (int y = wipe_top; y <= for_skin(text_bottom); y++) {
    uint32_t* row = &screen[y * screen_width];
    for (int i = 0; i <= reach; i += 2) {
      row[wipe_left + i] = 0;
      row[wipe_right - i] = 0;
    }
  }
  screen_update(screen);
  end_reader_frame();
}

void wipe_page_out() {
  for (int reach = 0; reach < wipe_span; reach += wipe_stride) {
    show_wipe_step(reach);
  }
}

void wipe_page_in() {
  for (int reach = wipe_span; reach > 0; reach -= wipe_stride) {
    show_wipe_step(reach);
  }
}

void change_page(int page) {
  wipe_page_out();
  load_page(page);
  wipe_page_in();
}
