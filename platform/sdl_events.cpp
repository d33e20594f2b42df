// sdl_events.cpp -- the window's events on SDL, turned into the events the framebuffer window
// handles, and the key states polled by the program, fed from the same events.
#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl_internal.h"

struct KeyState {
  uint8_t down;    // held now
  uint8_t pressed; // went down since the previous query
};

static KeyState keys[256];
static int active = 0;               // the activation last reported
static int last_x = -1, last_y = -1; // the mouse position last reported
static PlatformEvent pending;        // a button event held back behind its mouse move
static int has_pending = 0;

static int virtual_key(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return VK_F1 + (key - SDLK_F1);
  }
  if (key >= SDLK_a && key <= SDLK_z) {
    return 'A' + (key - SDLK_a);
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return '0' + (key - SDLK_0);
  }
  switch (key) {
  case SDLK_ESCAPE:
    return VK_ESCAPE;
  case SDLK_PAGEUP:
    return VK_PRIOR;
  case SDLK_PAGEDOWN:
    return VK_NEXT;
  case SDLK_END:
    return VK_END;
  case SDLK_HOME:
    return VK_HOME;
  case SDLK_LEFT:
    return 37;
  case SDLK_UP:
    return VK_UP;
  case SDLK_RIGHT:
    return 39;
  case SDLK_DOWN:
    return VK_DOWN;
  case SDLK_RETURN:
    return 13;
  case SDLK_SPACE:
    return 32;
  default:
    return -1;
  }
}

uint16_t platform_key_state(int vk) {
  if (vk < 0 || vk > 255) {
    return 0;
  }
  uint16_t state = static_cast<uint16_t>((keys[vk].down ? 0x8000 : 0) | (keys[vk].pressed ? 1 : 0));
  keys[vk].pressed = 0;
  return state;
}

static int activation(PlatformEvent* event, int now_active) {
  if (now_active == active) {
    return 0;
  }
  active = now_active;
  *event = {platform_event_activate, now_active, 0, 0};
  return 1;
}

static int window_event(const SDL_WindowEvent& window, PlatformEvent* event) {
  switch (window.event) {
  case SDL_WINDOWEVENT_SHOWN:
  case SDL_WINDOWEVENT_FOCUS_GAINED:
  case SDL_WINDOWEVENT_RESTORED:
    return activation(event, 1);
  case SDL_WINDOWEVENT_HIDDEN:
  case SDL_WINDOWEVENT_MINIMIZED:
  case SDL_WINDOWEVENT_FOCUS_LOST:
    return activation(event, 0);
  case SDL_WINDOWEVENT_EXPOSED:
    *event = {platform_event_paint, 0, 0, 0};
    return 1;
  case SDL_WINDOWEVENT_CLOSE:
    *event = {platform_event_close, 0, 0, 0};
    return 1;
  default:
    return 0;
  }
}

static int key_event(const SDL_KeyboardEvent& key, PlatformEvent* event) {
  int vk = virtual_key(key.keysym.sym);
  if (vk < 0) {
    return 0;
  }
  if (key.type == SDL_KEYUP) {
    keys[vk].down = 0;
    return 0;
  }
  if (key.repeat) {
    return 0;
  }
  keys[vk].down = 1;
  keys[vk].pressed = 1;
  if (vk == VK_ESCAPE) {
    *event = {platform_event_key_down, VK_ESCAPE, 0, 0};
    return 1;
  }
  return 0;
}

static int mouse_move(int x, int y, PlatformEvent* event) {
  last_x = x;
  last_y = y;
  *event = {platform_event_mouse_move, 0, x & 0xFFFF, y & 0xFFFF};
  return 1;
}

// A button pressed where the pointer has not been reported yet reports the move first.
static int button_event(const SDL_MouseButtonEvent& button, PlatformEvent* event) {
  int kind = 0;
  if (button.button == SDL_BUTTON_LEFT) {
    kind = button.type == SDL_MOUSEBUTTONDOWN ? platform_event_left_down : platform_event_left_up;
  } else if (button.button == SDL_BUTTON_RIGHT) {
    kind = button.type == SDL_MOUSEBUTTONDOWN ? platform_event_right_down : platform_event_right_up;
  } else {
    return 0;
  }
  PlatformEvent press = {kind, 0, 0, 0};
  if (button.x != last_x || button.y != last_y) {
    pending = press;
    has_pending = 1;
    return mouse_move(button.x, button.y, event);
  }
  *event = press;
  return 1;
}

static int wheel_event(const SDL_MouseWheelEvent& wheel, PlatformEvent* event) {
  int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (wheel.y == 0) {
    return 0;
  }
  *event = {platform_event_wheel, steps * 120, 0, 0};
  return 1;
}

static int translate(const SDL_Event& sdl, PlatformEvent* event) {
  switch (sdl.type) {
  case SDL_QUIT:
    *event = {platform_event_close, 0, 0, 0};
    return 1;
  case SDL_WINDOWEVENT:
    return window_event(sdl.window, event);
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    return key_event(sdl.key, event);
  case SDL_MOUSEMOTION:
    return mouse_move(sdl.motion.x, sdl.motion.y, event);
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    return button_event(sdl.button, event);
  case SDL_MOUSEWHEEL:
    return wheel_event(sdl.wheel, event);
  default:
    return 0;
  }
}

int platform_next_event(PlatformEvent* event) {
  if (has_pending) {
    has_pending = 0;
    *event = pending;
    return 1;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return 0;
  }
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (translate(sdl, event)) {
      return 1;
    }
  }
  return 0;
}

void sdl_events_reset() {
  for (KeyState& key : keys) {
    key = {0, 0};
  }
  active = 0;
  last_x = -1;
  last_y = -1;
  has_pending = 0;
}
