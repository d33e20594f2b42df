// wave_tables.h -- this frame's wave heights by screen column, and colours by screen row.
#pragma once
#include <cstdint>

#include "window/frame_buffer.h"

constexpr int gradient_rows = 631;

extern int scroller_wave[screen_width + 1];   // top row of the scroller's glyphs
extern int reflection_wave[screen_width + 1]; // top row of their reflection
extern uint32_t title_gradient[gradient_rows];
extern uint32_t scroller_gradient[gradient_rows];
extern uint32_t reflection_gradient[gradient_rows];

// Called in every intro frame before any writing is drawn: fills the tables for intro_phase.
void compute_wave_tables();
