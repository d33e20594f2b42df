// menu.h -- the center menu: two columns of five rows that open the pages.
#pragma once

// Called in every reader frame after handle_buttons: uses up a fresh press, and acts when it
// hits an entry.
void handle_menu_click();
// Takes the mark off the entry of the page on show.
void clear_item_active();
// Called after draw_buttons: the title, the entries with their boxes and the two rainbow rules.
void draw_menu();
