// bench_music.cpp -- CPU time to make one second of sound from each compiled-in module and tune.
#include <benchmark/benchmark.h>

#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/resid.h>
#include <sidplayfp/sidplayfp.h>
#include <xmp.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/modules.h"
#include "assets/tunes.h"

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

// libsidplayfp as the tune player drives it: reSID with fast sampling, 44,100 Hz mono, PAL,
// the speed field cleared; one second as 25 calls of 1,764 samples.
static void bench_tune_second(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  if (static_cast<int>(sid_image[n].size()) == 0) {
    state.SkipWithError("tune not available");
    return;
  }
  std::vector<uint8_t> image(sid_image[n].data(), sid_image[n].data() + static_cast<int>(sid_image[n].size()));
  std::memset(image.data() + 0x12, 0, 4);
  sidplayfp engine;
  ReSIDBuilder builder("bench");
  builder.create(1);
  SidConfig config = engine.config();
  config.frequency = 44100;
  config.playback = SidConfig::MONO;
  config.samplingMethod = SidConfig::INTERPOLATE;
  config.fastSampling = true;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.powerOnDelay = 0;
  config.sidEmulation = &builder;
  engine.config(config);
  SidTune tune(image.data(), static_cast<uint_least32_t>(image.size()));
  tune.selectSong(1);
  engine.load(&tune);
  static int16_t buffer[1764];
  for (auto _ : state) {
    for (int b = 0; b < 25; b++) {
      engine.play(buffer, 1764);
    }
    benchmark::DoNotOptimize(buffer[0]);
  }
}
BENCHMARK(bench_tune_second)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);
