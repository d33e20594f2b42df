// random.cpp -- random fractions from the standard library's Mersenne Twister.
#include "intro/random.h"

#include <random>

constexpr int random_steps = 32768;

static std::mt19937 engine;

// Not a standard distribution: those may differ from one library to the next, the engine may not.
double random_fraction() { return static_cast<double>(engine() % random_steps) / random_steps; }

void seed_random(uint32_t seed) { engine.seed(seed); }
