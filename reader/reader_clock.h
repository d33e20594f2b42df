// reader_clock.h -- the clock that moves the rainbow bars, kept by the reader loop and the page wipes.
#pragma once

constexpr double anim_rate = 250.0; // anim_clock units per second

// Clock reading at the start of the frame; a page wipe moves it on to its own last step.
extern double frame_start;
extern double anim_clock;

// The first and the last thing in a reader frame or a wipe step: the last one sleeps a
// millisecond and adds the time since frame_start to anim_clock.
void begin_reader_frame();
void end_reader_frame();
