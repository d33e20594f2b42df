// menu_and_texts.h -- the center menu's model and every text of the program that is not a page.
#pragma once
#include <string>
#include <string_view>

#include "assets/modules.h"
#include "content/content_tables.h"

constexpr int charts_menu = 1;
constexpr int articles_menu = 2;

extern int current_menu; // the menu on show; the reader opens with the articles
extern std::string_view menu_title;
// By page slot: the entry's label, 1 when its page is turned on, 1 when it is marked as on show.
extern std::string_view menu_item[content_max_page + 1];
extern int item_enabled[content_max_page + 1];
extern int item_active[content_max_page + 2];

// What the status scroll says while module 1 to 4 is chosen.
extern std::string song_status[module_count + 1];

// The intro's scroller; it stands still for a while at every pause_marker.
constexpr char pause_marker = 'a';
extern std::string scroller;

// The intro's title lines 1 to 9, top to bottom.
constexpr int intro_line_count = 9;
extern std::string_view intro_line[intro_line_count + 1];

// Called once by the set-up, after the editorial was loaded: fills all of the above but current_menu.
void init_menu_and_texts();
