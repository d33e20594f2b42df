// sdl_renderer.cpp -- chooses how frames get to the screen. Left to itself, SDL takes OpenGL even
// where that is emulated, at several times the processor time and memory of plain copying.
#include <SDL_opengl.h>
#include <glob.h>

#include <string_view>

#include "platform/sdl_internal.h"

// Looking for the device first spares a machine without one the slow start of OpenGL.
static bool gpu_device_present() {
  glob_t found = {};
  bool present = glob("/dev/{dri/renderD*,nvidia0,dxg}", GLOB_BRACE, nullptr, &found) == 0;
  globfree(&found);
  return present;
}

// A virtual machine or a virtual X server may emulate OpenGL although a device is there.
static bool opengl_is_emulated() {
  if (SDL_GL_GetCurrentContext() == nullptr) {
    return false;
  }
  auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* text = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  std::string_view name = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

SDL_Renderer* sdl_create_renderer(SDL_Window* window) {
  // Of the desktops only X11 has a plain path; on Wayland SDL always draws through OpenGL.
  bool has_plain_path = sdl_driver_is("x11");
  if (!has_plain_path || gpu_device_present()) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && !(has_plain_path && opengl_is_emulated())) {
      return renderer;
    }
    if (renderer != nullptr) {
      SDL_DestroyRenderer(renderer);
    }
  }
  if (has_plain_path) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
