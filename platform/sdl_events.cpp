// sdl_events.cpp -- the window's events on SDL, turned into the events the framebuffer window
// handles, and the key states polled by the program, fed from the same events.
#include <algorithm>
#include <queue>

#include "platform/platform.h"
#include "platform/sdl_internal.h"

constexpr int key_codes = 256;

struct SdlInput {
  uint16_t keys[key_codes] = {};
  bool active = false;
  bool left_down = false;
  // The program looks at its input once per frame. Ending the pump after a press, or a release of
  // the button, leaves whatever follows for the next frame, so that no tap is too quick to be seen.
  bool pump_ends = false;
  std::queue<PlatformEvent> ready; // one of SDL's events may make two of ours
};

static SdlInput input;

static void report(int kind, int value = 0) { input.ready.push({kind, value, 0, 0}); }

// 0 for a key that the program never asks for.
static int virtual_key(SDL_Keycode key) {
  constexpr std::pair<SDL_Keycode, int> named_keys[] = {
      {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_PAGEUP, VK_PRIOR}, {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
      {SDLK_HOME, VK_HOME},     {SDLK_UP, VK_UP},        {SDLK_DOWN, VK_DOWN},
  };
  for (auto [sdl_key, vk] : named_keys) {
    if (key == sdl_key) {
      return vk;
    }
  }
  return key >= SDLK_F1 && key <= SDLK_F12 ? VK_F1 + (key - SDLK_F1) : 0;
}

uint16_t platform_key_state(int vk) {
  if (vk < 0 || vk >= key_codes) {
    return 0;
  }
  uint16_t state = input.keys[vk];
  input.keys[vk] &= ~key_new_bit;
  return state;
}

static void take_key(const SDL_KeyboardEvent& key) {
  int vk = virtual_key(key.keysym.sym);
  if (vk == 0 || key.repeat) {
    return;
  }
  if (key.type == SDL_KEYUP) {
    input.keys[vk] &= ~key_down_bit;
    return;
  }
  input.keys[vk] = key_down_bit | key_new_bit;
  input.pump_ends = true;
  if (vk == VK_ESCAPE) {
    report(platform_event_key_down, VK_ESCAPE);
  }
}

// In the black borders beside a scaled picture the position is held at the picture's edge.
static void take_position(int x, int y) {
  SDL_Point size = sdl_frame_size();
  input.ready.push({platform_event_mouse_move, 0, std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)});
}

static void set_left_button(bool down) {
  if (down != input.left_down) {
    input.left_down = down;
    input.pump_ends = true;
    report(down ? platform_event_left_down : platform_event_left_up);
  }
}

static void take_button(const SDL_MouseButtonEvent& button) {
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  take_position(button.x, button.y); // a tap on a touch screen comes without a move before it
  if (button.button == SDL_BUTTON_LEFT) {
    set_left_button(down);
  } else if (button.button == SDL_BUTTON_RIGHT) {
    report(down ? platform_event_right_down : platform_event_right_up);
  }
}

static void set_active(bool active) {
  if (active == input.active) {
    return;
  }
  input.active = active;
  report(platform_event_activate, active);
  if (!active) { // the releases will go to another window
    std::ranges::fill(input.keys, 0);
    set_left_button(false);
  }
}

static void take_window_event(const SDL_WindowEvent& window) {
  switch (window.event) {
  case SDL_WINDOWEVENT_SHOWN:
  case SDL_WINDOWEVENT_FOCUS_GAINED:
  case SDL_WINDOWEVENT_RESTORED:
    set_active(true);
    break;
  case SDL_WINDOWEVENT_HIDDEN:
  case SDL_WINDOWEVENT_MINIMIZED:
  case SDL_WINDOWEVENT_FOCUS_LOST:
    set_active(false);
    break;
  case SDL_WINDOWEVENT_EXPOSED:
    report(platform_event_paint);
    break;
  case SDL_WINDOWEVENT_CLOSE:
    report(platform_event_close);
    break;
  }
}

static void take_event(const SDL_Event& event) {
  switch (event.type) {
  case SDL_WINDOWEVENT:
    take_window_event(event.window);
    break;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    take_key(event.key);
    break;
  case SDL_MOUSEMOTION:
    take_position(event.motion.x, event.motion.y);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    take_button(event.button);
    break;
  case SDL_MOUSEWHEEL:
    if (event.wheel.y != 0) { // already turned round where the desktop is set to natural scrolling
      report(platform_event_wheel, event.wheel.y);
    }
    break;
  }
}

int platform_next_event(PlatformEvent* event) {
  SDL_Event sdl_event;
  while (input.ready.empty()) {
    if (input.pump_ends || sdl_window() == nullptr || !SDL_PollEvent(&sdl_event)) {
      input.pump_ends = false;
      return 0;
    }
    take_event(sdl_event);
  }
  *event = input.ready.front();
  input.ready.pop();
  return 1;
}

void sdl_discard_presses() {
  SDL_PumpEvents();
  for (Uint32 type : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL}) {
    SDL_FlushEvent(type);
  }
}

void sdl_events_reset() { input = {}; }
