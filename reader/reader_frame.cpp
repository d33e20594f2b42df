// reader_frame.cpp -- the order in which the reader's picture is drawn.
#include "reader/reader_frame.h"

#include "reader/analyzer.h"
#include "reader/buttons.h"
#include "reader/menu.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"

void draw_reader_frame() {
  copy_backdrop();
  draw_buttons();
  draw_menu();
  draw_decorations(scroll_line);
  draw_page_text(scroll_line);
  if (btn_state[button_mute] == 0) {
    run_analyzer();
  }
  draw_status_scroll();
}
