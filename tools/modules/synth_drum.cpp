// synth_drum.cpp -- drums, cymbals and noise sweeps: a falling sine, a band of noise and a small room.
#include <algorithm>

#include "tools/modules/synth.h"

constexpr double metal_hz[] = {317, 463, 571, 709, 853, 1187}; // square waves with no harmonic in common
constexpr double room_delays[] = {0.0231, 0.0297, 0.0371, 0.0411, 0.0437};
constexpr double room_feedback = 0.72;
constexpr double clap_seconds = 0.009;
constexpr double fade_share = 0.25; // the end of the sample, over which it fades out

static void add_body(std::vector<double>& values, const Instrument& drum, double rate) {
  double phase = 0;
  for (size_t i = 0; i < values.size(); i++) {
    double seconds = i / rate;
    values[i] += std::sin(phase) * std::exp(-seconds / drum.decay);
    phase += two_pi / rate * std::lerp(drum.tone.to, drum.tone.from, std::exp(-seconds / drum.sweep));
  }
}

static double metal_wave(double seconds) {
  double sum = 0;
  for (double hz : metal_hz) {
    sum += std::fmod(hz * seconds, 1.0) < 0.5 ? 0.5 : -0.5;
  }
  return sum;
}

// The noise dies away once the attack and the hand claps, if any, are over.
static double noise_level(const Instrument& drum, double seconds) {
  double clapping = drum.claps * clap_seconds;
  if (seconds < clapping) {
    return std::exp(-3 * std::fmod(seconds, clap_seconds) / clap_seconds);
  }
  return std::exp(-std::max(0.0, seconds - clapping - drum.attack) / drum.hiss);
}

// Noise through a state-variable band-pass filter, whose centre moves over the whole length.
static void add_noise(std::vector<double>& values, const Instrument& drum, double rate) {
  std::minstd_rand random;
  double band_state = 0;
  double low_state = 0;
  for (size_t i = 0; i < values.size(); i++) {
    double seconds = i / rate;
    double hz = drum.band.from * std::pow(drum.band.to / drum.band.from, seconds / drum.length);
    double slope = std::tan(std::numbers::pi * std::min(hz / rate, 0.45));
    double source = std::lerp(white_noise(random), metal_wave(seconds), drum.metal);
    double band = (band_state + slope * (source - low_state)) / (1 + slope * (slope + 1 / drum.resonance));
    band_state = 2 * band - band_state;
    low_state += 2 * slope * band;
    values[i] += drum.noise * band * noise_level(drum, seconds);
  }
}

static void add_room(std::vector<double>& values, double level, double rate) {
  const std::vector<double> dry = values;
  for (double delay_seconds : room_delays) {
    size_t delay = delay_seconds * rate;
    std::vector<double> wet(dry.size());
    for (size_t i = delay + 1; i < dry.size(); i++) {
      // Each reflection is a little duller than the last.
      wet[i] = dry[i - delay] + room_feedback * std::lerp(wet[i - delay], wet[i - delay - 1], 0.3);
      values[i] += level * wet[i] / std::size(room_delays);
    }
  }
}

Sound synth_drum(const Instrument& drum, double rate) {
  std::vector<double> values(static_cast<size_t>(drum.length * rate));
  add_body(values, drum, rate);
  add_noise(values, drum, rate);
  for (size_t i = 0; i < values.size(); i++) {
    double risen = std::min(1.0, i / rate / drum.attack);
    values[i] *= risen * risen;
  }
  add_room(values, drum.room, rate);
  for (size_t i = 0; i < values.size(); i++) {
    double driven = drum.drive > 0 ? std::tanh(drum.drive * values[i]) : values[i];
    values[i] = driven * std::min(1.0, (values.size() - 1 - i) / (fade_share * values.size()));
  }
  return {values, 0};
}
