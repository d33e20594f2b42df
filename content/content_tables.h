// content_tables.h -- the four parallel text tables, indexed by line and page slot.
#pragma once
#include <string_view>

// Fixed bounds of the tables: lines 0..5000, page slots 0..20.
constexpr int content_max_line = 5000;
constexpr int content_max_page = 20;

// Set to 5000 and 20 by fill_content_tables, just before the tables are filled.
extern int max_line;
extern int max_page;

// Element [line][slot]: the line's CP437 text, its 80 colour codes, its 80 font codes and its
// one-digit decoration style. Each points into the compiled-in page data; nothing is copied.
extern std::string_view page_text[content_max_line + 1][content_max_page + 1];
extern std::string_view page_colour[content_max_line + 1][content_max_page + 1];
extern std::string_view page_font[content_max_line + 1][content_max_page + 1];
extern std::string_view page_decor[content_max_line + 1][content_max_page + 1];

// First step of the set-up: empties every element, then writes every page of the issue, each
// from line 0 up to and including its end marker. Tests call it again to undo their fixtures.
void fill_content_tables();
