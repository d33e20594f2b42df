// scroller.h -- the intro's sine scroller and its reflection.
#pragma once
#include <string_view>

extern int scroller_pos;            // the first character in the window, counted from 1
extern double scroller_x;           // the column at which it is drawn, -32 to 0
extern double scroller_pause_until; // the text stands still until the clock has passed this

// Called in every intro frame, after compute_wave_tables: moves the text on and draws it.
void run_scroller();
// A text along the wave from column x; characters that the font lacks are left out.
void draw_scroller_text(std::string_view s, int x);
// The glyph at offset g of the big font, and its reflection, from column x.
void draw_scroller_glyph(int g, int x);
