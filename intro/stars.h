// stars.h -- the intro's star field: three layers drifting from left to right.
#pragma once

constexpr int star_count = 300;

// Positions in pixels of stars 1 to 300; each hundred is nearer than the one before.
extern double star_x[star_count + 1], star_y[star_count + 1];

// Called once before the intro: scatters the stars.
void init_stars();
// Called in every intro frame: draws each star where it is, then moves it on by intro_dt.
void draw_stars();
