// bench_music.cpp -- CPU time to make one second of sound from each compiled-in module and tune.
#include <benchmark/benchmark.h>

#include <xmp.h>

#include <cstdint>
#include <vector>

#include "assets/modules.h"
#include "assets/tunes.h"
#include "music/sid_machine.h"

// libxmp as the module player drives it: 44,100 Hz 16-bit stereo in blocks of 884 frames.
static void bench_module_second(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  xmp_context ctx = xmp_create_context();
  xmp_load_module_from_memory(ctx, xm_image[n].data(), std::ssize(xm_image[n]));
  xmp_start_player(ctx, 44100, 0);
  static int16_t block[884 * 2];
  for (auto _ : state) {
    for (int b = 0; b < 50; b++) { // 50 blocks = 44,200 frames, about one second
      xmp_play_buffer(ctx, block, sizeof(block), 0);
    }
    benchmark::DoNotOptimize(block[0]);
  }
  xmp_free_context(ctx);
}
BENCHMARK(bench_module_second)->DenseRange(1, module_count)->Unit(benchmark::kMillisecond);

// The machine that the tune player plays on.
static void bench_tune_second(benchmark::State& state) {
  Asset image = sid_image[state.range(0)];
  if (!sid_machine_load(image.data(), static_cast<int>(image.size()), 0)) {
    state.SkipWithError("the tune does not load");
    return;
  }
  std::vector<int16_t> samples(sid_sample_rate);
  for (auto _ : state) {
    sid_machine_render(samples.data(), sid_sample_rate);
  }
  sid_machine_free();
}
BENCHMARK(bench_tune_second)->DenseRange(1, tune_count)->Unit(benchmark::kMillisecond);
