// content_tables.cpp -- owns the four content tables and fills them from the generated page data.
#include "content/content_tables.h"

#include "content/content_pages.h"

int max_line = 0;
int max_page = 0;

std::string_view page_text[content_max_line + 1][content_max_page + 1];
std::string_view page_colour[content_max_line + 1][content_max_page + 1];
std::string_view page_font[content_max_line + 1][content_max_page + 1];
std::string_view page_decor[content_max_line + 1][content_max_page + 1];

void fill_content_tables() {
  max_line = content_max_line;
  max_page = content_max_page;
  for (int line = 0; line <= content_max_line; line++) {
    for (int slot = 0; slot <= content_max_page; slot++) {
      page_text[line][slot] = {};
      page_colour[line][slot] = {};
      page_font[line][slot] = {};
      page_decor[line][slot] = {};
    }
  }
  for (int p = 0; p < content_source_page_count; p++) {
    const ContentSourcePage& page = content_source_pages[p];
    for (int line = 0; line < page.line_count; line++) {
      page_text[line][page.slot] = page.lines[line].text;
      page_colour[line][page.slot] = page.lines[line].colour;
      page_font[line][page.slot] = page.lines[line].font;
      page_decor[line][page.slot] = page.lines[line].decor;
    }
  }
}
