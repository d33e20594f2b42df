// raster_bars.cpp -- paints the intro's background in whole rows.
#include "intro/raster_bars.h"

#include <cmath>

#include "intro/intro_clock.h"
#include "window/frame_buffer.h"

constexpr int sky_rows = 50, sky_step = 3;

constexpr int bar_pairs = 7, bar_rows = 32;
constexpr int pair_lead = 4;       // phase by which each pair runs ahead of the one before
constexpr double half_turn = 3.14; // not quite pi; the bars' positions rely on it
constexpr int half_turn_phase = 90;
constexpr int upper_centre = 375, upper_swing = 100;
constexpr int lower_centre = 595, lower_swing = -80;

void clear_intro_frame() {
  clear_screen();
  for (int row = 1; row <= sky_rows; row++) {
    fill_rows(row, 1, pack_rgb(0, 0, (sky_rows + 1 - row) * sky_step));
  }
}

void draw_raster_bar(int step, int y) {
  int blue = 0;
  for (int row = 0; row < bar_rows && y + row < screen_height; row++) {
    blue += row < bar_rows / 2 ? step : -step;
    fill_rows(y + row, 1, pack_rgb(0, 0, blue));
  }
}

void draw_raster_bars() {
  for (int pair = 1; pair <= bar_pairs; pair++) {
    double swing = std::sin((pair_lead * pair + intro_phase) * half_turn / half_turn_phase);
    draw_raster_bar(2 * pair, std::lrint(swing * upper_swing + upper_centre));
    draw_raster_bar(pair, std::lrint(swing * lower_swing + lower_centre));
  }
}
