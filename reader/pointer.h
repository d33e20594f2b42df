// pointer.h -- the reader's own mouse pointer, an arrow with two looks.
#pragma once
#include <cstdint>

constexpr int cursor_w = 11;
constexpr int cursor_h = 11;
constexpr uint8_t look_normal = 1;
constexpr uint8_t look_hover = 2;

// The two images, row by row; colour 0 is transparent.
extern uint32_t cursor_normal[cursor_w * cursor_h], cursor_hover[cursor_w * cursor_h];
// Reset by draw_buttons in every frame, then set by whatever lies under the pointer.
extern uint8_t cursor_look;

// Called once by the set-up, before read_buttons: builds both images from the data table.
void read_cursor();
// The last drawing step of a reader frame: the arrow with its tip at (x, y).
void draw_cursor(int x, int y);
