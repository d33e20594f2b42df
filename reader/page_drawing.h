// page_drawing.h -- the 33 visible lines of the page on show: decoration bars, then the text.
#pragma once
#include <string_view>

constexpr int text_top = 175;             // top row of visible line 0 at scroll_pixel 0
constexpr int text_bottom[] = {569, 570}; // last row of the text area, by skin
constexpr int decor_rainbow = 8;

// The reader frame and every wipe step call these two in this order, with scroll_line as top.
void draw_decorations(int top);
void draw_page_text(int top);

// A three-row bar centred on row y from column x: styles 1 to 7 one colour pair, style 8 the
// moving rainbow (one column wider), anything else nothing. Also used by the center menu.
void draw_decor_bar(int y, int x, int width, int style);

// The style number a decoration text stands for: the number it starts with after blanks,
// rounded half to even, 0 when it starts with none.
int decor_style(std::string_view decor);
