// window_probe.cpp -- a small program for the window tests under Xvfb: opens the display full
// screen, presents a known picture (also written to a PPM file), and reports every change of
// the mouse, wheel and polled keys on stdout until Escape is pressed.
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "window/screen.h"

// Makes an 800 by 600 picture by formula, saves it as a binary PPM, then presents it over and over
// while polling the mouse and a few keys. The colour of a pixel depends on its position alone: red
// runs from 0 to 255 across the width, green does the same down the height, and blue switches
// between 0x20 and 0xE0 in squares of 40 pixels. A shifted, mirrored or channel-swapped display
// therefore shows up against the file. Escape ends the loop with exit code 0, a failed open gives
// 1.
static uint32_t probe_pixel(int x, int y) {
  uint32_t r = static_cast<uint32_t>(x * 255 / 799);
  uint32_t g = static_cast<uint32_t>(y * 255 / 599);
  uint32_t b = static_cast<uint32_t>(((x / 40) + (y / 40)) % 2 ? 0xE0 : 0x20);
  return (r << 16) | (g << 8) | b;
}

static void write_ppm(const char* path, const std::vector<uint32_t>& frame) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    return;
  }
  std::fprintf(file, "P6\n800 600\n255\n");
  for (uint32_t v : frame) {
    unsigned char rgb[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>(v)};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

int main(int argc, char** argv) {
  const char* ppm = argc > 1 ? argv[1] : "probe.ppm";
  std::vector<uint32_t> frame(800 * 600);
  for (int y = 0; y < 600; y++) {
    for (int x = 0; x < 800; x++) {
      frame[static_cast<size_t>(y) * 800 + x] = probe_pixel(x, y);
    }
  }
  write_ppm(ppm, frame);
  screen_allow_close(0);
  screen_configure(0, "q", 0, 1);
  if (!screen_open("window probe", 800, 600)) {
    std::printf("open failed\n");
    return 1;
  }
  PlatformPixelFormat format{};
  platform_pixel_format(&format);
  std::printf("format %d %X %X %X\n", format.bits, format.red_mask, format.green_mask, format.blue_mask);
  const int keys[] = {VK_ESCAPE, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_F1, VK_F12};
  // One differing value is enough to print, so these unlikely readings normally make the first
  // pass report the mouse once.
  int last_x = -1, last_y = -1, last_left = -1, last_wheel = 0x7FFFFFFF;
  for (;;) {
    screen_update(frame.data());
    if (screen_mouse_x() != last_x || screen_mouse_y() != last_y || screen_mouse_left() != last_left ||
        screen_wheel() != last_wheel) {
      last_x = screen_mouse_x();
      last_y = screen_mouse_y();
      last_left = screen_mouse_left();
      last_wheel = screen_wheel();
      std::printf("mouse %d %d left %d wheel %d\n", last_x, last_y, last_left, last_wheel);
    }
    for (int vk : keys) {
      uint16_t state = platform_key_state(vk);
      // States 0 and 0x8000 are passed over to keep a steady key from filling the output; 0x8001,
      // for example, is printed as 32769.
      if (state != 0 && state != 0x8000) {
        std::printf("key %d %d\n", vk, state);
      }
      if (vk == VK_ESCAPE && state == 0x8001) {
        std::fflush(stdout);
        screen_close();
        return 0;
      }
    }
    // Output to a pipe is held in a buffer, so each pass flushes it for a program that follows
    // along.
    std::fflush(stdout);
  }
}
