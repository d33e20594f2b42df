// sample_synth.cpp -- band-limited looped waves, FM, and one-shot drums from noise and pitch sweeps
#include "sample_synth.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double two_pi = 6.283185307179586;

uint32_t noise_state = 0x12345678u;

// A fixed generator so that every build makes the same bytes.
double synth_noise() {
  noise_state ^= noise_state << 13;
  noise_state ^= noise_state >> 17;
  noise_state ^= noise_state << 5;
  return static_cast<double>(noise_state) / 2147483648.0 - 1.0;
}

// Amplitude of harmonic h (1-based) of the named wave.
double wave_partial(const Instrument& ins, int h) {
  if (ins.wave == "sine") {
    return h == 1 ? 1.0 : 0.0;
  }
  if (ins.wave == "saw") {
    return 1.0 / h;
  }
  if (ins.wave == "square") {
    return (h % 2 == 1) ? 1.0 / h : 0.0;
  }
  if (ins.wave == "triangle") {
    return (h % 2 == 1) ? ((h / 2) % 2 == 0 ? 1.0 : -1.0) / (h * h) : 0.0;
  }
  if (ins.wave == "pulse") {
    return std::sin(M_PI * h * ins.duty) / h;
  }
  if (ins.wave == "additive") {
    return h <= static_cast<int>(ins.partials.size()) ? ins.partials[h - 1] : 0.0;
  }
  return 0.0;
}

// One oscillator at `cycles` cycles per `length` samples, at position i.
double wave_value(const Instrument& ins, double cycles, int length, int i) {
  double phase = two_pi * cycles * i / length;
  if (ins.wave == "fm") {
    return std::sin(phase + ins.fm_index * std::sin(ins.fm_ratio * phase));
  }
  double sum = 0.0;
  for (int h = 1; h <= ins.harmonics; h++) {
    double a = wave_partial(ins, h);
    if (a != 0.0) {
      sum += a * std::sin(h * phase);
    }
  }
  return sum;
}

void synth_tonal(Instrument& ins) {
  // A plain wave loops over one cycle; with chorus the loop holds `chorus` cycles of one
  // oscillator and chorus+1 of a second one, so the pair beats slowly and still loops cleanly.
  int cycles = ins.chorus > 0 ? ins.chorus : 4;
  int length = synth_period * cycles;
  std::vector<double> mix(length);
  for (int i = 0; i < length; i++) {
    double v = wave_value(ins, cycles, length, i);
    if (ins.chorus > 0) {
      v = 0.5 * (v + wave_value(ins, cycles + 1, length, i));
    }
    mix[i] = v;
  }
  double peak = 0.0;
  for (double v : mix) {
    peak = std::fmax(peak, std::fabs(v));
  }
  ins.data.resize(length);
  for (int i = 0; i < length; i++) {
    ins.data[i] = static_cast<int16_t>(std::lround(mix[i] / peak * ins.gain * 32767.0));
  }
  ins.looped = true;
  ins.loop_start = 0;
  ins.loop_length = length;
  // At C-4 the sample plays at synth_rate: relative note +24 and finetune +2 from the 8363 Hz base.
  ins.xm_relnote = 24;
  ins.xm_finetune = 2;
  if (ins.chorus > 0) {
    // The two oscillators sit at chorus and chorus+1 cycles: tune their mean to the note.
    double ratio = (ins.chorus + 0.5) / ins.chorus;
    ins.xm_finetune -= static_cast<int>(std::lround(12.0 * 128.0 * std::log2(ratio)));
    while (ins.xm_finetune < -128) {
      ins.xm_finetune += 128;
      ins.xm_relnote -= 1;
    }
  }
}

void synth_drum(Instrument& ins) {
  int length = static_cast<int>(ins.length * synth_rate);
  std::vector<double> out(length);
  double phase = 0.0, low = 0.0, previous = 0.0;
  for (int i = 0; i < length; i++) {
    double t = i / synth_rate;
    double amp = std::exp(-t / ins.decay);
    double attack = std::fmin(1.0, i / 24.0); // a short ramp keeps the start from clicking
    double v = 0.0;
    if (ins.wave == "kick") {
      double hz = ins.to_hz + (ins.from_hz - ins.to_hz) * std::exp(-t / ins.sweep);
      phase += two_pi * hz / synth_rate;
      double n = synth_noise();
      v = std::sin(phase) * amp + 0.3 * n * std::exp(-t / 0.004);
      if (ins.snap > 0.0) {
        // a clap: filtered noise in three quick bursts, then a short tail
        low += 0.5 * (n - low);
        double bursts = t < 0.03 ? std::exp(-std::fmod(t, 0.01) / 0.003) : std::exp(-(t - 0.03) / 0.07);
        v += ins.snap * (n - low) * bursts;
      }
    } else if (ins.wave == "snare") {
      phase += two_pi * ins.tone_hz / synth_rate;
      double body = std::sin(phase) * std::exp(-t / (ins.decay * 0.5));
      double n = synth_noise();
      low += 0.35 * (n - low);
      double rattle = (n - low) * amp;
      v = 0.55 * body + 0.8 * rattle;
    } else if (ins.wave == "hat") {
      double n = synth_noise();
      double high = n - previous; // a first difference leaves the hiss
      previous = n;
      v = 0.6 * high * amp;
    } else {
      v = synth_noise() * amp;
    }
    // fade the last 5 ms to silence
    double tail = std::fmin(1.0, (length - i) / (0.005 * synth_rate));
    out[i] = v * attack * tail;
  }
  double peak = 1e-9;
  for (double v : out) {
    peak = std::fmax(peak, std::fabs(v));
  }
  ins.data.resize(length);
  for (int i = 0; i < length; i++) {
    ins.data[i] = static_cast<int16_t>(std::lround(out[i] / peak * ins.gain * 32767.0));
  }
  ins.looped = false;
  ins.loop_start = 0;
  ins.loop_length = 0;
  ins.xm_relnote = 24;
  ins.xm_finetune = 2;
}

} // namespace

void synth_instruments(Score& score) {
  noise_state = 0x12345678u;
  for (Instrument& ins : score.instruments) {
    bool drum = ins.wave == "kick" || ins.wave == "snare" || ins.wave == "hat" || ins.wave == "noise";
    if (drum) {
      synth_drum(ins);
    } else {
      synth_tonal(ins);
    }
    ins.xm_finetune += ins.finetune;
    ins.xm_relnote += ins.relnote;
    while (ins.xm_finetune > 127) {
      ins.xm_finetune -= 128;
      ins.xm_relnote += 1;
    }
    while (ins.xm_finetune < -128) {
      ins.xm_finetune += 128;
      ins.xm_relnote -= 1;
    }
    if (ins.bits == 8) {
      for (int16_t& s : ins.data) {
        s = static_cast<int16_t>((s / 256) * 256);
      }
    }
  }
}
