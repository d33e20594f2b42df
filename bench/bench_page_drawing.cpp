// bench_page_drawing.cpp -- a full text area: the decoration pass and the text of 33 lines of 80
// characters, with plain lines (opaque cells), fixed-colour bars and rainbow bars among them.
#include <benchmark/benchmark.h>

#include <cstring>

#include "reader/glyphs.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "window/frame_buffer.h"

namespace {

// decor: the decoration text every fourth line gets; the others are plain.
void fill_view(const char* decor) {
  for (int line = 0; line < 40; line++) {
    for (int c = 1; c <= 80; c++) {
      view_char[line][c] = static_cast<uint8_t>(33 + (line * 3 + c * 7) % 94);
      view_colour[line][c] = static_cast<uint8_t>(1 + (c + line) % 30);
      view_font[line][c] = static_cast<uint8_t>(1 + (line & 1));
    }
    view_decor[line] = (line % 4 == 0) ? decor : "0";
  }
  page_length = 1400;
  scroll_line = 0;
  scroll_pixel = 6;
}

void bench_text_area(benchmark::State& state, const char* decor) {
  build_shade_table();
  fill_view(decor);
  for (auto _ : state) {
    draw_decorations(scroll_line);
    draw_page_text(scroll_line);
    benchmark::ClobberMemory();
  }
}

void BM_TextAreaPlain(benchmark::State& state) { bench_text_area(state, "0"); }
void BM_TextAreaWithBars(benchmark::State& state) { bench_text_area(state, "3"); }
void BM_TextAreaWithRainbows(benchmark::State& state) { bench_text_area(state, "8"); }

BENCHMARK(BM_TextAreaPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaWithBars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaWithRainbows)->Unit(benchmark::kMicrosecond);

} // namespace
