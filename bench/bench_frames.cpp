// bench_frames.cpp -- a whole reader frame and a whole intro frame, without the present. The counter
// "memcpys" gives each as a multiple of the time that copying one frame takes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "app/intro_loop.h"
#include "app/set_up.h"
#include "bench/full_page.h"
#include "content/menu_and_texts.h"
#include "intro/big_font.h"
#include "intro/intro_clock.h"
#include "intro/raster_bars.h"
#include "intro/stars.h"
#include "reader/pointer.h"
#include "reader/progress_bar.h"
#include "reader/reader_clock.h"
#include "reader/reader_frame.h"
#include "reader/skins.h"

static void copy_frame() { std::memcpy(screen, skin1_backdrop, sizeof screen); }

static void reader_frame() {
  anim_clock += 4;
  draw_reader_frame();
  draw_progress_bar();
  drag_progress_bar();
  draw_cursor(400, 300);
}

static void intro_frame() {
  intro_phase += 0.8;
  draw_intro_frame();
  clear_intro_frame();
}

// Several in a row, so that the copy is timed with the caches as warm as it can have them.
static double seconds_for_a_batch(void (*work)()) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; i++) {
    work();
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 20;
}

static void BM_Frame(benchmark::State& state, void (*frame)()) {
  set_up_tables();
  build_backdrops(0, 0, skin_width - 1, skin_height - 1, 0, 0);
  show_full_page("8");
  load_big_font();
  init_stars();
  scroller = "THEQUICKBROWNFOXJUMPSOVERTHELAZYDOG";
  double frames = 0, copies = 0;
  for (auto _ : state) {
    double seconds = seconds_for_a_batch(frame);
    state.SetIterationTime(seconds);
    frames += seconds;
    copies += seconds_for_a_batch(copy_frame);
  }
  state.counters["memcpys"] = frames / copies;
}
BENCHMARK_CAPTURE(BM_Frame, reader, reader_frame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, intro, intro_frame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
