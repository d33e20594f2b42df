// flashes.h -- the bands of random colours that lead into and out of the intro.
#pragma once

// Each presents frames of its own for half a second, with bands 10 or 2 rows high.
void flash_bands_10();
void flash_bands_2();
