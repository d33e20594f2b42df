// title_lines.h -- the intro's nine centred lines of title.
#pragma once
#include <string_view>

// Called in every intro frame, after compute_wave_tables.
void draw_intro_lines();
// One line, centred, with its top on row y; characters that the font lacks are left out.
void draw_intro_line(std::string_view s, int y);
// The glyph at offset g of the big font with its top-left pixel at (x, y).
void draw_intro_glyph(int g, int x, int y);
