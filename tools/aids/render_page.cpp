// render_page.cpp -- writes a whole page, as the reader draws it, to one tall PPM picture for proof-reading.
#include <algorithm>
#include <string>

#include "content/content_tables.h"
#include "reader/glyphs.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "tools/common/tool_io.h"
#include "window/frame_buffer.h"

// The RGB rows of one page line, drawn far enough down to clear the text area's top edge.
static std::string line_pixels(int line) {
  std::ranges::fill(screen, 0);
  scroll_pixel = 2 * line_pitch;
  draw_decorations(line);
  draw_page_text(line);
  const uint32_t* top = &screen[(text_top + scroll_pixel) * screen_width];
  std::string rgb;
  for (int i = 0; i < line_pitch * screen_width; i++) {
    for (int shift : {16, 8, 0}) {
      rgb += static_cast<char>(top[i] >> shift);
    }
  }
  return rgb;
}

int main(int argc, char** argv) {
  int slot = argc == 3 ? tool_parse_int(argv[1]).value_or(0) : 0;
  fill_content_tables();
  if (slot < 1 || slot > max_page || page_decor[0][slot].empty()) {
    tool_usage("render_page SLOT OUT.ppm (a slot that holds a page)");
  }
  build_shade_table();
  load_page(slot);
  std::string picture =
      "P6 " + std::to_string(screen_width) + " " + std::to_string(page_length * line_pitch) + " 255\n";
  for (int line = 0; line < page_length; line++) {
    picture += line_pixels(line);
  }
  tool_write_file(argv[2], picture);
}
