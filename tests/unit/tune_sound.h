// tune_sound.h -- a tune rendered without any player, and how far a captured sound lies from it.
#pragma once
#include <climits>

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

// The largest difference between what was heard and a rendering. A capture begins at its first sample that is not 0,
// which the dither decides: so it may lack any part of the silence before the first note, but no more.
inline int largest_difference(std::span<const int16_t> heard, std::span<const int16_t> rendered) {
  int best = INT_MAX;
  for (size_t skipped = 0; skipped < rendered.size() / 2; skipped++) {
    size_t count = std::min(heard.size(), rendered.size() - skipped);
    int largest = 0;
    for (size_t i = 0; i < count && largest < best; i++) {
      largest = std::max(largest, std::abs(heard[i] - rendered[skipped + i]));
    }
    best = std::min(best, largest);
    if (std::abs(rendered[skipped]) > dither_tolerance) {
      break;
    }
  }
  return best;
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
