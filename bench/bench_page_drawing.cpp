// bench_page_drawing.cpp -- a full text area: the decoration pass and the text of 33 lines of 80
// characters, with plain lines (opaque cells), fixed-colour bars and rainbow bars among them.
#include <benchmark/benchmark.h>

#include "bench/full_page.h"
#include "reader/glyphs.h"
#include "reader/page_drawing.h"
#include "reader/page_view.h"
#include "window/frame_buffer.h"

namespace {

void bench_text_area(benchmark::State& state, const char* decor) {
  build_shade_table();
  show_full_page(decor);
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
