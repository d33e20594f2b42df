// menu.cpp -- draws the center menu and handles clicks on it.
#include "reader/menu.h"

#include <algorithm>
#include <cmath>

#include "content/menu_and_texts.h"
#include "content/page_slots.h"
#include "reader/buttons.h"
#include "reader/glyphs.h"
#include "reader/input.h"
#include "reader/page_change.h"
#include "reader/page_drawing.h"
#include "reader/panel.h"
#include "reader/pointer.h"
#include "reader/skins.h"

// Draws a two-column menu of nine page entries and a tenth that leads to the other menu, and acts
// on clicks there. The entry number gives the place on the panel for both drawing and hit-testing,
// and for the first nine it also picks the page. item_enabled and item_active are indexed by page,
// not by entry, and decide which entries show a label, take clicks or carry the active tint.
constexpr int menu_rows = 5;
constexpr int page_entries = 2 * menu_rows - 1; // down the left column, then down the right one
constexpr int switch_entry = page_entries;      // the last place leads to the other menu

struct Menu {
  int pages[page_entries];
  std::string_view switch_label;
};

static constexpr Menu charts = {{page_monthly_chart, page_monthly_overview, page_group_of_the_month, page_release_stats,
                                 page_yearly_chart, page_yearly_overview, page_group_of_the_year, page_alltime_chart,
                                 page_alltime_overview},
                                "> Articles Menu"};
static constexpr Menu articles = {{page_editorial, page_credits, page_letters, page_music, page_interview_call,
                                   page_naming_rules, page_interview, page_rules_status, page_spare_article},
                                  "> Charts Menu"};

constexpr int title_centre = 404, title_y = 42;
constexpr int column_x[] = {148, 402};
constexpr int first_row_y = 60, row_pitch = 12;
constexpr int box_w = 245, box_h = 10;
constexpr int click_shift = 2;        // clicks are taken this far left of the box that lights up
constexpr int switch_click_reach = 4; // the switch entry takes clicks this far into the row above
constexpr int rule_x = 144, rule_w = 507;
constexpr int rule_y[] = {57, 122};

constexpr int idle_alpha = 60, hover_alpha = 125, active_alpha = 90;
constexpr Tint idle_tint = {100, 100, 100}, hover_tint = {100, 100, 132}, active_tint = {200, 100, 100};

static const Menu& menu_on_show() { return current_menu == charts_menu ? charts : articles; }
static int entry_x(int entry) { return column_x[entry / menu_rows]; }
// Entry 7 is in column 7 / 5 = 1 and row 7 % 5 = 2, so it starts at x 402 and y 60 + 2 * 12 = 84.
static int entry_y(int entry) { return first_row_y + entry % menu_rows * row_pitch; }

static bool entry_clicked(int entry) {
  int reach = entry == switch_entry ? switch_click_reach : 0;
  // The edges do not count: entry 0 takes x 147 to 390 and y 61 to 71.
  return mouse_inside(entry_x(entry) - click_shift, entry_y(entry) - reach, box_w, row_pitch + reach);
}

void clear_item_active() { std::ranges::fill(item_active, 0); }

static void open_from_menu(int page) {
  // The mark and the two buttons change before change_page, which returns only after both wipes,
  // so the frames drawn meanwhile already have the new state.
  clear_item_active();
  item_active[page] = 1;
  btn_state[button_rules] = 0;
  btn_state[button_help] = 0;
  change_page(page);
}

// handle_buttons presses the new menu's button in the next frame.
static void switch_menu() {
  // Both are released because handle_buttons only presses the button of the menu on show and does
  // not release the other one.
  btn_state[button_charts] = 0;
  btn_state[button_articles] = 0;
  current_menu = current_menu == charts_menu ? articles_menu : charts_menu;
}

void handle_menu_click() {
  if (!fresh_press()) {
    return;
  }
  // Used up even when no entry is hit, so a press held while the mouse moves onto an entry does
  // not open it. The buttons must therefore be handled first.
  click_latch = 1;
  for (int entry = 0; entry < page_entries; entry++) {
    int page = menu_on_show().pages[entry];
    if (entry_clicked(entry) && item_enabled[page] == 1 && item_active[page] == 0) {
      open_from_menu(page);
    }
  }
  if (entry_clicked(switch_entry)) {
    switch_menu();
  }
}

static void draw_row_box(int entry) {
  int x = entry_x(entry), y = entry_y(entry) + 1;
  // No row lights up while a used press is still held. The cursor is only ever switched to hover
  // here; draw_buttons has reset it earlier in the frame.
  if (click_latch == 0 && mouse_inside(x, y, box_w, box_h)) {
    cursor_look = look_hover;
    blend_rect(x, y, box_w, box_h, hover_alpha, hover_tint);
  } else {
    blend_rect(x, y, box_w, box_h, idle_alpha, idle_tint);
  }
}

// The boxes lie over the label and tint it.
static void draw_page_entry(int entry, int page) {
  if (item_enabled[page] == 1) {
    draw_panel_text(menu_item[page], entry_x(entry), entry_y(entry), font_bold, colour_grey);
  }
  draw_row_box(entry);
  // Blended on top of the row box and starting one row higher.
  if (item_active[page] == 1) {
    blend_rect(entry_x(entry), entry_y(entry), box_w, box_h, active_alpha, active_tint);
  }
}

void draw_menu() {
  // A 12-character title is 108 pixels wide and starts at 404 - 54 = 350. An odd length leaves a
  // half pixel, which lrint settles towards the even column.
  int title_x = std::lrint(title_centre - menu_title.size() * glyph_w / 2.0);
  draw_panel_text(menu_title, title_x, title_y, font_bold, colour_sky_blue);

  const Menu& menu = menu_on_show();
  for (int entry = 0; entry < page_entries; entry++) {
    draw_page_entry(entry, menu.pages[entry]);
  }
  draw_panel_text(menu.switch_label, entry_x(switch_entry), entry_y(switch_entry), font_bold, colour_white);
  draw_row_box(switch_entry);

  for (int y : rule_y) {
    draw_decor_bar(y, rule_x, rule_w, decor_rainbow);
  }
}
