// tune_sound.h -- a tune rendered without any player, and how far a captured sound lies from it.
#pragma once
#include "assets/asset.h"
#include "fake/fake_platform.h"
#include "music/sid_machine.h"
#include "music/tune_player.h"
#include "unit/sound_capture.h"

// The library dithers its output at random; a wrong song, buffer or rate differs by thousands.
constexpr int dither_tolerance = 16;

// There is one machine: no tune may be playing meanwhile.
inline std::vector<int16_t> render_song(Asset image, int song_index, size_t count) {
  std::vector<int16_t> samples(count);
  if (sid_machine_load(image.data(), static_cast<int>(image.size()), song_index)) {
    sid_machine_render(samples.data(), static_cast<int>(count));
  } else {
    ADD_FAILURE() << "the tune does not load";
  }
  sid_machine_free();
  return samples;
}

// The samples from the first one that cannot be dither.
inline std::span<const int16_t> from_first_note(std::span<const int16_t> samples) {
  return {std::ranges::find_if(samples, [](int16_t sample) { return std::abs(sample) > 1000; }), samples.end()};
}

// The largest difference between two sounds, from the first note of each to the end of the shorter.
inline int largest_difference(std::span<const int16_t> a, std::span<const int16_t> b) {
  a = from_first_note(a);
  b = from_first_note(b);
  size_t count = std::min(a.size(), b.size());
  EXPECT_GT(count, sid_sample_rate / 2u) << "too little sound to compare";
  int largest = 0;
  for (size_t i = 0; i < count; i++) {
    largest = std::max(largest, std::abs(a[i] - b[i]));
  }
  return largest;
}

// Starts with an empty log of error boxes and leaves no tune playing.
class TuneEnvironment : public SoundEnvironment {
protected:
  void SetUp() override {
    SoundEnvironment::SetUp();
    fake_reset();
  }
  void TearDown() override {
    tune_stop();
    SoundEnvironment::TearDown();
  }
};
