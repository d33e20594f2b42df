// buttons.cpp -- what the buttons do and how they light up; their plates and captions are part of the skins.
#include "reader/buttons.h"

#include <algorithm>

#include "assets/data_table.h"
#include "content/menu_and_texts.h"
#include "content/page_slots.h"
#include "music/module_player.h"
#include "platform/platform.h"
#include "reader/input.h"
#include "reader/menu.h"
#include "reader/module_switcher.h"
#include "reader/page_change.h"
#include "reader/pointer.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"

// Loads the ten buttons' rectangles and first states, turns presses on them into actions and lays
// a tinted overlay on each. handle_buttons tests the mouse snapshot against the current skin's
// rectangles, and click_button passes a hit to the handler of the button's group. The handlers
// leave the outcome in btn_state, which draw_buttons reads, while btn_glow carries each hover glow
// from frame to frame.
ButtonValues btn_x, btn_y, btn_w, btn_h;
ButtonValues btn_x2, btn_y2, btn_w2, btn_h2;
ButtonValues btn_state;
ButtonValues btn_glow;
int quit_flag;

struct ButtonRect {
  int x, y, w, h;
};

struct ButtonLook {
  int pressed_alpha;
  Tint pressed, glow;
};

static constexpr ButtonLook button_looks[] = {
    {125, {125, 70, 20}, {30, 50, 125}},
    {95, {100, 150, 250}, {50, 100, 250}},
};

constexpr int glow_rise = 10;
constexpr int glow_fall = 3;
// With the mouse resting on a released button the glow gains 7 a frame: from 0 it goes 10, 17, 24
// and reaches 125 in the 18th frame. Once the mouse leaves, 125 takes 42 frames to fade.
constexpr int glow_max = 125;

void read_buttons() {
  for (int button = 1; button <= button_count; button++) {
    // The nesting follows the table's order, six values per button and then four per button in a
    // second pass; reordering either list would put values in the wrong arrays.
    for (int* values : {btn_x, btn_y, btn_w, btn_h, btn_state, btn_glow}) {
      values[button] = read_data_table();
    }
  }
  for (int button = 1; button <= button_count; button++) {
    for (int* values : {btn_x2, btn_y2, btn_w2, btn_h2}) {
      values[button] = read_data_table();
    }
  }
}

static ButtonRect button_rect(int button) {
  if (skin == skin_grunge) {
    return {btn_x[button], btn_y[button], btn_w[button], btn_h[button]};
  }
  return {btn_x2[button], btn_y2[button], btn_w2[button], btn_h2[button]};
}

static bool mouse_on_button(int button) {
  auto [x, y, w, h] = button_rect(button);
  return mouse_inside(x, y, w, h);
}

static void press_alone(int button, int group_first, int group_last) {
  for (int other = group_first; other <= group_last; other++) {
    btn_state[other] = other == button;
  }
}

static void click_page_button(int button) {
  press_alone(button, button_quit, button_help);
  switch (button) {
  case button_quit:
    quit_flag = 1;
    break;
  case button_charts:
    current_menu = charts_menu;
    break;
  case button_articles:
    current_menu = articles_menu;
    break;
  case button_rules:
  case button_help:
    change_page(button == button_rules ? page_rules : page_help);
    clear_item_active();
    break;
  }
}

static void click_mute() {
  if (btn_state[button_mute] == 0) {
    module_stop();
  } else {
    module_play();
  }
  btn_state[button_mute] = !btn_state[button_mute];
}

static void click_music_button(int button) {
  press_alone(button, button_music1, button_music4);
  // start_module plays at once, so MUTE must not stay pressed.
  btn_state[button_mute] = 0;
  status_pos = 1;
  // button_music3 is 9, so 9 - 7 + 1 selects module 3.
  xm_song = button - button_music1 + 1;
  start_module(xm_song);
}

static void click_button(int button) {
  // Taken before the action, because a page change draws its wipe frames inside this call. It also
  // makes fresh_press fail for the remaining buttons and for the menu.
  click_latch = 1;
  if (button == button_mute) {
    click_mute();
  } else if (button >= button_music1) {
    click_music_button(button);
  } else {
    click_page_button(button);
  }
}

void handle_buttons() {
  if (key_struck(VK_F1)) {
    skin = skin_grunge;
  }
  if (key_struck(VK_F2)) {
    skin = skin_carbon;
  }
  for (int button = 1; button <= button_count; button++) {
    // A pressed button ignores clicks, except MUTE, which needs them to be released.
    bool takes_clicks = btn_state[button] == 0 || button == button_mute;
    if (fresh_press() && takes_clicks && mouse_on_button(button)) {
      click_button(button);
    }
  }
  // The button of the menu on show is always down, also beside RULES or HELP.
  btn_state[current_menu == charts_menu ? button_charts : button_articles] = 1;
}

void draw_buttons() {
  const ButtonLook& look = for_skin(button_looks);
  cursor_look = look_normal;
  for (int button = 1; button <= button_count; button++) {
    auto [x, y, w, h] = button_rect(button);
    int& glow = btn_glow[button];
    // Falls before the state test, so a button's glow also fades while it is pressed.
    glow = std::max(glow - glow_fall, 0);
    if (btn_state[button] == 1) {
      blend_rect(x, y, w, h, look.pressed_alpha, look.pressed);
      continue;
    }
    blend_rect(x, y, w, h, glow, look.glow);
    if (mouse_on_button(button)) {
      cursor_look = look_hover;
      if (click_latch == 0) {
        glow = std::min(glow + glow_rise, glow_max);
      }
    }
  }
}
