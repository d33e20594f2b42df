// module_switcher.h -- switching the reader's background music between the four compiled-in modules.
#pragma once
#include "assets/modules.h"

// Byte length of module n (1 to 4), set by the set-up from the compiled-in images.
extern int xm_size[module_count + 1];
// Channel count of the module that start_module started last; 0 before the first.
extern int xm_channels;

// Called by the transition into the reader with 1 and by MUSIC 1 to 4: stops and frees the
// playing module, then loads and plays module n from its beginning.
void start_module(int n);
