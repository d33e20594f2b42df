// render_text_area.cpp -- draws the text area of a page at a scroll position on black, as the
// reader does, and writes rows 193 to 569 to a PPM file, for comparing with screenshots.
#include <cstdio>
#include <cstdlib>

#include "content/content_tables.h"
#include "reader/glyphs.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "window/frame_buffer.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_text_area PAGE LINE PIXEL OUT.ppm\n");
    return 2;
  }
  fill_content_tables();
  load_page(std::atoi(argv[1]));
  build_shade_table();
  scroll_line = std::atoi(argv[2]);
  scroll_pixel = std::atoi(argv[3]);
  draw_decorations(scroll_line);
  draw_page_text(scroll_line);
  FILE* file = std::fopen(argv[4], "wb");
  if (file == nullptr) {
    return 1;
  }
  std::fprintf(file, "P6\n800 377\n255\n");
  for (int y = 193; y <= 569; y++) {
    for (int x = 0; x < 800; x++) {
      uint32_t v = screen[y * 800 + x];
      unsigned char rgb[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v)};
      std::fwrite(rgb, 1, 3, file);
    }
  }
  std::fclose(file);
  return 0;
}
