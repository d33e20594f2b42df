// content_pages.h -- the compiled-in page data that make_content generates from content/pages/.
#pragma once
#include <string_view>

// One line as the tool wrote it: colour and font hold 80 codes, decor one digit.
struct ContentSourceLine {
  std::string_view text;
  std::string_view colour;
  std::string_view font;
  std::string_view decor;
};

// One page: its slot and its lines, the last of them the end marker.
struct ContentSourcePage {
  int slot;
  const ContentSourceLine* lines;
  int line_count;
};

// Defined in the generated content_pages.cpp, pages in ascending slot order.
extern const ContentSourcePage content_source_pages[];
extern const int content_source_page_count;
