// xm_write.cpp -- the XM 1.04 layout: header, packed patterns, instruments with delta-coded samples.
#include "tools/modules/xm_write.h"

#include <cmath>

constexpr int header_size = 276;
constexpr int order_table_size = 256;
constexpr int pattern_header_size = 9;
constexpr int empty_instrument_size = 29;
constexpr int instrument_size = 263;
constexpr int sample_header_size = 40;
constexpr int name_size = 22;
constexpr int envelope_size = 48;
constexpr int sample_loops = 0x01;
constexpr int sample_16_bits = 0x10;
constexpr int full_fade = 32768;
constexpr int vibrato_sweep = 24; // the vibrato sets in after about a quarter of a second
constexpr int vibrato_rate = 28;  // 5.5 Hz

static std::string file;

static void put(long value, int bytes) {
  for (int i = 0; i < bytes; i++) {
    file += static_cast<char>(value >> 8 * i);
  }
}

// A field of fixed size, cut or padded with zero bytes.
static void put_field(std::string text, size_t size) {
  text.resize(size);
  file += text;
}

static void put_header(const Score& score) {
  file += "Extended Module: ";
  put_field(score.title, 20);
  put(0x1A, 1);
  put_field(score.composer, 20); // the tracker's name: the format has no field for a composer
  put(0x0104, 2);
  put(header_size, 4);
  put(score.order.size(), 2);
  put(0, 2); // restart position
  put(channel_count, 2);
  put(score.patterns.size(), 2);
  put(instrument_count, 2);
  put(0, 2); // Amiga frequency table
  put(ticks_per_row, 2);
  put(module_tempo, 2);
  put_field({score.order.begin(), score.order.end()}, order_table_size);
}

// A byte that says which fields are not empty, then those fields.
static std::string packed_cell(const Cell& cell) {
  std::string packed = "\x80";
  int bit = 1;
  for (int field : {cell.note, cell.voice, cell.volume, cell.effect, cell.parameter}) {
    if (field != 0) {
      packed[0] |= bit;
      packed += static_cast<char>(field);
    }
    bit *= 2;
  }
  return packed;
}

static void put_pattern(const Pattern& pattern) {
  std::string cells;
  for (size_t row = 0; row < pattern[0].size(); row++) {
    for (const Track& track : pattern) {
      cells += packed_cell(track[row]);
    }
  }
  put(pattern_header_size, 4);
  put(0, 1); // packing type
  put(pattern[0].size(), 2);
  put(cells.size(), 2);
  file += cells;
}

static void put_instrument(const Instrument& instrument, const std::string& name) {
  size_t start = file.size();
  put(instrument_size, 4);
  put_field(name, name_size);
  put(0, 1); // type
  put(1, 2); // samples
  put(sample_header_size, 4);
  put_field("", highest_note); // every note plays sample 0
  for (const EnvelopePoint& point : instrument.envelope) {
    put(point.tick, 2);
    put(point.volume, 2);
  }
  put_field("", 2 * envelope_size - 4 * instrument.envelope.size()); // the unused points, and no panning envelope
  put(instrument.envelope.size(), 1);
  put_field("", 7); // panning points, sustain and loop points
  put(1, 1);        // volume envelope on: without it a key-off would cut the sound dead
  put(0, 2);        // panning envelope off, sine vibrato
  put(vibrato_sweep, 1);
  put(instrument.vibrato, 1);
  put(vibrato_rate, 1);
  put(is_drum(instrument) ? 0 : full_fade / instrument.release, 2);
  file.resize(start + instrument_size);
}

static void put_sample(const Instrument& instrument, const Voice& voice) {
  const Sample& sample = voice.sample;
  bool loops = sample.loop_length > 0;
  put(2 * sample.data.size(), 4);
  put(loops ? 2 * (sample.data.size() - sample.loop_length) : 0, 4);
  put(2 * sample.loop_length, 4);
  put(full_volume, 1);
  put(0, 1); // finetune
  put(sample_16_bits | (loops ? sample_loops : 0), 1);
  put(instrument.pan, 1);
  // The relative note: the root, written with its shift, plays the sample at the rate it was made for.
  put(std::lround(12 * std::log2(instrument.oversampling)) + middle_c - instrument.root - instrument.shift, 1);
  put(0, 1);
  put_field(voice.name, name_size);
  int previous = 0;
  for (int value : sample.data) {
    put(value - previous, 2);
    previous = value;
  }
}

std::string xm_write(const Score& score) {
  file.clear();
  put_header(score);
  for (const Pattern& pattern : score.patterns) {
    put_pattern(pattern);
  }
  for (const Voice& voice : score.voices) {
    put_instrument(score.instruments[voice.instrument], voice.name);
    put_sample(score.instruments[voice.instrument], voice);
  }
  for (size_t unused = score.voices.size(); unused < instrument_count; unused++) {
    put(empty_instrument_size, 4);
    put_field("", empty_instrument_size - 4);
  }
  return file;
}
