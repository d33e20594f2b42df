// xm_write.cpp -- XM 1.04 layout: header, packed patterns, instruments with delta-coded samples
#include "xm_write.h"

#include <cstring>

namespace {

void put8(std::vector<unsigned char>& out, int v) { out.push_back(static_cast<unsigned char>(v & 0xFF)); }

void put16(std::vector<unsigned char>& out, int v) {
  put8(out, v);
  put8(out, v >> 8);
}

void put32(std::vector<unsigned char>& out, long v) {
  put16(out, static_cast<int>(v & 0xFFFF));
  put16(out, static_cast<int>((v >> 16) & 0xFFFF));
}

// A fixed-size text field, padded with zero bytes.
void put_text(std::vector<unsigned char>& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; i++) {
    put8(out, i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
  }
}

void put_cell(std::vector<unsigned char>& out, const Cell& cell) {
  int mask = 0;
  mask |= cell.note != 0 ? 1 : 0;
  mask |= cell.instrument != 0 ? 2 : 0;
  mask |= cell.volume != 0 ? 4 : 0;
  mask |= cell.effect != 0 ? 8 : 0;
  mask |= cell.param != 0 ? 16 : 0;
  put8(out, 0x80 | mask);
  if (mask & 1) {
    put8(out, cell.note);
  }
  if (mask & 2) {
    put8(out, cell.instrument);
  }
  if (mask & 4) {
    put8(out, cell.volume);
  }
  if (mask & 8) {
    put8(out, cell.effect);
  }
  if (mask & 16) {
    put8(out, cell.param);
  }
}

void put_pattern(std::vector<unsigned char>& out, const Score& score, const Pattern& pattern) {
  std::vector<unsigned char> packed;
  for (const Cell& cell : pattern.cells) {
    put_cell(packed, cell);
  }
  put32(out, 9);
  put8(out, 0);
  put16(out, pattern.rows);
  put16(out, static_cast<int>(packed.size()));
  out.insert(out.end(), packed.begin(), packed.end());
  (void)score;
}

void put_envelope_points(std::vector<unsigned char>& out, const Envelope& env) {
  for (int i = 0; i < 12; i++) {
    put16(out, i < env.count ? env.x[i] : 0);
    put16(out, i < env.count ? env.y[i] : 0);
  }
}

void put_instrument(std::vector<unsigned char>& out, const Instrument& ins) {
  put32(out, 263);
  put_text(out, ins.name, 22);
  put8(out, 0);
  put16(out, 1);
  put32(out, 40);
  for (int i = 0; i < 96; i++) {
    put8(out, 0);
  }
  put_envelope_points(out, ins.env);
  put_envelope_points(out, Envelope());
  put8(out, ins.env.count);
  put8(out, 0);
  put8(out, ins.env.sustain >= 0 ? ins.env.sustain : 0);
  put8(out, 0);
  put8(out, 0);
  put8(out, 0);
  put8(out, 0);
  put8(out, 0);
  int env_type = ins.env.count > 0 ? 1 : 0;
  env_type |= (ins.env.count > 0 && ins.env.sustain >= 0) ? 2 : 0;
  put8(out, env_type);
  put8(out, 0);
  put8(out, 0); // vibrato type: sine
  put8(out, ins.vib_sweep);
  put8(out, ins.vib_depth);
  put8(out, ins.vib_rate);
  put16(out, ins.fadeout);
  for (int i = 0; i < 22; i++) {
    put8(out, 0);
  }

  int bytes_per_sample = ins.bits == 16 ? 2 : 1;
  long count = static_cast<long>(ins.data.size());
  put32(out, count * bytes_per_sample);
  put32(out, ins.looped ? ins.loop_start * bytes_per_sample : 0);
  put32(out, ins.looped ? ins.loop_length * bytes_per_sample : 0);
  put8(out, ins.volume);
  put8(out, ins.xm_finetune);
  put8(out, (ins.looped ? 1 : 0) | (ins.bits == 16 ? 0x10 : 0));
  put8(out, ins.pan);
  put8(out, ins.xm_relnote);
  put8(out, 0);
  put_text(out, ins.name, 22);

  // Sample data is stored as differences from the previous sample.
  int previous = 0;
  for (int16_t s : ins.data) {
    int value = ins.bits == 16 ? s : s / 256;
    if (ins.bits == 16) {
      put16(out, value - previous);
    } else {
      put8(out, value - previous);
    }
    previous = value;
  }
}

} // namespace

std::vector<unsigned char> xm_write(const Score& score) {
  std::vector<unsigned char> out;
  put_text(out, "Extended Module: ", 17);
  put_text(out, score.title, 20);
  put8(out, 0x1A);
  put_text(out, score.composer, 20);
  put16(out, 0x0104);
  put32(out, 276);
  put16(out, static_cast<int>(score.order.size()));
  put16(out, score.restart);
  put16(out, score.channels);
  put16(out, static_cast<int>(score.patterns.size()));
  put16(out, static_cast<int>(score.instruments.size()));
  put16(out, 0); // Amiga frequency table
  put16(out, score.speed);
  put16(out, score.tempo);
  for (int i = 0; i < 256; i++) {
    put8(out, i < static_cast<int>(score.order.size()) ? score.order[i] : 0);
  }
  for (const Pattern& pattern : score.patterns) {
    put_pattern(out, score, pattern);
  }
  for (const Instrument& ins : score.instruments) {
    put_instrument(out, ins);
  }
  return out;
}
