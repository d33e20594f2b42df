// platform.h -- the program's only door to the display, the window's events, the keyboard,
// the clock and message boxes. SDL stays behind it; the tests link a fake in its place.
#pragma once
#include <cstdint>

// Virtual-key codes polled by the program.
constexpr int VK_ESCAPE = 27;
constexpr int VK_PRIOR = 33; // Page Up
constexpr int VK_NEXT = 34;  // Page Down
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_UP = 38;
constexpr int VK_DOWN = 40;
constexpr int VK_F1 = 112; // the function keys follow each other
constexpr int VK_F2 = 113;
constexpr int VK_F12 = 123;

// The channel layout of the display's pixels.
struct PlatformPixelFormat {
  int rgb;  // 0 for a palette or any other non-RGB format
  int bits; // bits per pixel as stored: 32, 24 or 16
  uint32_t red_mask, green_mask, blue_mask;
};

// What the window reports, in the shape of the window messages the framebuffer window handles.
enum PlatformEventKind {
  platform_event_paint = 1,  // the window's contents need drawing again
  platform_event_activate,   // value: 1 the application became active, 0 it lost activation
  platform_event_key_down,   // value: virtual-key code (only Escape is reported)
  platform_event_close,      // the user asked to close the window
  platform_event_mouse_move, // x, y: a pixel of the frame
  platform_event_left_down,
  platform_event_left_up,
  platform_event_right_down,
  platform_event_right_up,
  platform_event_wheel, // value: signed delta, positive away from the user
};

struct PlatformEvent {
  int kind;
  int value;
  int x, y;
};

// Display. Called by the framebuffer window only: open the layer, create the window, take the
// display, then in full screen set a mode and make a flip chain, or in a window make the
// offscreen buffer; query the pixel layout; present; and release in the reverse order.
int platform_display_init(); // 1 when a display can be reached
int platform_window_create(const char* title, int width, int height, int windowed, int borderless);
int platform_take_display(int exclusive);               // 0 when there is no window
int platform_set_mode(int width, int height, int bits); // 1 when the display offers that depth
int platform_create_flip_chain(int back_buffers);       // 1 when a chain of that many exists
int platform_create_offscreen(int width, int height);   // windowed back buffer
int platform_pixel_format(PlatformPixelFormat* format); // 1 and the back buffer's layout, else 0
void platform_restore();                                // makes lost buffers usable again
int platform_lock(uint8_t** pixels, int* pitch);        // 1 and the back buffer's memory
void platform_unlock();
void platform_flip(int wait_for_refresh); // full screen: show the back buffer
void platform_paint();                    // windowed: stretch it onto the window
void platform_release_buffers();          // the flip chain or offscreen buffer
void platform_restore_mode();             // the desktop as it was, display shared
void platform_window_destroy();
void platform_display_shutdown(); // closes the layer opened by init

// Events: 1 and the next pending event of the window, 0 when this frame gets no more: a press
// and its release never come in the same frame. Also feeds the key states below.
int platform_next_event(PlatformEvent* event);

// A key's state: bit 15 while the key is down, bit 0 when it went down since
// the previous query of that key (auto-repeat is not a new press).
uint16_t platform_key_state(int vk);
constexpr uint16_t key_down_bit = 0x8000;
constexpr uint16_t key_new_bit = 0x0001;

// True once for each press of a key, provided that it is still down.
inline bool key_struck(int vk) { return platform_key_state(vk) == (key_down_bit | key_new_bit); }

double platform_clock();     // seconds from the high-resolution counter; differences only
void platform_sleep(int ms); // 0 gives up the rest of the time slice

int platform_ask_yes_no(const char* caption, const char* text); // 1 for Yes
void platform_error_box(const char* caption, const char* text);
void platform_screen_saver(int enabled);
int platform_screen_saver_state(); // 1 while the screen saver may run
void platform_hide_pointer();
