// stars.cpp -- scatters, draws and moves the stars.
#include "intro/stars.h"

#include <cmath>
#include <iterator>

#include "intro/intro_clock.h"
#include "intro/random.h"
#include "window/frame_buffer.h"

// Scatters the stars at random, then in each frame draws every star at its whole-pixel position
// and moves it right at its layer's speed, wrapping it at the screen's edge. Positions stay
// fractional between frames, so slow layers drift evenly.
double star_x[star_count + 1], star_y[star_count + 1];

struct StarLayer {
  uint32_t centre, edge;
  double speed;
};

static constexpr StarLayer star_layers[] = {
    {0x222222, 0x111111, 0.6},
    {0x444444, 0x222222, 1.2},
    {0x999999, 0x444444, 1.8},
};
constexpr int stars_per_layer = star_count / std::size(star_layers);

// Tops fall on rows 22 to 491, so with its rim a star covers rows 21 to 493 at most.
constexpr int field_top = 22, field_rows = 470;
constexpr int first_column = 5, last_column = 795; // beyond these a star moves unseen

void init_stars() {
  for (int star = 1; star <= star_count; star++) {
    star_x[star] = random_fraction() * screen_width;
    star_y[star] = random_fraction() * field_rows + field_top;
  }
}

// A square of 2 by 2 pixels with a dimmer rim along its four sides.
static void draw_star(int x, int y, const StarLayer& layer) {
  uint32_t* corner = &screen[y * screen_width + x];
  for (int i = 0; i < 2; i++) {
    uint32_t* row = corner + i * screen_width;
    row[0] = row[1] = layer.centre;
    row[-1] = row[2] = layer.edge;
    corner[i - screen_width] = corner[i + 2 * screen_width] = layer.edge;
  }
}

void draw_stars() {
  for (int star = 1; star <= star_count; star++) {
    // Stars 1 to 100 take layer 0, 101 to 200 layer 1; the nearer, brighter layers are drawn later
    // and cover the others.
    const StarLayer& layer = star_layers[(star - 1) / stars_per_layer];
    double column = std::floor(star_x[star]);
    if (column >= first_column && column <= last_column) {
      draw_star(static_cast<int>(column), static_cast<int>(std::floor(star_y[star])), layer);
    }
    star_x[star] += layer.speed * intro_dt;
    if (star_x[star] > screen_width) {
      // Subtracting the width instead of setting 0 keeps the overshoot, and with it the spacing
      // between stars.
      star_x[star] -= screen_width;
    }
  }
}
