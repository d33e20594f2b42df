// page_view.h -- the page on show parsed into cells, and the scroll state of the text area.
#pragma once
#include <cstdint>
#include <string_view>

#include "content/content_tables.h"

constexpr int visible_lines = 33; // text lines shown at once
constexpr int line_pitch = 12;    // pixels per text line
constexpr int view_columns = 80;  // columns 1..80 hold text; column 0 stays empty

// Cell [line][column] of the page on show. view_char holds the CP437 byte, 0 for an empty cell
// (code 0 draws nothing either); view_colour the colour variant 1..31; view_font the font code
// 0..9 (1 bold, 2 regular, any other value leaves the cell undrawn). Row 5000 stays empty.
extern uint8_t view_char[content_max_line + 1][view_columns + 1];
extern uint8_t view_colour[content_max_line + 1][view_columns + 1];
extern uint8_t view_font[content_max_line + 1][view_columns + 1];
// The decoration-style text of each line, as written in the content ("0" for a plain line;
// empty on the end marker's row and on rows of lines the content leaves empty).
extern std::string_view view_decor[content_max_line + 1];

// Scroll state: the first visible line, the pixel offset of the text block (0..12) and the line
// of the page's end marker (4999 when it has none).
extern int scroll_line;
extern int scroll_pixel;
extern int page_length;

// Called by the set-up for the editorial and on every page change (menu entry, RULES, HELP): parses
// lines 0..4999 of content slot `page` (0..20, not checked) into the view, sets page_length and
// puts the scroll position back to the top.
void load_page(int page);

// The greatest scroll_line of the page on show; 0 when all of it fits into the text area.
int last_scroll_line();
// Sets scroll_line to the given line, or as near to it as the page allows.
void scroll_to(int line);
