// sdl_system.cpp -- the clock, sleeping, message boxes, the screen saver and the pointer on SDL.
#include <SDL.h>

#include <cstdio>
#include <thread>

#include "platform/platform.h"

double platform_clock() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void platform_sleep(int ms) {
  if (ms <= 0) {
    std::this_thread::yield();
    return;
  }
  SDL_Delay(static_cast<Uint32>(ms));
}

int platform_ask_yes_no(const char* caption, const char* text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr, caption, text, 2, buttons, nullptr};
  int answer = 1;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    return 1;
  }
  return answer;
}

// Where no box can be shown (no display at all), the text goes to the error stream instead,
// so that the message is not lost.
void platform_error_box(const char* caption, const char* text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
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
