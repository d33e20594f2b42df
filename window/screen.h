// screen.h -- the framebuffer window: puts the frame on the display and keeps the mouse,
// wheel and activation state that the rest of the program reads.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "window/row_converters.h"

// Everything the framebuffer window holds. The display objects themselves live in the platform
// layer; these flags say which of them exist.
struct ScreenState {
  int display_layer = 0; // the display layer is open
  int primary = 0;       // full screen: the flip chain; windowed: the visible display
  int back = 0;          // the buffer every present fills
  int offscreen = 0;     // windowed mode only
  int window = 0;
  const char* window_class = nullptr; // the title given to screen_open, borrowed
  RowConverter converter = nullptr;
  int width = 0, height = 0;
  int active = 0;
  int pointer_x = 0, pointer_y = 0; // each 0 to 65535
  int button_left = 0, button_right = 0;
  int wheel_pos = 0;
  int saved_saver_state = 0;
  // Settings.
  int wheel_step = 1;
  uint8_t ask_fullscreen = 0;
  const char* dialog_text = nullptr;
  int windowed = 1;
  uint8_t borderless = 0;
  int flip_wait = 1;
  uint8_t allow_close = 1;
};

extern ScreenState screen_state;

// Setters, called by the set-up before screen_open.
void screen_allow_close(int allow);
void screen_configure(int ask, const char* question, int windowed, int borderless);
// Called once by the set-up: 1 when the display is open, 0 at the first step that failed.
int screen_open(const char* title, int width, int height);
// Called once per frame by every frame loop: pumps the window's events and shows the frame
// (height rows of width 0x00RRGGBB words). 0 only when the back buffer could not be locked.
int screen_update(const uint32_t* pixels);
// Called once at the end: releases whatever exists.
void screen_close();

// Input as the last pumped events left it.
int screen_mouse_x();
int screen_mouse_y();
int screen_mouse_left();
int screen_mouse_right();
int screen_wheel();
int screen_window();

// Offered, not used by the program.
void screen_set_flip_wait(int wait);
void screen_set_wheel(int step, int position);
void screen_saver_off();
void screen_saver_restore();

// The window's event handler, run by the pump; gives the event's result (0 when handled).
int screen_window_proc(const PlatformEvent& event);
// Windowed present and repaint: stretches the back buffer onto the window.
void screen_paint();
