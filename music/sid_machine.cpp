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
// The chip powers up with a step in its output, which takes this long to die away. Our tunes wait for longer.
constexpr int settling_samples = sid_sample_rate / 10;
// Brings the tunes up to the loudness of the modules.
constexpr int output_gain = 3;

// In this order, the engine goes before the sound chip and the tune that it uses.
struct SidMachine {
  SidTune tune{nullptr};
  ReSIDBuilder chips{"orvante"};
  sidplayfp engine;
};

// A plain pointer: an exit while a tune plays must not destroy the machine under the audio thread.
static SidMachine* machine;

static int header_word(const uint8_t* image, int offset) { return image[offset] << 8 | image[offset + 1]; }

// Whether this is a PSID file with songs, a play routine and data; the library checks the rest.
static bool has_play_routine(const uint8_t* image, int length) {
  return length > psid_header_size + psid_load_address_size && std::memcmp(image, "PSID", 4) == 0 &&
         header_word(image, psid_play) != 0 && header_word(image, psid_songs) != 0;
}

static bool read_tune(const uint8_t* image, int length, int song_index) {
  std::vector<uint8_t> copy(image, image + length);
  std::fill_n(&copy[psid_speed], 4, 0); // no CIA timing: the play routine runs at the frame rate
  machine->tune.read(copy.data(), length);
  if (!machine->tune.getStatus()) {
    return false;
  }
  machine->tune.selectSong((song_index & 0xFF) + 1);
  return true;
}

// PAL whatever the file asks for, and the later sound chip, whose filter the tunes are written for.
static bool set_up_engine() {
  machine->chips.create(1);
  SidConfig config = machine->engine.config();
  config.frequency = sid_sample_rate * oversampling;
  config.playback = SidConfig::MONO;
  config.samplingMethod = SidConfig::INTERPOLATE;
  config.fastSampling = true;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.defaultSidModel = SidConfig::MOS8580;
  config.powerOnDelay = 0;
  config.sidEmulation = &machine->chips;
  return machine->chips.getStatus() && machine->engine.config(config) &&
         machine->engine.fastForward(100 * oversampling);
}

int sid_machine_load(const uint8_t* image, int length, int song_index) {
  sid_machine_free();
  if (!has_play_routine(image, length)) {
    return 0;
  }
  machine = new SidMachine; // a reloaded one would keep the charge of its output filter
  if (!read_tune(image, length, song_index) || !set_up_engine() || !machine->engine.load(&machine->tune)) {
    sid_machine_free();
    return 0;
  }
  int16_t unheard[settling_samples];
  sid_machine_render(unheard, settling_samples);
  return 1;
}

void sid_machine_render(int16_t* samples, int count) {
  int made = static_cast<int>(machine->engine.play(samples, count));
  for (int i = 0; i < made; i++) {
    samples[i] = static_cast<int16_t>(std::clamp(samples[i] * output_gain, INT16_MIN, INT16_MAX));
  }
  std::fill(samples + made, samples + count, 0);
}

void sid_machine_free() {
  delete machine;
  machine = nullptr;
}
