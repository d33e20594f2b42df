// reader_loop.h -- the reader's main loop: scrolling, the handlers, drawing, present and timing.
#pragma once

constexpr int arrow_step = 6;        // pixels per frame while an arrow key is held
constexpr double wheel_factor = 4.0; // lines per wheel message
constexpr int short_page_offset = 5; // scroll_pixel on pages of fewer than 33 lines

// The wheel count read in this frame and in the previous one; 0 when the reader starts, so
// wheel turns made before it are applied in its first frame.
extern double wheel_now;
extern double wheel_prev;

// Called once by main after the transition; returns when Escape is pressed or QUIT was clicked.
void run_reader_loop();
// One reader frame; 0 when the exit test ended the loop before anything else ran.
int run_reader_frame();
