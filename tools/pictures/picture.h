// picture.h -- the form in which every picture tool hands over its result.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "tools/common/tool_io.h"

// Writes STEM.bitmap, one palette index per pixel, and STEM.rgb, the palette's red, green and blue
// bytes filled up with black to 256 entries.
inline void write_picture(const std::string& stem, std::span<const uint8_t> bitmap, std::span<const uint8_t> rgb) {
  std::string palette(rgb.begin(), rgb.end());
  palette.resize(256 * 3);
  tool_write_file(stem + ".bitmap", std::string(bitmap.begin(), bitmap.end()));
  tool_write_file(stem + ".rgb", palette);
}
