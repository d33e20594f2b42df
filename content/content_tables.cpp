// content_tables.cpp -- owns the four content tables and fills them from the compiled-in pages.
#include "content/content_tables.h"

#include <charconv>

#include "assets/pages.h"

// Cuts the compiled-in page records into fields and files them by line and slot. The tables
// receive views into the records, so no text is copied.
int max_line = 0;
int max_page = 0;

ContentTable page_text;
ContentTable page_colour;
ContentTable page_font;
ContentTable page_decor;

static std::string_view take_field(std::string_view& records) {
  std::string_view field = records.substr(0, records.find('\n'));
  // The extra 1 steps over the newline, so every field needs one, the last included: "11\n0\n"
  // yields "11" and leaves "0\n".
  records.remove_prefix(field.size() + 1);
  return field;
}

static int take_number(std::string_view& records) {
  std::string_view field = take_field(records);
  // Stays 0 if the field does not start with a number.
  int number = 0;
  std::from_chars(field.data(), field.data() + field.size(), number);
  return number;
}

void fill_content_tables() {
  max_line = content_max_line;
  max_page = content_max_page;
  std::string_view records(reinterpret_cast<const char*>(page_records.data()), page_records.size());
  while (!records.empty()) {
    // The six calls must follow the field order of a record, as each consumes its field.
    int slot = take_number(records);
    int line = take_number(records);
    page_text[line][slot] = take_field(records);
    page_colour[line][slot] = take_field(records);
    page_font[line][slot] = take_field(records);
    page_decor[line][slot] = take_field(records);
  }
}
