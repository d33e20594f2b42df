// intro_clock.h -- the two time values that move everything in the intro; the intro loop sets them.
#pragma once

extern double intro_phase; // the waves' clock: grows by 50 a second from 0
extern double intro_dt;    // this frame's step: 250 times the seconds that the previous frame took
