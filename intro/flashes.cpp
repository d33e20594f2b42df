// flashes.cpp -- half a second of full-screen bands, in new colours every frame.
#include "intro/flashes.h"

#include <cmath>

#include "intro/random.h"
#include "platform/platform.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

// Repaints the whole screen in bands of random colours and presents each frame itself, holding up
// the caller until half a second has passed on the platform clock.
constexpr double flash_seconds = 0.5;

static uint32_t random_colour() {
  long channels[3];
  for (long& channel : channels) {
    // Rounding reaches both ends: fraction 0 gives 0, and the largest, 32767/32768, gives 254.99
    // and so 255.
    channel = std::lrint(random_fraction() * 255);
  }
  return pack_rgb(channels[0], channels[1], channels[2]);
}

static void flash_bands(int band_rows) {
  double end = platform_clock() + flash_seconds;
  while (platform_clock() < end) {
    for (int y = 0; y < screen_height; y += band_rows) {
      fill_rows(y, band_rows, random_colour());
    }
    screen_update(screen);
    platform_sleep(1);
  }
}

void flash_bands_10() { flash_bands(10); }

void flash_bands_2() { flash_bands(2); }
