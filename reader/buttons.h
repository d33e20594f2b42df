// buttons.h -- the ten buttons of the reader's header, and the two skin keys.
#pragma once

enum Button {
  // The page group: a click on one releases the others.
  button_quit = 1,
  button_charts,
  button_articles,
  button_rules,
  button_help,
  // A toggle of its own.
  button_mute,
  // The music group: exactly one is pressed at any time.
  button_music1,
  button_music2,
  button_music3,
  button_music4,
};
constexpr int button_count = button_music4;

// One value per button; element 0 is unused.
using ButtonValues = int[button_count + 1];

extern ButtonValues btn_x, btn_y, btn_w, btn_h;     // the rectangle on Grunge
extern ButtonValues btn_x2, btn_y2, btn_w2, btn_h2; // the rectangle on Carbon
extern ButtonValues btn_state;                      // 1 pressed, 0 released
extern ButtonValues btn_glow;                       // alpha of the hover glow, 0 to 125

// Set by QUIT; ends the reader loop at the next frame.
extern int quit_flag;

// Called once by the set-up, after read_cursor: rectangles and first states from the data table.
void read_buttons();
// Called in every reader frame before handle_menu_click: F1, F2 and a fresh press on a button.
void handle_buttons();
// Called right after copy_backdrop: the overlay of each pressed or glowing button.
void draw_buttons();
