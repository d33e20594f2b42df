// module_player.cpp -- the XM module slot on libxmp, mixed about two seconds ahead into an SDL audio queue.
#include "music/module_player.h"

#include <SDL.h>
#include <xmp.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

static constexpr int module_rate = 44100;
static constexpr int block_frames = 884;                 // about 20 ms of sound
static constexpr int block_bytes = block_frames * 2 * 2; // 16-bit stereo
static constexpr int ahead_blocks = 100;                 // about two seconds mixed ahead of the device
static constexpr int record_count = 256;                 // more than ever lies between heard and mixed
static constexpr char xm_signature[] = "Extended Module: ";
static constexpr int xm_signature_length = 17;

static xmp_context module_ctx;  // created at the first load, kept for the run
static xmp_module* module_data; // the loaded module, null while the slot is empty
static SDL_AudioDeviceID module_device;
static int module_device_frames; // frames the device takes from the queue at a time
static int module_playing;       // main thread only
static std::thread module_thread;
static std::atomic<int> module_quit;
static std::atomic<long long> module_blocks_mixed;
// For block b, at b % record_count: the order position (high 16 bits) and row (low 16 bits)
// that the player had reached at the end of that block.
static std::atomic<int> module_record[record_count];
static int16_t module_block[block_frames * 2]; // refill side only

static uint32_t read_u16(const unsigned char* p) { return p[0] | (p[1] << 8); }
static uint32_t read_u32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Walks a version 1.04 XM's headers, patterns, instruments and sample data: 1 when all of it
// lies inside length. libxmp itself accepts files cut short in their sample data.
static int module_xm_complete(const unsigned char* image, int length) {
  uint64_t end = static_cast<uint64_t>(length);
  if (end < 80) {
    return 0;
  }
  if (read_u16(image + 58) != 0x0104) {
    return 1; // older layouts: the signature is all we check
  }
  uint32_t patterns = read_u16(image + 70);
  uint32_t instruments = read_u16(image + 72);
  uint64_t at = 60 + static_cast<uint64_t>(read_u32(image + 60));
  for (uint32_t p = 0; p < patterns; p++) {
    if (at + 9 > end) {
      return 0;
    }
    at += read_u32(image + at) + static_cast<uint64_t>(read_u16(image + at + 7));
  }
  for (uint32_t i = 0; i < instruments; i++) {
    if (at + 29 > end) {
      return 0;
    }
    uint64_t size = read_u32(image + at);
    uint32_t samples = read_u16(image + at + 27);
    if (samples == 0) {
      at += size;
      continue;
    }
    if (at + 33 > end) {
      return 0;
    }
    uint64_t sample_header = read_u32(image + at + 29);
    at += size;
    uint64_t data = 0;
    for (uint32_t s = 0; s < samples; s++) {
      if (at + 4 > end) {
        return 0;
      }
      data += read_u32(image + at);
      at += sample_header;
    }
    at += data;
  }
  return at <= end ? 1 : 0;
}

// The block the device is playing now: what it took from the queue, less its own buffer.
static long long module_heard_block() {
  long long mixed = module_blocks_mixed.load();
  if (mixed <= 0) {
    return 0;
  }
  long long queued = SDL_GetQueuedAudioSize(module_device) / 4;
  long long played = mixed * block_frames - queued - module_device_frames;
  long long block = played > 0 ? played / block_frames : 0;
  return block < mixed - 1 ? block : mixed - 1;
}

// Mixes the next block, notes where the player stands at its end, and queues it.
static void module_mix_block() {
  xmp_play_buffer(module_ctx, module_block, block_bytes, 0);
  xmp_frame_info info;
  xmp_get_frame_info(module_ctx, &info);
  long long block = module_blocks_mixed.load();
  module_record[block % record_count].store((info.pos << 16) | (info.row & 0xFFFF));
  SDL_QueueAudio(module_device, module_block, block_bytes);
  module_blocks_mixed.store(block + 1);
}

// The refill thread: every 5 ms, tops the queue up to two seconds ahead of the heard block.
static void module_refill() {
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
  while (!module_quit.load()) {
    long long target = module_heard_block() + ahead_blocks;
    while (!module_quit.load() && module_blocks_mixed.load() < target) {
      module_mix_block();
    }
    SDL_Delay(5);
  }
}

int module_load_memory(const unsigned char* image, int length) {
  module_free();
  if (image == nullptr || length < xm_signature_length || std::memcmp(image, xm_signature, xm_signature_length) != 0 ||
      !module_xm_complete(image, length)) {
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
  if (module_data == nullptr) {
    return 0;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return 0;
  }
  SDL_AudioSpec want = {};
  SDL_AudioSpec have = {};
  want.freq = module_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  module_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (module_device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  if (xmp_start_player(module_ctx, module_rate, 0) != 0) {
    SDL_CloseAudioDevice(module_device);
    module_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  module_device_frames = have.samples;
  module_blocks_mixed.store(0);
  module_quit.store(0);
  for (int i = 0; i < ahead_blocks; i++) {
    module_mix_block();
  }
  SDL_PauseAudioDevice(module_device, 0);
  module_thread = std::thread(module_refill);
  module_playing = 1;
  return 1;
}

void module_stop() {
  if (!module_playing) {
    return;
  }
  module_quit.store(1);
  module_thread.join();
  SDL_CloseAudioDevice(module_device);
  module_device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  xmp_end_player(module_ctx);
  module_blocks_mixed.store(0);
  module_playing = 0;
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
  if (module_data == nullptr || !module_playing || channel < 0 || channel >= module_data->chn) {
    return 0;
  }
  int record = module_record[module_heard_block() % record_count].load();
  int pos = record >> 16;
  int row = record & 0xFFFF;
  if (pos < 0 || pos >= module_data->len) {
    return 0;
  }
  int pattern = module_data->xxo[pos];
  if (pattern >= module_data->pat || row >= module_data->xxp[pattern]->rows) {
    return 0;
  }
  const xmp_event& cell = module_data->xxt[module_data->xxp[pattern]->index[channel]]->event[row];
  return module_xm_note(cell.note) | ((cell.ins & 0xFF) << 8);
}
