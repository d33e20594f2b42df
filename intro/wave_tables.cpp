// wave_tables.cpp -- the sines behind the scroller's path and the colours of the intro's writing.
#include "intro/wave_tables.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "intro/intro_clock.h"

int scroller_wave[screen_width + 1];
int reflection_wave[screen_width + 1];
uint32_t title_gradient[gradient_rows];
uint32_t scroller_gradient[gradient_rows];
uint32_t reflection_gradient[gradient_rows];

constexpr double wave_angle = 0.00873055555555556;        // radians per pair of columns
constexpr double colour_angle = 0.104766666666667 * 0.25; // radians per row
constexpr int last_unfaded_row = 521;
constexpr double fade_per_row = 0.015;

// Red, green and blue follow the same sine, some rows apart.
struct GradientShape {
  int apart, swing, middle;
};

constexpr GradientShape title_shape = {20, 90, 125};
constexpr GradientShape scroller_shape = {50, 100, 150};
constexpr GradientShape reflection_shape = {80, 50, 100};

// Two sines of different length and speed; the reflection swings against them, and less far.
// Columns go in pairs, as the font's pixels do.
static void compute_waves() {
  for (int pair = 0; pair <= screen_width / 2; pair++) {
    double ripple = std::sin((pair - 2.5 * intro_phase) * wave_angle * 1.5);
    double swell = std::sin((pair - 4 * intro_phase) * wave_angle);
    for (int x : {std::max(2 * pair - 1, 0), 2 * pair}) {
      scroller_wave[x] = std::lrint(ripple * 100 + swell * 73 + 310);
      reflection_wave[x] = std::lrint(592 - (ripple * 30 + swell * 48));
    }
  }
}

static double shade(const GradientShape& shape, double row) {
  return std::sin(row * colour_angle) * shape.swing + shape.middle;
}

static void compute_gradient(uint32_t* gradient, const GradientShape& shape, double phase) {
  int apart = shape.apart;
  long shades[2 * gradient_rows];
  for (int row = 0; row < gradient_rows + 2 * apart; row++) {
    shades[row] = std::lrint(shade(shape, row + phase));
  }
  for (int row = 0; row < gradient_rows; row++) {
    gradient[row] = pack_rgb(shades[row], shades[row + apart], shades[row + 2 * apart]);
  }
}

// Runs the other way, as a mirror image does, and fades to black towards the bottom edge.
static void compute_reflection_gradient() {
  constexpr int apart = reflection_shape.apart;
  double shades[gradient_rows + 2 * apart];
  for (int row = 0; row < std::ssize(shades); row++) {
    shades[row] = shade(reflection_shape, -10 - row);
  }
  double fade = 1.0;
  for (int row = 0; row < gradient_rows; row++) {
    reflection_gradient[row] =
        pack_rgb(static_cast<long>(shades[row] * fade), static_cast<long>(shades[row + apart] * fade),
                 static_cast<long>(shades[row + 2 * apart] * fade));
    if (row >= last_unfaded_row) {
      fade = std::max(fade - fade_per_row, 0.0);
    }
  }
}

void compute_wave_tables() {
  compute_waves();
  compute_gradient(title_gradient, title_shape, intro_phase);
  compute_gradient(scroller_gradient, scroller_shape, 0);
  compute_reflection_gradient();
}
