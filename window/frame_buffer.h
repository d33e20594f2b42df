// frame_buffer.h -- the one frame that every drawing routine writes and the window presents.
#pragma once
#include <cstdint>

constexpr int screen_width = 800;
constexpr int screen_height = 600;

// 0x00RRGGBB per pixel, rows top to bottom, pixel (x, y) at y * screen_width + x.
// The top byte is ignored by every reader.
using FrameBuffer = uint32_t[screen_width * screen_height];

extern FrameBuffer screen;

// A pixel from its three channels, each 0 to 255.
constexpr uint32_t pack_rgb(long red, long green, long blue) {
  return static_cast<uint32_t>(red << 16 | green << 8 | blue);
}

// Fills count whole rows of screen, from row top on; does not clip.
void fill_rows(int top, int count, uint32_t colour);
// Makes all of screen black.
void clear_screen();
