// tune_player.cpp -- PSID tunes on libsidplayfp, double-buffered into an SDL audio device.
#include "music/tune_player.h"

#include <SDL.h>
#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/resid.h>
#include <sidplayfp/sidplayfp.h>

#include <cstdint>
#include <cstring>

#include "platform/platform.h"

static constexpr int tune_rate = 44100;
static constexpr int tune_buffer_samples = 7056; // eight pieces of 882 samples, 0.16 s
static constexpr int tune_max_image = 0x7C + 2 + 65536;

static sidplayfp* tune_engine;        // made afresh by each tune_start, deleted by tune_stop
static ReSIDBuilder* tune_builder;
static SidTune* tune_loaded;          // the tune of the current start, deleted by tune_stop
static SDL_AudioDeviceID tune_device;
static int tune_started;              // a tune_start ran since the last tune_stop
static unsigned char tune_image[tune_max_image];      // the private copy with the speed cleared
static int16_t tune_buffer[2][tune_buffer_samples];   // refilled on SDL's audio thread
static int tune_read_pos;             // next sample handed to the device, 0 .. 2 * buffer - 1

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
  if (static_cast<uint32_t>(length) < data_offset + 2 || read_be16(image + 12) == 0 ||
      read_be16(image + 14) == 0) {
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
  config.frequency = tune_rate;
  config.playback = SidConfig::MONO;
  config.samplingMethod = SidConfig::INTERPOLATE;
  config.fastSampling = true;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.powerOnDelay = 0;
  config.sidEmulation = tune_builder;
  return tune_engine->config(config) ? 1 : 0;
}

static void tune_render(int16_t* out) {
  uint32_t made = tune_engine->play(out, tune_buffer_samples);
  if (made < static_cast<uint32_t>(tune_buffer_samples)) {
    std::memset(out + made, 0, (tune_buffer_samples - made) * sizeof(int16_t));
  }
}

// SDL's audio thread: hands out the two buffers in turn and renders each again once the device
// has taken all of it.
static void tune_feed(void*, Uint8* stream, int bytes) {
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  int wanted = bytes / 2;
  while (wanted > 0) {
    int which = tune_read_pos / tune_buffer_samples;
    int offset = tune_read_pos % tune_buffer_samples;
    int run = tune_buffer_samples - offset;
    if (run > wanted) {
      run = wanted;
    }
    std::memcpy(out, tune_buffer[which] + offset, run * sizeof(int16_t));
    out += run;
    wanted -= run;
    tune_read_pos += run;
    if (tune_read_pos % tune_buffer_samples == 0) {
      tune_render(tune_buffer[which]);
      tune_read_pos %= 2 * tune_buffer_samples;
    }
  }
}

void tune_start(const unsigned char* image, int length, int song_index) {
  tune_stop();
  tune_started = 1;
  if (!tune_image_usable(image, length) || !tune_make_engine()) {
    return;
  }
  std::memcpy(tune_image, image, length);
  std::memset(tune_image + 0x12, 0, 4); // no CIA timing: the play routine runs at the frame rate
  tune_loaded = new SidTune(tune_image, static_cast<uint_least32_t>(length));
  if (!tune_loaded->getStatus()) {
    return;
  }
  tune_loaded->selectSong(static_cast<unsigned int>(song_index & 0xFF) + 1);
  if (!tune_engine->load(tune_loaded)) {
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform_error_box("Error", SDL_GetError());
    return;
  }
  SDL_AudioSpec want = {};
  want.freq = tune_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = tune_feed;
  tune_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (tune_device == 0) {
    platform_error_box("Error", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  tune_read_pos = 0;
  tune_render(tune_buffer[0]);
  tune_render(tune_buffer[1]);
}

void tune_resume() {
  if (tune_device != 0) {
    SDL_PauseAudioDevice(tune_device, 0);
  }
}

void tune_stop() {
  if (!tune_started) {
    return;
  }
  if (tune_device != 0) {
    SDL_CloseAudioDevice(tune_device); // waits for the audio thread, so no refill outlives it
    tune_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  delete tune_engine; // before the builder that made its sound chip, and the tune it plays
  tune_engine = nullptr;
  delete tune_builder;
  tune_builder = nullptr;
  delete tune_loaded;
  tune_loaded = nullptr;
  tune_started = 0;
}
