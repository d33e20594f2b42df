// sdl_display.cpp -- the display on SDL: a window (full screen, scaled from the frame size, or an
// ordinary one), a renderer, and streaming textures as the back buffers.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl_internal.h"

struct SdlDisplay {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* chain[2] = {nullptr, nullptr};
  int chain_length = 0;
  int back_index = 0; // the chain's texture that the next lock fills
  SDL_Texture* offscreen = nullptr;
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  int width = 0, height = 0;
  int exclusive = 0;
  double next_refresh = 0; // seconds
};

static SdlDisplay dsp;

SDL_Window* sdl_window() { return dsp.window; }

SDL_Point sdl_frame_size() { return {dsp.width, dsp.height}; }

bool sdl_driver_is(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

static bool in_environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Unless the user names a driver, only those of real displays are tried: SDL would fall back on an
// invisible one. Wayland's library prints a complaint when it is tried outside a session.
int platform_display_init() {
  // SDL would turn Ctrl-C and kill into a request to close the window, which the program ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!in_environment("SDL_VIDEODRIVER")) {
    bool in_session = in_environment("XDG_RUNTIME_DIR") || in_environment("WAYLAND_DISPLAY");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, in_session ? "x11,wayland,kmsdrm" : "x11,kmsdrm", SDL_HINT_OVERRIDE);
  }
  bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return opened;
}

int platform_window_create(const char* title, int width, int height, int windowed, int borderless) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (windowed && borderless) {
    flags |= SDL_WINDOW_BORDERLESS;
  }
  dsp.width = width;
  dsp.height = height;
  SDL_Rect place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  if (!windowed) {
    SDL_GetDisplayBounds(0, &place); // without a window manager nobody would enlarge it later
  }
  dsp.window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
  return dsp.window != nullptr ? 1 : 0;
}

int platform_take_display(int exclusive) {
  if (dsp.window == nullptr) {
    return 0;
  }
  dsp.exclusive = exclusive;
  if (exclusive && SDL_SetWindowFullscreen(dsp.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    return 0;
  }
  SDL_ShowWindow(dsp.window);
  dsp.renderer = sdl_create_renderer(dsp.window);
  if (dsp.renderer == nullptr) {
    return 0;
  }
  if (exclusive) {
    // Any desktop size shows the whole frame, scaled, with mouse positions in frame pixels.
    SDL_RenderSetLogicalSize(dsp.renderer, dsp.width, dsp.height);
  }
  // Creating the renderer may rebuild the window; let those events arrive before the first frame.
  SDL_PumpEvents();
  return 1;
}

static int is_rgb_format(Uint32 format) {
  return !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_FOURCC(format) &&
         SDL_PIXELTYPE(format) != SDL_PIXELTYPE_UNKNOWN;
}

// The back buffer's format for a depth the display has: 32 bits as 0x00RRGGBB words, 24 bits
// as packed pixels with red in the top byte, 16 bits in the display's own 565 or 555 layout.
static Uint32 format_for_depth(Uint32 display_format, int bits) {
  if (!is_rgb_format(display_format) || static_cast<int>(SDL_BYTESPERPIXEL(display_format)) * 8 != bits) {
    return SDL_PIXELFORMAT_UNKNOWN;
  }
  switch (display_format) {
  case SDL_PIXELFORMAT_ARGB1555:
  case SDL_PIXELFORMAT_RGB555:
    return SDL_PIXELFORMAT_RGB555;
  case SDL_PIXELFORMAT_ABGR1555:
  case SDL_PIXELFORMAT_BGR555:
    return SDL_PIXELFORMAT_BGR555;
  case SDL_PIXELFORMAT_RGB565:
  case SDL_PIXELFORMAT_BGR565:
    return display_format;
  default:
    break;
  }
  if (bits == 32) {
    return SDL_PIXELFORMAT_RGB888;
  }
  if (bits == 24) {
    return SDL_PIXELFORMAT_BGR24;
  }
  return SDL_PIXELFORMAT_UNKNOWN;
}

// The desktop keeps its size, as the frame is scaled to it. A depth succeeds only when one of the display's modes has
// it.
int platform_set_mode(int /*width*/, int /*height*/, int bits) {
  int display = SDL_GetWindowDisplayIndex(dsp.window);
  if (display < 0) {
    return 0;
  }
  int modes = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < modes; i++) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) {
      Uint32 format = format_for_depth(mode.format, bits);
      if (format != SDL_PIXELFORMAT_UNKNOWN) {
        dsp.format = format;
        return 1;
      }
    }
  }
  SDL_DisplayMode desktop;
  if (modes <= 0 && SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
    Uint32 format = format_for_depth(desktop.format, bits);
    if (format != SDL_PIXELFORMAT_UNKNOWN) {
      dsp.format = format;
      return 1;
    }
  }
  return 0;
}

static SDL_Texture* make_back_buffer(int width, int height) {
  return SDL_CreateTexture(dsp.renderer, dsp.format, SDL_TEXTUREACCESS_STREAMING, width, height);
}

int platform_create_flip_chain(int back_buffers) {
  if (dsp.renderer == nullptr || back_buffers < 1 || back_buffers > 2) {
    return 0;
  }
  for (int i = 0; i < back_buffers; i++) {
    dsp.chain[i] = make_back_buffer(dsp.width, dsp.height);
    if (dsp.chain[i] == nullptr) {
      for (int j = 0; j < i; j++) {
        SDL_DestroyTexture(dsp.chain[j]);
        dsp.chain[j] = nullptr;
      }
      return 0;
    }
  }
  dsp.chain_length = back_buffers;
  dsp.back_index = 0;
  return 1;
}

int platform_create_offscreen(int width, int height) {
  if (dsp.renderer == nullptr) {
    return 0;
  }
  dsp.format = format_for_depth(SDL_GetWindowPixelFormat(dsp.window), 32);
  if (dsp.format == SDL_PIXELFORMAT_UNKNOWN) {
    dsp.format = SDL_PIXELFORMAT_RGB888;
  }
  dsp.offscreen = make_back_buffer(width, height);
  return dsp.offscreen != nullptr ? 1 : 0;
}

int platform_pixel_format(PlatformPixelFormat* format) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (dsp.format == SDL_PIXELFORMAT_UNKNOWN || !SDL_PixelFormatEnumToMasks(dsp.format, &bpp, &r, &g, &b, &a)) {
    return 0;
  }
  format->rgb = is_rgb_format(dsp.format);
  format->bits = SDL_BYTESPERPIXEL(dsp.format) * 8;
  format->red_mask = r;
  format->green_mask = g;
  format->blue_mask = b;
  return 1;
}

// Streaming textures keep their contents through a lost device; nothing to bring back.
void platform_restore() {}

static SDL_Texture* back_buffer() { return dsp.offscreen != nullptr ? dsp.offscreen : dsp.chain[dsp.back_index]; }

int platform_lock(uint8_t** pixels, int* pitch) {
  SDL_Texture* texture = back_buffer();
  void* memory = nullptr;
  if (texture == nullptr || SDL_LockTexture(texture, nullptr, &memory, pitch) != 0) {
    return 0;
  }
  *pixels = static_cast<uint8_t*>(memory);
  return 1;
}

void platform_unlock() {
  SDL_Texture* texture = back_buffer();
  if (texture != nullptr) {
    SDL_UnlockTexture(texture);
  }
}

// Whole factors keep the pixels sharp; any other would make strokes uneven unless it is smoothed.
static SDL_ScaleMode scale_mode() {
  float x = 1, y = 1;
  SDL_RenderGetScale(dsp.renderer, &x, &y);
  return x == SDL_floorf(x) && y == SDL_floorf(y) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

static void show(SDL_Texture* texture) {
  SDL_SetTextureScaleMode(texture, scale_mode());
  SDL_SetRenderDrawColor(dsp.renderer, 0, 0, 0, 255);
  SDL_RenderClear(dsp.renderer);
  SDL_RenderCopy(dsp.renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(dsp.renderer);
}

// Much of the reader moves by so many pixels a frame, so a flip that waits keeps to 60 a second
// itself, whether the display is faster or cannot be waited for at all.
static void keep_refresh() {
  constexpr double period = 1.0 / 60.0;
  double now = platform_clock();
  std::this_thread::sleep_for(std::chrono::duration<double>(dsp.next_refresh - now));
  dsp.next_refresh = std::max(dsp.next_refresh + period, now);
}

void platform_flip(int wait_for_refresh) {
  if (dsp.chain_length == 0) {
    return;
  }
  if (wait_for_refresh) {
    keep_refresh();
  }
  show(dsp.chain[dsp.back_index]);
  dsp.back_index = (dsp.back_index + 1) % dsp.chain_length;
}

void platform_paint() {
  if (dsp.offscreen != nullptr) {
    show(dsp.offscreen);
  }
}

void platform_release_buffers() {
  for (SDL_Texture*& texture : dsp.chain) {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  }
  dsp.chain_length = 0;
  if (dsp.offscreen != nullptr) {
    SDL_DestroyTexture(dsp.offscreen);
    dsp.offscreen = nullptr;
  }
}

void platform_restore_mode() {
  if (dsp.renderer != nullptr) {
    SDL_DestroyRenderer(dsp.renderer);
    dsp.renderer = nullptr;
  }
  if (dsp.window != nullptr && dsp.exclusive) {
    SDL_SetWindowFullscreen(dsp.window, 0);
  }
}

void platform_window_destroy() {
  if (dsp.window != nullptr) {
    SDL_DestroyWindow(dsp.window);
    dsp.window = nullptr;
  }
}

void platform_display_shutdown() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  dsp = SdlDisplay();
  sdl_events_reset();
}
