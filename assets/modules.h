// modules.h -- the reader's four XM modules, built from assets/modules/.
#pragma once
#include "assets/asset.h"

constexpr int module_count = 4;

// The XM file of module 1 to 4; element 0 is empty.
extern const Asset xm_image[module_count + 1];
