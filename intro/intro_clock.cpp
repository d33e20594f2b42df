// intro_clock.cpp -- owns the intro's time values.
#include "intro/intro_clock.h"

double intro_phase;
double intro_dt;
