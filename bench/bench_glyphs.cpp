// bench_glyphs.cpp -- the cost of drawing a full text area of glyphs, as the page drawing does.
#include <benchmark/benchmark.h>

#include <string>

#include "reader/glyphs.h"

namespace {

// 33 lines of 81 cells, one character each, clipped or opaque as the page drawing picks.
void bench_text_area(benchmark::State& state, bool opaque) {
  build_shade_table();
  std::string cells[81];
  for (int c = 0; c < 81; c++) {
    cells[c] = std::string(1, static_cast<char>(33 + (c * 7) % 94));
  }
  for (auto _ : state) {
    for (int i = 0; i < 33; i++) {
      int y = 180 + 12 * i;
      for (int c = 0; c < 81; c++) {
        if (opaque) {
          draw_char_opaque(cells[c], 23 + 9 * c, y, 1 + (i & 1), 1 + c % 30);
        } else {
          draw_char_clipped(cells[c], 23 + 9 * c, y, 0, 800, 193, 569, 1 + (i & 1), 1 + c % 30);
        }
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 33 * 81);
}

void BM_TextAreaClipped(benchmark::State& state) { bench_text_area(state, false); }
void BM_TextAreaOpaque(benchmark::State& state) { bench_text_area(state, true); }

BENCHMARK(BM_TextAreaClipped);
BENCHMARK(BM_TextAreaOpaque);

} // namespace
