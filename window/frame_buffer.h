// frame_buffer.h -- the one frame that every drawing routine writes and the window presents.
#pragma once
#include <cstdint>

constexpr int screen_width = 800;
constexpr int screen_height = 600;

// 0x00RRGGBB per pixel, rows top to bottom, pixel (x, y) at y * screen_width + x.
// The top byte is ignored by every reader.
extern uint32_t screen[screen_width * screen_height];
