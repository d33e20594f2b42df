// random.h -- the random numbers behind the stars, the flashes and the choice of the first tune.
#pragma once
#include <cstdint>

// Uniform in [0, 1) in steps of 1/32768. Until seed_random, the same sequence on every machine.
double random_fraction();
void seed_random(uint32_t seed);
