// reader_clock.cpp -- times the reader's frames.
#include "reader/reader_clock.h"

#include "platform/platform.h"

// Turns the time between the two calls, sleep included, into anim_clock units: 0.02 seconds add 5.
double frame_start;
double anim_clock;

void begin_reader_frame() { frame_start = platform_clock(); }

void end_reader_frame() {
  platform_sleep(1);
  anim_clock += (platform_clock() - frame_start) * anim_rate;
}
