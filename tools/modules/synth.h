// synth.h -- the synthesiser that makes every voice's sample.
#pragma once
#include <cmath>
#include <numbers>
#include <random>

#include "tools/modules/score.h"

constexpr double two_pi = 2 * std::numbers::pi;

// A sample before its level is set.
struct Sound {
  std::vector<double> values;
  size_t loop_length = 0;
};

inline double sample_rate(const Instrument& instrument) { return 8363.0 * instrument.oversampling; }

// From -1 to 1. The standard fixes this generator's output, so every build makes the same noise.
inline double white_noise(std::minstd_rand& random) { return 2.0 * random() / std::minstd_rand::max() - 1.0; }

// A pitched sound: its beginning, in which the timbre moves, and then a seamless loop.
Sound synth_tone(const Instrument& instrument, const std::vector<int>& chord);
// One stroke of a drum, at the given rate.
Sound synth_drum(const Instrument& instrument, double rate);
// Called by make_module for each voice of the score.
Sample synth_sample(const Score& score, const Voice& voice);
