// set_up.cpp -- fills the program's tables from the compiled-in data, in the order they depend on each other.
#include "app/set_up.h"

#include "app/reader_loop.h"
#include "assets/data_table.h"
#include "assets/modules.h"
#include "assets/tunes.h"
#include "content/content_tables.h"
#include "content/menu_and_texts.h"
#include "content/page_slots.h"
#include "intro/tune_switch.h"
#include "reader/analyzer.h"
#include "reader/buttons.h"
#include "reader/glyphs.h"
#include "reader/module_switcher.h"
#include "reader/page_view.h"
#include "reader/pointer.h"
#include "reader/skins.h"

// Builds the tables in an order that lets later steps use earlier ones: load_page needs the
// content tables filled. The pointer and the buttons come from one shared number sequence, so
// rewind_data_table must run first.
void set_up_tables() {
  rewind_data_table();
  fill_content_tables();
  load_page(page_editorial);
  init_menu_and_texts();
  for (int tune = 1; tune <= tune_count; tune++) {
    sid_size[tune] = static_cast<int>(sid_image[tune].size());
  }
  load_skin_images();
  build_shade_table();
  // Must come before read_buttons: it takes the 121 pointer values at the front of the sequence.
  read_cursor();
  init_analyzer_colours();
  wheel_now = 0.0;
  wheel_prev = 0.0;
  read_buttons();
  init_analyzer_bars();
  // Songs count from 1; element 0 is not written here.
  for (int song = 1; song <= module_count; song++) {
    xm_size[song] = static_cast<int>(xm_image[song].size());
  }
}
