// content_tables.h -- the four parallel text tables, indexed by line and page slot.
#pragma once
#include <string_view>

// Fixed bounds of the tables: lines 0..5000, page slots 0..20.
constexpr int content_max_line = 5000;
constexpr int content_max_page = 20;

// Set to 5000 and 20 by fill_content_tables, just before the tables are filled.
extern int max_line;
extern int max_page;

// Element [line][slot] points into the compiled-in pages; it is empty where a page has no such line.
using ContentTable = std::string_view[content_max_line + 1][content_max_page + 1];

extern ContentTable page_text;   // the line's CP437 text
extern ContentTable page_colour; // its 80 colour codes
extern ContentTable page_font;   // its 80 font codes
extern ContentTable page_decor;  // its one-digit decoration style

// First step of the set-up: writes every page, from line 0 up to and including its end marker.
void fill_content_tables();
