// tune_player.cpp -- PSID tunes on libsidplayfp, double-buffered into an SDL audio device.
#include "music/tune_player.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "music/sid_machine.h"
#include "platform/platform.h"

static constexpr int tune_buffer_samples = 7056; // eight pieces of 882 samples, 0.16 s

static SDL_AudioDeviceID tune_device;
static int16_t tune_buffer[2][tune_buffer_samples]; // refilled on SDL's audio thread
static int tune_read_pos;                           // next sample handed to the device, 0 .. 2 * buffer - 1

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
      sid_machine_render(tune_buffer[which], tune_buffer_samples);
      tune_read_pos %= 2 * tune_buffer_samples;
    }
  }
}

void tune_start(const unsigned char* image, int length, int song_index) {
  tune_stop();
  if (!sid_machine_load(image, length, song_index)) {
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform_error_box("Error", SDL_GetError());
    return;
  }
  SDL_AudioSpec want = {};
  want.freq = sid_sample_rate;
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
  sid_machine_render(tune_buffer[0], tune_buffer_samples);
  sid_machine_render(tune_buffer[1], tune_buffer_samples);
}

void tune_resume() {
  if (tune_device != 0) {
    SDL_PauseAudioDevice(tune_device, 0);
  }
}

void tune_stop() {
  if (tune_device != 0) {
    SDL_CloseAudioDevice(tune_device); // waits for the audio thread, so no refill outlives it
    tune_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  sid_machine_free();
}
