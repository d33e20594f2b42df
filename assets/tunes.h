// tunes.h -- the intro's twelve C64 tunes, built from assets/tunes/.
#pragma once
#include "assets/asset.h"

constexpr int tune_count = 12;

// The PSID file of tune 1 to 12; element 0 is empty.
extern const Asset sid_image[tune_count + 1];
