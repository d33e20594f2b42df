// analyzer.h -- the reader's spectrum analyzer: 40 bars pushed up by the notes the module plays.
#pragma once

constexpr int analyzer_max_bars = 40;
constexpr int analyzer_base = 147; // bottom row of the bars in skin 1's coordinates
constexpr int analyzer_colour_rows = 601;

extern int bar_count;                               // 40 once init_analyzer_bars ran
extern int bar_pitch;                               // 12: 11 pixels of bar, 1 of gap
extern double bar_pos[analyzer_max_bars];           // top row of each bar; smaller is higher
extern int analyzer_colours1[analyzer_colour_rows]; // bar colour by row, skin 1
extern int analyzer_colours2[analyzer_colour_rows]; // bar colour by row, skin 2 (drawn 2 rows lower)

// Called by the set-up once, before the button table is read: the bar colours of both skins.
void init_analyzer_colours();
// Called by the set-up once, after the button table was read: 40 bars 12 pixels apart, at rest.
void init_analyzer_bars();
// Called by init_analyzer_bars: every bar back to analyzer_base.
void reset_analyzer();
// Called by run_analyzer: each channel's note in range pushes its bar and the two neighbours up.
void feed_analyzer();
// Called by run_analyzer: clamps, lets every bar fall by 2 and draws it into screen.
void draw_analyzer();
// Called by the reader loop and every wipe step while MUTE is off: feed_analyzer, then draw_analyzer.
void run_analyzer();
