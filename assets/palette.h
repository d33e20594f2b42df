// palette.h -- a compiled-in palette as frame-buffer colours.
#pragma once
#include "assets/asset.h"

constexpr int palette_size = 256;
using Palette = uint32_t[palette_size];

// From three bytes per entry (red, green, blue) to 0x00RRGGBB words.
inline void unpack_palette(Asset rgb, Palette& palette) {
  for (int entry = 0; entry < palette_size; entry++) {
    palette[entry] = rgb[3 * entry] << 16 | rgb[3 * entry + 1] << 8 | rgb[3 * entry + 2];
  }
}
