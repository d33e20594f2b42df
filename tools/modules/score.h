// score.h -- the records a module score is parsed into: header, instruments, patterns, order list
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int score_max_channels = 32;
constexpr int score_key_off = 97;       // XM's key-off note
constexpr double synth_rate = 33488.08; // sample rate at which C-4 plays a sample back unchanged
constexpr int synth_period = 128;       // samples per cycle of a tonal sample at C-4

// A volume envelope as XM stores it: up to 12 points of (tick, value 0..64).
struct Envelope {
  int count = 0;
  int x[12] = {};
  int y[12] = {};
  int sustain = -1; // point index, -1 for none
};

// One instrument: how its one sample is synthesised and how XM plays it.
struct Instrument {
  std::string name;
  std::string wave = "sine";        // sine square saw triangle pulse additive fm kick snare hat noise
  int harmonics = 24;               // highest harmonic of the band-limited waves
  double duty = 0.5;                // pulse width
  std::vector<double> partials;     // additive: amplitude of harmonic 1, 2, ...
  int fm_ratio = 1;                 // fm: modulator frequency / carrier frequency
  double fm_index = 1.0;            // fm: modulation depth in radians
  int chorus = 0;                   // cycles in the loop of a detuned double oscillator, 0 off
  double from_hz = 150, to_hz = 45; // kick: pitch sweep
  double sweep = 0.05;              // kick: time constant of the sweep, seconds
  double snap = 0.0;                // kick: level of a hand-clap burst layered on it
  double tone_hz = 180;             // snare: body tone
  double decay = 0.2;               // drums: amplitude time constant, seconds
  double length = 0.4;              // drums: sample length, seconds
  double gain = 0.9;                // peak of the sample, 0..1 of full scale
  int bits = 16;
  int volume = 64; // XM sample volume
  int pan = 128;
  int finetune = 0; // added to the tuning the synthesiser chooses
  int relnote = 0;
  Envelope env;
  int fadeout = 0;
  int vib_depth = 0, vib_rate = 0, vib_sweep = 0;
  // filled by the synthesiser
  std::vector<int16_t> data;
  bool looped = false;
  int loop_start = 0, loop_length = 0;
  int xm_finetune = 0, xm_relnote = 0;
};

// One cell of a pattern as XM stores it; 0 means empty in every field.
struct Cell {
  int note = 0; // 1..96, 97 key-off
  int instrument = 0;
  int volume = 0; // volume column byte (0x10 + volume)
  int effect = 0;
  int param = 0;
};

struct Pattern {
  std::string name;
  int rows = 64;
  std::vector<Cell> cells; // rows x channels, row-major
};

struct Score {
  std::string file;
  std::string title;
  std::string composer;
  int channels = 4;
  int speed = 6;
  int tempo = 125;
  int restart = 0;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<int> order; // pattern indices
};
