// reader_clock.cpp -- owns the reader's clock and its quit flag.
#include "reader/reader_clock.h"

double frame_start = 0.0;
double anim_clock = 0.0;
int quit_flag = 0;
