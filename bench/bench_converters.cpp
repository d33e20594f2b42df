// bench_converters.cpp -- a whole 800x600 frame through each row converter, beside memcpy and SDL_ConvertPixels.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "window/frame_buffer.h"
#include "window/row_converters.h"

namespace {

// Times three ways of bringing one 800x600 frame to a display format: the program's row converter,
// a plain memcpy and SDL's conversion. Each row of bench_formats ties a converter to its pixel
// size and to SDL's name for the same layout, and an index into that table selects the format. The
// three read the same random frame and report their rate in source bytes, so their figures for one
// format compare directly.
struct BenchFormat {
  RowConverter converter;
  int bytes_per_pixel;
  uint32_t sdl_format; // the same destination layout in SDL's names
};

// The index is the benchmark's argument.
const BenchFormat bench_formats[] = {
    {convert_row_copy, 4, SDL_PIXELFORMAT_ARGB8888}, {convert_row_swap32, 4, SDL_PIXELFORMAT_XBGR8888},
    {convert_row_24, 3, SDL_PIXELFORMAT_BGR24},      {convert_row_swap24, 3, SDL_PIXELFORMAT_RGB24},
    {convert_row_565, 2, SDL_PIXELFORMAT_RGB565},    {convert_row_swap565, 2, SDL_PIXELFORMAT_BGR565},
    {convert_row_555, 2, SDL_PIXELFORMAT_RGB555},    {convert_row_swap555, 2, SDL_PIXELFORMAT_BGR555},
};

constexpr int frame_pixels = screen_width * screen_height;

// Built on the first call and then shared, so the cost of filling it stays outside the timed
// loops.
const std::vector<uint32_t>& bench_frame() {
  static const std::vector<uint32_t> frame = [] {
    std::vector<uint32_t> words(frame_pixels);
    // The fixed seed gives the same pixels at every run.
    std::mt19937 rng(1);
    for (uint32_t& word : words) {
      // Clears the top byte, which leaves a 0x00RRGGBB word.
      word = static_cast<uint32_t>(rng()) & 0x00FFFFFF;
    }
    return words;
  }();
  return frame;
}

// One present's worth of rows, as screen_update runs them.
void bench_convert(benchmark::State& state, int index) {
  const BenchFormat& format = bench_formats[index];
  const std::vector<uint32_t>& frame = bench_frame();
  const int pitch = screen_width * format.bytes_per_pixel;
  std::vector<uint8_t> display(static_cast<size_t>(pitch) * screen_height);
  for (auto _ : state) {
    for (int row = 0; row < screen_height; row++) {
      // The source advances in words and the display in bytes: with a 24-bit format, row 1 reads
      // from word 800 and writes from byte 2400.
      format.converter(frame.data() + row * screen_width, display.data() + row * pitch, screen_width);
    }
    // These two calls make the compiler treat the written pixels as used; without them it could
    // drop the work.
    benchmark::DoNotOptimize(display.data());
    benchmark::ClobberMemory();
  }
  // Counts four source bytes per pixel whatever the format, 1,920,000 per frame, so equal rates
  // mean equal frame times.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * frame_pixels * 4);
}

// The floor: one memcpy of the frame's destination bytes (the whole 32-bit frame for the copy).
void bench_memcpy(benchmark::State& state, int index) {
  const BenchFormat& format = bench_formats[index];
  const std::vector<uint32_t>& frame = bench_frame();
  // For a 16-bit format this is 480,000 * 2 = 960,000 bytes, half of the source frame.
  const size_t bytes = static_cast<size_t>(frame_pixels) * format.bytes_per_pixel;
  std::vector<uint8_t> display(bytes);
  for (auto _ : state) {
    std::memcpy(display.data(), frame.data(), bytes);
    benchmark::DoNotOptimize(display.data());
    benchmark::ClobberMemory();
  }
  // Source bytes again and not the bytes copied, to keep the rate on the scale of bench_convert.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * frame_pixels * 4);
}

// SDL's own conversion between the same pair of formats.
void bench_sdl(benchmark::State& state, int index) {
  const BenchFormat& format = bench_formats[index];
  const std::vector<uint32_t>& frame = bench_frame();
  const int pitch = screen_width * format.bytes_per_pixel;
  std::vector<uint8_t> display(static_cast<size_t>(pitch) * screen_height);
  for (auto _ : state) {
    if (SDL_ConvertPixels(screen_width, screen_height, SDL_PIXELFORMAT_XRGB8888, frame.data(), screen_width * 4,
                          format.sdl_format, display.data(), pitch) != 0) {
      // SkipWithError only marks the run as failed; the break is what leaves the loop.
      state.SkipWithError(SDL_GetError());
      break;
    }
    benchmark::DoNotOptimize(display.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * frame_pixels * 4);
}

} // namespace

// Registers the three benchmarks under one case name. The last line has no semicolon because the
// place of use supplies it.
#define BENCH_FORMAT(name, index)                                                                                      \
  BENCHMARK_CAPTURE(bench_convert, name, index)->Unit(benchmark::kMillisecond);                                        \
  BENCHMARK_CAPTURE(bench_memcpy, name, index)->Unit(benchmark::kMillisecond);                                         \
  BENCHMARK_CAPTURE(bench_sdl, name, index)->Unit(benchmark::kMillisecond)

// The index must match the format's position in bench_formats; the name is only a label.
BENCH_FORMAT(copy, 0);
BENCH_FORMAT(swap32, 1);
BENCH_FORMAT(rgb24, 2);
BENCH_FORMAT(swap24, 3);
BENCH_FORMAT(rgb565, 4);
BENCH_FORMAT(swap565, 5);
BENCH_FORMAT(rgb555, 6);
BENCH_FORMAT(swap555, 7);
