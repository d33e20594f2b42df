// bench_page_loader.cpp -- load_page of a page as long as the longest (1,400 lines).
#include <benchmark/benchmark.h>

#include <string>

#include "content/content_tables.h"
#include "reader/page_view.h"

// Times load_page on a made-up page of 1,400 lines and on the editorial. The long page is written
// straight into the content tables, after fill_content_tables has run, and closed by an end
// marker.
static void bench_load_long_page(benchmark::State& state) {
  constexpr int slot = 18; // empty in the issue, free for the fixture
  constexpr int lines = 1400;
  fill_content_tables();
  // The tables hold views, so these strings are static: the entries of the slot still point at
  // them after the function returns.
  static const std::string text = " 07-14 - Lanterns of Ozmir v1.02 Update incl. all language packs        : 12.5";
  static const std::string colours = std::string(40, '1') + std::string(40, 'M');
  static const std::string fonts(80, '1');
  for (int line = 0; line < lines; line++) {
    page_text[line][slot] = text;
    page_colour[line][slot] = colours;
    page_font[line][slot] = fonts;
    page_decor[line][slot] = line % 60 == 0 ? "8" : "0";
  }
  // The marker takes element 1400, just after the last text line, 1399.
  page_text[lines][slot] = "<END>";
  page_colour[lines][slot] = fonts;
  page_font[lines][slot] = fonts;
  page_decor[lines][slot] = "0";
  for (auto _ : state) {
    load_page(slot);
    benchmark::DoNotOptimize(view_char[lines - 1][80]);
    benchmark::ClobberMemory();
  }
  fill_content_tables();
}
BENCHMARK(bench_load_long_page)->Unit(benchmark::kMicrosecond);

// The editorial, the page loaded at start.
static void bench_load_editorial(benchmark::State& state) {
  fill_content_tables();
  for (auto _ : state) {
    load_page(11);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(bench_load_editorial)->Unit(benchmark::kMicrosecond);
