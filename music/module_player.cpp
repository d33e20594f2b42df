// module_player.cpp -- the XM module slot on libxmp, mixed about two seconds ahead into an SDL audio queue.
#include "music/module_player.h"

#include <SDL.h>
#include <xmp.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>

static constexpr int module_rate = 44100;
static constexpr int module_sides = 2;
static constexpr int frame_bytes = module_sides * sizeof(int16_t);
static constexpr int device_frames = 1024; // what the device takes from the queue at a time
static constexpr int block_frames = 884;   // about 20 ms of sound
static constexpr int ahead_blocks = 100;   // about two seconds mixed ahead of the device
static constexpr int refill_pause_ms = 5;
static constexpr std::string_view xm_signature = "Extended Module: ";

struct SongPosition {
  uint16_t order;
  uint16_t row;
};

static xmp_context module_ctx;          // created at the first load, kept for the run
static xmp_module* module_data;         // the loaded module, null while the slot is empty
static SDL_AudioDeviceID module_device; // 0 unless the module plays
static std::jthread module_thread;      // stops and joins by itself should the process exit while it runs
static std::atomic<SongPosition> module_heard;
// The refill thread's own while it runs: where the player stood at the end of each block not yet heard out.
static SongPosition module_block_ends[ahead_blocks];
static long long module_blocks_mixed;

static void module_mix_block() {
  int16_t block[block_frames * module_sides];
  xmp_play_buffer(module_ctx, block, sizeof block, 0);
  SDL_QueueAudio(module_device, block, sizeof block);
  xmp_frame_info info;
  xmp_get_frame_info(module_ctx, &info);
  module_block_ends[module_blocks_mixed++ % ahead_blocks] = {static_cast<uint16_t>(info.pos),
                                                             static_cast<uint16_t>(info.row)};
}

// Tops the queue up to two seconds past the block being heard, and publishes that block's position.
static void module_top_up() {
  long long unheard_frames = SDL_GetQueuedAudioSize(module_device) / frame_bytes + device_frames;
  long long heard_block = std::max(0LL, module_blocks_mixed * block_frames - unheard_frames) / block_frames;
  while (module_blocks_mixed < heard_block + ahead_blocks) {
    module_mix_block();
  }
  module_heard = module_block_ends[heard_block % ahead_blocks];
}

static void module_refill(std::stop_token stop) {
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
  while (!stop.stop_requested()) {
    module_top_up();
    SDL_Delay(refill_pause_ms);
  }
}

// Leaves the device paused.
static bool module_open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }
  SDL_AudioSpec want = {};
  want.freq = module_rate;
  want.format = AUDIO_S16SYS;
  want.channels = module_sides;
  want.samples = device_frames;
  module_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (module_device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return module_device != 0;
}

static void module_close_device() {
  SDL_CloseAudioDevice(module_device);
  module_device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int module_load_memory(const unsigned char* image, int length) {
  module_free();
  // libxmp reads other formats too.
  if (image == nullptr || length < std::ssize(xm_signature) ||
      std::memcmp(image, xm_signature.data(), xm_signature.size()) != 0) {
    return 0;
  }
  if (module_ctx == nullptr) {
    module_ctx = xmp_create_context();
    if (module_ctx == nullptr) {
      return 0;
    }
  }
  if (xmp_load_module_from_memory(module_ctx, image, length) != 0) {
    return 0;
  }
  xmp_module_info info;
  xmp_get_module_info(module_ctx, &info);
  module_data = info.mod;
  return 1;
}

int module_play() {
  module_stop();
  if (module_data == nullptr || !module_open_device()) {
    return 0;
  }
  if (xmp_start_player(module_ctx, module_rate, 0) != 0) {
    module_close_device();
    return 0;
  }
  module_blocks_mixed = 0;
  module_top_up();
  SDL_PauseAudioDevice(module_device, 0);
  module_thread = std::jthread(module_refill);
  return 1;
}

void module_stop() {
  if (module_device == 0) {
    return;
  }
  module_thread.request_stop();
  module_thread.join();
  module_close_device();
  xmp_end_player(module_ctx);
}

void module_free() {
  if (module_data == nullptr) {
    return;
  }
  module_stop();
  xmp_release_module(module_ctx);
  module_data = nullptr;
}

int module_channel_count() { return module_data != nullptr ? module_data->chn : 0; }

// libxmp numbers notes from C-0 = 13 and has two kinds of key-off; the XM numbering starts at 1.
static int module_xm_note(int note) {
  if (note == XMP_KEY_OFF || note == XMP_KEY_FADE || note == XMP_KEY_CUT) {
    return 255;
  }
  if (note >= 13 && note <= 108) {
    return note - 12;
  }
  return 0;
}

int module_channel_cell(int channel) {
  if (module_device == 0 || channel < 0 || channel >= module_data->chn) {
    return 0;
  }
  auto [order, row] = module_heard.load();
  if (order >= module_data->len) {
    return 0;
  }
  int pattern = module_data->xxo[order];
  if (pattern >= module_data->pat || row >= module_data->xxp[pattern]->rows) {
    return 0;
  }
  const xmp_event& cell = module_data->xxt[module_data->xxp[pattern]->index[channel]]->event[row];
  return module_xm_note(cell.note) | ((cell.ins & 0xFF) << 8);
}
