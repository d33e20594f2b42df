// synth_tone.cpp -- pitched sounds and whole chords: filtered harmonics or FM, ending in a seamless loop.
#include <algorithm>
#include <complex>

#include "tools/modules/synth.h"

constexpr double plain_loop_seconds = 0.06;
constexpr double rich_loop_seconds = 0.7; // chords and detuned tones need room to beat
constexpr double highest_partial = 0.36;  // of the rate: leaves room to play above the root without aliasing
constexpr double tine_ratio = 7;
constexpr double tine_seconds = 0.02;
constexpr double breath_seconds = 0.025;

// The sound being made.
static Sound sound;
static double rate;
static std::vector<double> unsettled; // by sample: 1 at the start, 0 from the end of the sweep on
static std::vector<double> cutoff;
static std::minstd_rand random_source;

static double note_hz(int note) { return 440.0 * std::exp2((note - (middle_c + 9)) / 12.0); }

// Of the lengths from `seconds` to a third more, the one that whole cycles of all notes fit best.
static size_t best_loop_length(const std::vector<double>& notes_hz, double seconds) {
  size_t best = 0;
  double best_error = 1;
  for (size_t length = seconds * rate; length < seconds * rate * 4 / 3; length++) {
    double error = 0;
    for (double hz : notes_hz) {
      double cycles = hz * length / rate;
      error = std::max(error, std::abs(std::round(cycles) / cycles - 1));
    }
    if (best == 0 || error < best_error) {
      best = length;
      best_error = error;
    }
  }
  return best;
}

// Radians a sample for the nearest frequency that has whole cycles in the loop.
static double looping_step(double hz) { return two_pi * std::round(hz * sound.loop_length / rate) / sound.loop_length; }

static double harmonic_level(const Instrument& instrument, int harmonic) {
  if (instrument.wave == wave_partials) {
    return harmonic <= std::ssize(instrument.partials) ? instrument.partials[harmonic - 1] : 0;
  }
  return (instrument.wave == wave_pulse ? std::sin(std::numbers::pi * harmonic * instrument.duty) : 1.0) / harmonic;
}

// One sine, as loud at each moment as a resonant three-pole low-pass filter would leave it.
static void add_partial(double hz, double level, double phase, double resonance) {
  std::complex<double> turn = std::polar(1.0, looping_step(hz));
  std::complex<double> phasor = std::polar(1.0, phase);
  double passed = 0;
  for (size_t i = 0; i < sound.values.size(); i++) {
    if (i == 0 || cutoff[i] != cutoff[i - 1]) {
      double square = hz * hz / (cutoff[i] * cutoff[i]);
      passed = level / std::sqrt(((1 - square) * (1 - square) + square / (resonance * resonance)) * (1 + square / 4));
    }
    sound.values[i] += passed * phasor.imag();
    phasor *= turn;
  }
}

static void add_harmonics(const Instrument& instrument, double hz) {
  double spread = std::exp2(instrument.detune / 1200);
  for (int harmonic = 1; harmonic * hz < highest_partial * rate; harmonic++) {
    double level = harmonic_level(instrument, harmonic);
    // Scattered phases give the same timbre with lower peaks.
    add_partial(harmonic * hz, level, two_pi * white_noise(random_source), instrument.resonance);
    if (instrument.detune > 0) {
      double side_level = level * (harmonic == 1 ? 0.15 : 0.5); // a beating fundamental sounds seasick
      for (double side : {spread, 1 / spread}) {
        add_partial(harmonic * hz * side, side_level, two_pi * white_noise(random_source), instrument.resonance);
      }
    }
  }
}

static void add_fm(const Instrument& instrument, double hz) {
  double step = looping_step(hz);
  double modulator_step = looping_step(step / two_pi * rate * instrument.ratio);
  for (size_t i = 0; i < sound.values.size(); i++) {
    double index = std::lerp(instrument.index.to, instrument.index.from, unsettled[i]);
    double tine = instrument.tine * unsettled[i] * std::exp(-(i / rate) / tine_seconds);
    sound.values[i] +=
        std::sin(step * i + index * std::sin(modulator_step * i) + tine * std::sin(tine_ratio * step * i));
  }
}

// The soft start, and the breath or pick noise in it. Both are over before the loop begins.
static void shape_attack(const Instrument& instrument) {
  double noise = 0;
  for (size_t i = 0; i < sound.values.size(); i++) {
    double seconds = i / rate;
    noise += 0.4 * (white_noise(random_source) - noise);
    sound.values[i] += instrument.noise * noise * unsettled[i] * std::exp(-seconds / breath_seconds);
    sound.values[i] *= std::min(1.0, seconds / instrument.attack);
  }
}

static void prepare_sweep(const Instrument& instrument) {
  const double floor = std::exp(-3.0);
  unsettled.clear();
  cutoff.clear();
  for (size_t i = 0; i < sound.values.size(); i++) {
    unsettled.push_back(std::max(0.0, (std::exp(-3 * (i / rate) / instrument.sweep) - floor) / (1 - floor)));
    cutoff.push_back(instrument.cutoff.to * std::pow(instrument.cutoff.from / instrument.cutoff.to, unsettled[i]));
  }
}

Sound synth_tone(const Instrument& instrument, const std::vector<int>& chord) {
  std::vector<double> notes_hz;
  for (int semitones : chord) {
    notes_hz.push_back(note_hz(instrument.root + semitones));
  }
  rate = sample_rate(instrument);
  random_source.seed();
  bool rich = chord.size() > 1 || instrument.detune > 0;
  sound.loop_length = best_loop_length(notes_hz, rich ? rich_loop_seconds : plain_loop_seconds);
  size_t beginning = std::ceil(std::max(instrument.sweep, instrument.attack) * rate);
  sound.values.assign(beginning + sound.loop_length, 0.0);
  prepare_sweep(instrument);
  for (double hz : notes_hz) {
    if (instrument.wave == wave_fm) {
      add_fm(instrument, hz);
    } else {
      add_harmonics(instrument, hz);
    }
  }
  shape_attack(instrument);
  return sound;
}
