// sdl_system.cpp -- the clock, sleeping, the screen saver and the pointer on SDL.
#include <SDL.h>

#include <thread>

#include "platform/platform.h"

// Thin wrappers over SDL and the standard thread library; the clock divides a tick counter by a
// frequency read once, at the first call.
double platform_clock() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void platform_sleep(int ms) {
  // A negative ms must not reach the unsigned cast: -1 would become a sleep of about 49 days.
  if (ms <= 0) {
    std::this_thread::yield();
    return;
  }
  SDL_Delay(static_cast<Uint32>(ms));
}

void platform_screen_saver(int enabled) {
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

int platform_screen_saver_state() { return SDL_IsScreenSaverEnabled() ? 1 : 0; }

void platform_hide_pointer() { SDL_ShowCursor(SDL_DISABLE); }
