// fake_platform.h -- a scripted stand-in for the platform layer, for the unit tests and benchmarks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

struct FakePlatform {
  // Script: what the display offers.
  int refuse_display = 0;        // no display layer can be opened
  int refuse_window = 0;         // the window cannot be created
  int refuse_take = 0;           // the display cannot be taken
  std::vector<int> refused_bits; // depths that platform_set_mode refuses
  int max_back_buffers = 2;      // flip chains longer than this are refused
  int refuse_offscreen = 0;
  PlatformPixelFormat format = {1, 32, 0xFF0000, 0xFF00, 0xFF};
  int refuse_format = 0;
  int lock_failures = 0;                    // the next this many locks fail
  int pitch_extra = 0;                      // bytes of padding after each locked row
  std::vector<PlatformEvent> events;        // handed out, front first, by platform_next_event
  uint16_t key_states[256] = {};            // returned by platform_key_state
  uint16_t key_states_after_read[256] = {}; // what a key reads as after it was read once
  double clock = 0.0;                       // seconds; platform_sleep advances it
  double clock_step = 0.0;                  // added at every platform_clock reading
  int answer_yes = 1;
  std::function<void()> on_pump; // runs as each present starts to take events, the frame being drawn

  // Record: what the program did.
  std::vector<std::string> log; // one line per call, e.g. "set_mode 32"
  std::vector<uint8_t> back;    // the locked buffer
  int width = 0, height = 0, pitch = 0;
  int bits_set = 0, chain_length = 0, windowed = -1, borderless = -1;
  int saver_enabled = 1, pointer_hidden = 0, flips = 0, paints = 0;
  bool pumping = false;
  int has_window = 0, exclusive = -1;
  std::vector<uint32_t> shown; // the last frame flipped or painted, as 0x00RRGGBB
  std::string window_title, box_caption, box_text;
};

extern FakePlatform fake;

// Back to a new display with the default script and an empty log.
void fake_reset();
// The log lines that begin with prefix, in order.
std::vector<std::string> fake_log_lines(const std::string& prefix);
void fake_push_event(int kind, int value = 0, int x = 0, int y = 0);
