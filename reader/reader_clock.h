// reader_clock.h -- the reader's clock and the flags that the reader loop shares with the reader.
#pragma once

constexpr double anim_rate = 250.0; // animation clock units per second

// Clock reading at the start of the reader frame; a page wipe moves it to its own last step.
extern double frame_start;
// The animation clock: advanced by the elapsed seconds times anim_rate every frame and wipe step.
extern double anim_clock;
// Set by QUIT; ends the reader loop at the next frame.
extern int quit_flag;
