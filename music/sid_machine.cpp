// sid_machine.cpp -- a PAL C64 on libsidplayfp, whose play routine runs once per video frame.
#include "music/sid_machine.h"

#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/resid.h>
#include <sidplayfp/sidplayfp.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "music/psid_header.h"

// reSID's fast sampling folds the waveforms' overtones back as grit. The mean of four samples is nearly as clean as
// its own resampling, in a fifth of the time.
constexpr int oversampling = 4;
constexpr int settling_samples = sid_sample_rate * 85 / 1000;
// Brings the tunes up to the loudness of the modules.
constexpr int output_gain = 3;

// Made once and kept: in libsidplayfp 2.4 only a process's first reSID chip has its 8580 filter fully initialised,
// and later ones distort or mute the filtered voices. Plain pointers, so that an exit while a tune plays destroys
// nothing under the audio thread.
static ReSIDBuilder* chips;
static sidplayfp* engine;
static SidTune* tune;

static int header_word(const uint8_t* image, int offset) { return image[offset] << 8 | image[offset + 1]; }

// Whether this is a PSID file with songs, a play routine and data; the library checks the rest.
static bool has_play_routine(const uint8_t* image, int length) {
  return length > psid_header_size + psid_load_address_size && std::memcmp(image, "PSID", 4) == 0 &&
         header_word(image, psid_play) != 0 && header_word(image, psid_songs) != 0;
}

static bool read_tune(const uint8_t* image, int length, int song_index) {
  std::vector<uint8_t> copy(image, image + length);
  std::fill_n(&copy[psid_speed], 4, 0); // no CIA timing: the play routine runs at the frame rate
  tune = new SidTune(copy.data(), length);
  if (!tune->getStatus()) {
    return false;
  }
  tune->selectSong((song_index & 0xFF) + 1);
  return true;
}

// PAL whatever the file asks for, and the later sound chip, whose filter the tunes are written for.
static bool set_up_engine() {
  if (engine == nullptr) {
    engine = new sidplayfp;
    chips = new ReSIDBuilder("orvante");
    chips->create(1);
  }
  SidConfig config = engine->config();
  config.frequency = sid_sample_rate * oversampling;
  config.playback = SidConfig::MONO;
  config.samplingMethod = SidConfig::INTERPOLATE;
  config.fastSampling = true;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.defaultSidModel = SidConfig::MOS8580;
  config.powerOnDelay = 0;
  config.sidEmulation = chips;
  return chips->getStatus() && engine->config(config) && engine->fastForward(100 * oversampling);
}

// Runs the machine unheard for about 0.1 s, while the step that the chip's output takes at a reset dies away.
// Our tunes wait for longer than that before their first note.
static void settle() {
  engine->play(nullptr, 0); // drops what the last tune left in the chip's buffer, and takes some 20 ms
  int16_t unheard[settling_samples];
  sid_machine_render(unheard, settling_samples);
}

int sid_machine_load(const uint8_t* image, int length, int song_index) {
  sid_machine_free();
  if (!has_play_routine(image, length)) {
    return 0;
  }
  if (!set_up_engine() || !read_tune(image, length, song_index) || !engine->load(tune)) {
    sid_machine_free();
    return 0;
  }
  settle();
  return 1;
}

void sid_machine_render(int16_t* samples, int count) {
  int made = static_cast<int>(engine->play(samples, count));
  for (int i = 0; i < made; i++) {
    samples[i] = static_cast<int16_t>(std::clamp(samples[i] * output_gain, INT16_MIN, INT16_MAX));
  }
  std::fill(samples + made, samples + count, 0);
}

void sid_machine_free() {
  if (tune != nullptr) {
    engine->load(nullptr);
    delete tune;
    tune = nullptr;
  }
}
