// screen.cpp -- the framebuffer window: open, present, close and the window's event handler.
#include "window/screen.h"

#include <cstdlib>

// The one shared record behind every function here: the setters fill it, screen_open turns it into
// a display and a chosen converter, screen_update pumps events into it and presents frames, and
// screen_close clears its existence flags. Setters that affect opening must run before
// screen_open.
ScreenState screen_state;

static ScreenState& st = screen_state;

// Only the low byte is kept, so 256 counts as 0 and forbids closing.
void screen_allow_close(int allow) { st.allow_close = static_cast<uint8_t>(allow & 0xFF); }

void screen_configure(int ask, const char* question, int windowed, int borderless) {
  st.ask_fullscreen = static_cast<uint8_t>(ask & 0xFF);
  // The question must not be null, and a non-empty one is kept by pointer, so it must stay alive
  // until screen_open has shown it.
  st.dialog_text = (question[0] == '\0') ? "Fullscreen Mode ?" : question;
  // With asking on, the windowed argument is ignored.
  if (ask == 0) {
    st.windowed = windowed;
  }
  st.borderless = static_cast<uint8_t>(borderless & 0xFF);
}

// Full screen: the display taken exclusively, 32, 24 or 16 bits, two back buffers or one.
static int open_full_screen(const char* title, int width, int height) {
  st.window_class = title;
  platform_window_create(title, width, height, 0, st.borderless);
  st.window = 1;
  if (!platform_take_display(1)) {
    return 0;
  }
  // Short-circuit evaluation stops at the first depth accepted, so 24 and 16 bits are tried only
  // after 32 fails.
  if (!platform_set_mode(width, height, 32) && !platform_set_mode(width, height, 24) &&
      !platform_set_mode(width, height, 16)) {
    return 0;
  }
  if (!platform_create_flip_chain(2) && !platform_create_flip_chain(1)) {
    return 0;
  }
  st.primary = 1;
  st.back = 1;
  return 1;
}

// Windowed: an ordinary window and an offscreen buffer stretched onto it.
static int open_windowed(const char* title, int width, int height) {
  st.window_class = title;
  platform_window_create(title, width, height, 1, st.borderless);
  st.window = 1;
  if (!platform_take_display(0)) {
    return 0;
  }
  if (!platform_create_offscreen(width, height)) {
    return 0;
  }
  st.primary = 1;
  st.offscreen = 1;
  st.back = 1;
  return 1;
}

// Each failure returns at once without undoing earlier steps; the flags already set tell
// screen_close what to release.
int screen_open(const char* title, int width, int height) {
  st.width = width;
  st.height = height;
  if (!platform_display_init()) {
    return 0;
  }
  st.display_layer = 1;
  if (st.ask_fullscreen == 1) {
    // A yes means full screen, so it stores 0 in windowed and replaces any configured choice.
    st.windowed = platform_ask_yes_no(title, st.dialog_text) ? 0 : 1;
  }
  int opened = (st.windowed == 0) ? open_full_screen(title, width, height) : open_windowed(title, width, height);
  if (!opened) {
    return 0;
  }
  // Read only after the display is set up, because the mode decides the channel masks from which
  // the converter is picked.
  PlatformPixelFormat format{};
  if (!platform_pixel_format(&format) || !format.rgb) {
    return 0;
  }
  st.converter = screen_pick_converter(format.bits, format.red_mask, format.green_mask, format.blue_mask);
  if (st.converter == nullptr) {
    return 0;
  }
  platform_screen_saver(0);
  return 1;
}

// Events are handled even while the window is inactive, which is how an activation event can turn
// drawing back on. An inactive window skips the frame and still returns 1.
int screen_update(const uint32_t* pixels) {
  PlatformEvent event;
  while (platform_next_event(&event)) {
    screen_window_proc(event);
  }
  if (st.active != 0) {
    platform_restore();
    uint8_t* memory = nullptr;
    int pitch = 0;
    if (!platform_lock(&memory, &pitch)) {
      return 0;
    }
    for (int row = 0; row < st.height; row++) {
      // Source rows are packed by width in pixels, while destination rows advance by pitch in
      // bytes. At width 640, row 2 starts at pixel 1280 of the source and at byte 2 * pitch of the
      // buffer.
      st.converter(pixels + static_cast<size_t>(row) * st.width, memory + static_cast<size_t>(row) * pitch, st.width);
    }
    platform_unlock();
    if (st.windowed == 0) {
      platform_flip(st.flip_wait);
    } else {
      screen_paint();
    }
    platform_sleep(0);
  }
  if (st.windowed != 0) {
    platform_sleep(1);
  }
  return 1;
}

// Buffers go first and the display layer last, since restoring the mode still needs the layer.
// Cleared flags make a repeated call skip those releases.
void screen_close() {
  if (st.offscreen || st.primary) {
    platform_release_buffers();
    st.offscreen = 0;
    st.primary = 0;
    st.back = 0;
  }
  if (st.display_layer) {
    platform_restore_mode();
  }
  platform_window_destroy();
  st.window = 0;
  if (st.display_layer) {
    platform_display_shutdown();
    st.display_layer = 0;
  }
  platform_screen_saver(1);
}

void screen_paint() {
  // Full screen never sets offscreen, so paint events do nothing there and frames appear only
  // through the flip.
  if (!st.primary || !st.offscreen) {
    return;
  }
  platform_paint();
}

// Escape and the close request end the process only when closing is allowed.
static void close_request() {
  if (st.allow_close != 0) {
    screen_close();
    // Exiting here keeps control from returning to screen_update, which would go on to lock
    // buffers just released.
    std::exit(0);
  }
}

int screen_window_proc(const PlatformEvent& event) {
  switch (event.kind) {
  case platform_event_paint:
    screen_paint();
    return 0;
  case platform_event_activate:
    st.active = event.value;
    return 0;
  case platform_event_key_down:
    if ((event.value & 0xFF) == VK_ESCAPE) {
      close_request();
    }
    return 0;
  case platform_event_close:
    close_request();
    return 0;
  case platform_event_mouse_move:
    // The mask keeps the low 16 bits, so a coordinate of -1 is stored as 65535.
    st.pointer_x = event.x & 0xFFFF;
    st.pointer_y = event.y & 0xFFFF;
    return 0;
  case platform_event_left_down:
    st.button_left = 1;
    return 0;
  case platform_event_left_up:
    st.button_left = 0;
    return 0;
  case platform_event_right_down:
    st.button_right = 1;
    return 0;
  case platform_event_right_up:
    st.button_right = 0;
    return 0;
  case platform_event_wheel:
    // Only the sign counts: each event moves the position by one wheel_step however large its
    // value, and zero counts as upward.
    if (event.value < 0) {
      st.wheel_pos -= st.wheel_step;
    } else {
      st.wheel_pos += st.wheel_step;
    }
    return 0;
  default:
    return 0;
  }
}

int screen_mouse_x() { return st.pointer_x; }
int screen_mouse_y() { return st.pointer_y; }
int screen_mouse_left() { return st.button_left; }
int screen_mouse_right() { return st.button_right; }
int screen_wheel() { return st.wheel_pos; }
int screen_window() { return st.window; }

void screen_set_flip_wait(int wait) { st.flip_wait = wait; }

void screen_set_wheel(int step, int position) {
  st.wheel_step = step;
  st.wheel_pos = position;
}

void screen_saver_off() {
  st.saved_saver_state = platform_screen_saver_state();
  platform_screen_saver(0);
}

// Relies on an earlier screen_saver_off; without it the initial 0 is passed on, which turns the
// saver off.
void screen_saver_restore() { platform_screen_saver(st.saved_saver_state); }
