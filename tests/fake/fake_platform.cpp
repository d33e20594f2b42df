// fake_platform.cpp -- the platform layer's routines, answering from the script in `fake`.
#include "fake/fake_platform.h"

#include <algorithm>
#include <cstring>

// Answers the platform calls from the fields of one global object and writes most of them to its
// log, so that a test can set the script, run the program and then read what it did. A lock hands
// out a byte buffer that lasts from frame to frame, and a flip or paint copies it to `shown`.
// These routines move time on only when the clock is read or the program sleeps. Events wait in a
// queue, and each round of taking them starts with the on_pump hook.
FakePlatform fake;

void fake_reset() { fake = FakePlatform(); }

std::vector<std::string> fake_log_lines(const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : fake.log) {
    // A backward search from position 0 can match only at the start of the line; an empty prefix
    // takes every line.
    if (line.rfind(prefix, 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

void fake_push_event(int kind, int value, int x, int y) { fake.events.push_back({kind, value, x, y}); }

static int bytes_per_pixel() { return fake.format.bits / 8; }

int platform_display_init() {
  fake.log.push_back("display_init");
  return fake.refuse_display ? 0 : 1;
}

int platform_window_create(const char* title, int width, int height, int windowed, int borderless) {
  fake.log.push_back("window " + std::to_string(width) + "x" + std::to_string(height) + " windowed " +
                     std::to_string(windowed) + " borderless " + std::to_string(borderless));
  fake.window_title = title;
  fake.width = width;
  fake.height = height;
  fake.windowed = windowed;
  fake.borderless = borderless;
  // The request is recorded even when it is refused; platform_take_display then fails too, as it
  // needs has_window.
  fake.has_window = fake.refuse_window ? 0 : 1;
  return fake.has_window;
}

int platform_take_display(int exclusive) {
  fake.log.push_back("take_display " + std::to_string(exclusive));
  fake.exclusive = exclusive;
  return (fake.has_window && !fake.refuse_take) ? 1 : 0;
}

int platform_set_mode(int width, int height, int bits) {
  fake.log.push_back("set_mode " + std::to_string(bits));
  (void)width;
  (void)height;
  // A refused depth is logged but leaves bits_set at the last depth accepted.
  if (std::find(fake.refused_bits.begin(), fake.refused_bits.end(), bits) != fake.refused_bits.end()) {
    return 0;
  }
  fake.bits_set = bits;
  return 1;
}

int platform_create_flip_chain(int back_buffers) {
  fake.log.push_back("flip_chain " + std::to_string(back_buffers));
  // With the default limit of 2, a request for 3 fails and one for 2 succeeds; chain_length keeps
  // the last success.
  if (back_buffers > fake.max_back_buffers) {
    return 0;
  }
  fake.chain_length = back_buffers;
  return 1;
}

int platform_create_offscreen(int width, int height) {
  fake.log.push_back("offscreen " + std::to_string(width) + "x" + std::to_string(height));
  return fake.refuse_offscreen ? 0 : 1;
}

int platform_pixel_format(PlatformPixelFormat* format) {
  fake.log.push_back("pixel_format");
  if (fake.refuse_format) {
    return 0;
  }
  *format = fake.format;
  return 1;
}

void platform_restore() { fake.log.push_back("restore"); }

int platform_lock(uint8_t** pixels, int* pitch) {
  fake.log.push_back("lock");
  // Counts down by itself: a script of 2 fails two locks and lets the third through.
  if (fake.lock_failures > 0) {
    fake.lock_failures--;
    return 0;
  }
  // For 800 pixels of 32 bits and a pitch_extra of 16 this is 3216 bytes.
  fake.pitch = fake.width * bytes_per_pixel() + fake.pitch_extra;
  size_t size = static_cast<size_t>(fake.pitch) * fake.height;
  // A buffer of a new size starts as 0xEE throughout, so bytes left unwritten, such as the row
  // padding, can be told apart. At an unchanged size the previous frame stays in it.
  if (fake.back.size() != size) {
    fake.back.assign(size, 0xEE);
  }
  *pixels = fake.back.data();
  *pitch = fake.pitch;
  return 1;
}

void platform_unlock() { fake.log.push_back("unlock"); }

// What a 0x00RRGGBB display shows now; other layouts are checked through the back buffer.
static void keep_shown() {
  if (fake.format.bits != 32 || fake.format.red_mask != 0xFF0000 || fake.back.empty()) {
    return;
  }
  fake.shown.resize(static_cast<size_t>(fake.width) * fake.height);
  // Row by row, because rows in `back` are pitch bytes apart while those in `shown` have no
  // padding.
  for (int y = 0; y < fake.height; y++) {
    std::memcpy(&fake.shown[static_cast<size_t>(y) * fake.width], &fake.back[static_cast<size_t>(y) * fake.pitch],
                static_cast<size_t>(fake.width) * 4);
  }
}

void platform_flip(int wait_for_refresh) {
  fake.log.push_back("flip " + std::to_string(wait_for_refresh));
  fake.flips++;
  keep_shown();
}

void platform_paint() {
  fake.log.push_back("paint");
  fake.paints++;
  keep_shown();
}

void platform_release_buffers() { fake.log.push_back("release_buffers"); }
void platform_restore_mode() { fake.log.push_back("restore_mode"); }

void platform_window_destroy() {
  fake.log.push_back("window_destroy");
  fake.has_window = 0;
}

void platform_display_shutdown() { fake.log.push_back("display_shutdown"); }

int platform_next_event(PlatformEvent* event) {
  // pumping is false only at the first call of a round, so the hook runs once per round. It runs
  // before the queue is looked at, and events it pushes are handed out in the same round. The call
  // that finds the queue empty ends the round: two events take three calls.
  if (!fake.pumping && fake.on_pump) {
    fake.on_pump();
  }
  fake.pumping = !fake.events.empty();
  if (!fake.pumping) {
    return 0;
  }
  *event = fake.events.front();
  fake.events.erase(fake.events.begin());
  fake.log.push_back("event " + std::to_string(event->kind));
  return 1;
}

uint16_t platform_key_state(int vk) {
  if (vk < 0 || vk > 255) {
    return 0;
  }
  uint16_t state = fake.key_states[vk];
  // Each read replaces the state, so a key set only in key_states is up at the second read. To
  // hold a key down, set both arrays.
  fake.key_states[vk] = fake.key_states_after_read[vk];
  return state;
}

double platform_clock() {
  fake.clock += fake.clock_step;
  return fake.clock;
}

void platform_sleep(int ms) {
  fake.log.push_back("sleep " + std::to_string(ms));
  // The divisor is a double, so 1 ms adds 0.001 seconds; integer division would add nothing.
  fake.clock += ms / 1000.0;
}

int platform_ask_yes_no(const char* caption, const char* text) {
  fake.log.push_back("ask");
  fake.box_caption = caption;
  fake.box_text = text;
  return fake.answer_yes;
}

void platform_error_box(const char* caption, const char* text) {
  fake.log.push_back("error_box");
  fake.box_caption = caption;
  fake.box_text = text;
}

void platform_screen_saver(int enabled) {
  fake.log.push_back("screen_saver " + std::to_string(enabled));
  fake.saver_enabled = enabled;
}

int platform_screen_saver_state() { return fake.saver_enabled; }

void platform_hide_pointer() {
  fake.log.push_back("hide_pointer");
  fake.pointer_hidden = 1;
}
