// sid_machine.cpp -- a PAL C64 on libsidplayfp, whose play routine runs once per video frame.
#include "music/sid_machine.h"

#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/resid.h>
#include <sidplayfp/sidplayfp.h>

#include <algorithm>
#include <cstring>

static constexpr int tune_max_image = 0x7C + 2 + 65536;

static sidplayfp* tune_engine;
static ReSIDBuilder* tune_builder;
static SidTune* tune_loaded;
static uint8_t tune_image[tune_max_image]; // the private copy with the speed cleared

static uint32_t read_be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

// 1 for a PSID file that this player can drive by calling its play routine.
static int tune_image_usable(const unsigned char* image, int length) {
  if (image == nullptr || length < 0x76 + 2 || length > tune_max_image) {
    return 0;
  }
  if (std::memcmp(image, "PSID", 4) != 0) {
    return 0; // RSID and anything else
  }
  uint32_t version = read_be16(image + 4);
  uint32_t data_offset = read_be16(image + 6);
  if (version < 1 || version > 4 || (data_offset != 0x76 && data_offset != 0x7C)) {
    return 0;
  }
  if (static_cast<uint32_t>(length) < data_offset + 2 || read_be16(image + 12) == 0 || read_be16(image + 14) == 0) {
    return 0; // no data, no play address or no songs
  }
  return 1;
}

// Makes a new machine: reSID with fast sampling (about a third of the CPU time of reSIDfp),
// 44,100 Hz mono, a PAL machine whatever the file asks for. A new sound chip each time, since
// reloading keeps the output filter's charge of the previous tune.
static int tune_make_engine() {
  tune_engine = new sidplayfp;
  tune_builder = new ReSIDBuilder("orvante");
  tune_builder->create(1);
  if (!tune_builder->getStatus()) {
    return 0;
  }
  SidConfig config = tune_engine->config();
  config.frequency = sid_sample_rate;
  config.playback = SidConfig::MONO;
  config.samplingMethod = SidConfig::INTERPOLATE;
  config.fastSampling = true;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.powerOnDelay = 0;
  config.sidEmulation = tune_builder;
  return tune_engine->config(config) ? 1 : 0;
}

int sid_machine_load(const uint8_t* image, int length, int song_index) {
  sid_machine_free();
  if (!tune_image_usable(image, length) || !tune_make_engine()) {
    return 0;
  }
  std::memcpy(tune_image, image, length);
  std::memset(tune_image + 0x12, 0, 4); // no CIA timing: the play routine runs at the frame rate
  tune_loaded = new SidTune(tune_image, static_cast<uint_least32_t>(length));
  if (!tune_loaded->getStatus()) {
    return 0;
  }
  tune_loaded->selectSong(static_cast<unsigned int>(song_index & 0xFF) + 1);
  return tune_engine->load(tune_loaded) ? 1 : 0;
}

void sid_machine_render(int16_t* samples, int count) {
  uint32_t made = tune_engine->play(samples, count);
  std::fill(samples + made, samples + count, 0);
}

void sid_machine_free() {
  delete tune_engine; // before the builder that made its sound chip, and the tune it plays
  tune_engine = nullptr;
  delete tune_builder;
  tune_builder = nullptr;
  delete tune_loaded;
  tune_loaded = nullptr;
}
