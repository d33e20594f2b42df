// score.h -- the records a module score is read into; assets/modules/FORMAT.md describes the language.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int channel_count = 4;
constexpr int instrument_count = 31;
constexpr int ticks_per_row = 6;
constexpr int module_tempo = 125;
constexpr double row_seconds = ticks_per_row * 2.5 / module_tempo;

constexpr int middle_c = 49; // XM counts from C-0 = 1
constexpr int highest_note = 96;
constexpr int key_off = 97;
constexpr int full_volume = 64;

enum Wave { wave_saw, wave_pulse, wave_partials, wave_fm, wave_drum, wave_layers };

// A value that moves while a sound begins, and then stays.
struct Glide {
  double from = 0;
  double to = 0;
};

struct EnvelopePoint {
  int tick = 0;
  int volume = 0;
};

// One drum within a layered sample.
struct Layer {
  int instrument = 0; // index into Score::instruments
  int row = 0;
};

// An instrument as the score describes it. Times are in seconds and frequencies in Hz, at the root note.
struct Instrument {
  std::string name;
  Wave wave = wave_saw;
  int root = middle_c;
  int shift = 0;
  int oversampling = 4; // the sample's rate in multiples of XM's 8363 Hz
  double gain = 0.5;
  int pan = 128;
  double sweep = 0.1;
  double attack = 0.002;
  double noise = 0;
  // Tones
  double duty = 0.5;
  std::vector<double> partials = {1.0};
  Glide cutoff = {8000, 8000};
  double resonance = 0.7;
  double ratio = 1;
  Glide index = {1, 1};
  double tine = 0;
  double detune = 0;
  // Drums
  Glide tone;
  double decay = 0.1;
  Glide band = {4000, 4000};
  double hiss = 0.05;
  double metal = 0;
  int claps = 0;
  double room = 0;
  double drive = 0;
  double length = 0.25;
  std::vector<Layer> layers;
  // Playing
  std::vector<EnvelopePoint> envelope = {{0, full_volume}, {1, full_volume}};
  int release = 6; // ticks
  int vibrato = 0;
  int echo_rows = 0;
  int echo_percent = 0;
};

struct Sample {
  std::vector<int16_t> data;
  size_t loop_length = 0; // the loop is the end of the data; 0 for none
};

// An instrument of the XM file: one of the score's instruments playing one chord shape.
struct Voice {
  std::string name;
  int instrument = 0;     // index into Score::instruments
  std::vector<int> chord; // semitones from the written note
  Sample sample;
};

// One cell as XM stores it; 0 means empty in every field.
struct Cell {
  int note = 0;
  int voice = 0;  // counted from 1
  int volume = 0; // the volume column's byte
  int effect = 0;
  int parameter = 0;
};

using Track = std::vector<Cell>;
using Pattern = std::array<Track, channel_count>;

struct Score {
  std::string title;
  std::string composer;
  std::vector<Instrument> instruments;
  std::vector<Voice> voices;
  std::vector<Pattern> patterns;
  std::vector<int> order; // indices into patterns
};

inline bool is_drum(const Instrument& instrument) {
  return instrument.wave == wave_drum || instrument.wave == wave_layers;
}
