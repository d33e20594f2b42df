// synth_sample.cpp -- sets the level of tones and drums, stacks layered drums and rounds to 16 bits.
#include <algorithm>

#include "tools/modules/synth.h"

static double peak_of(const Sound& sound) {
  double peak = 1e-9;
  for (double value : sound.values) {
    peak = std::max(peak, std::abs(value));
  }
  return peak;
}

static Sound with_peak(Sound sound, double peak) {
  double factor = peak / peak_of(sound);
  for (double& value : sound.values) {
    value *= factor;
  }
  return sound;
}

// Layers keep the gains of their own drums, as far as the sum fits a sample.
static Sound drum_sound(const Score& score, const Instrument& instrument, double rate) {
  if (instrument.wave == wave_drum) {
    return with_peak(synth_drum(instrument, rate), instrument.gain);
  }
  Sound sum;
  for (const Layer& layer : instrument.layers) {
    std::vector<double> values = drum_sound(score, score.instruments[layer.instrument], rate).values;
    size_t start = std::lround(layer.row * row_seconds * rate);
    sum.values.resize(std::max(sum.values.size(), start + values.size()));
    for (size_t i = 0; i < values.size(); i++) {
      sum.values[start + i] += values[i];
    }
  }
  return with_peak(sum, std::min(peak_of(sum), 1.0));
}

Sample synth_sample(const Score& score, const Voice& voice) {
  const Instrument& instrument = score.instruments[voice.instrument];
  Sound sound = is_drum(instrument) ? drum_sound(score, instrument, sample_rate(instrument))
                                    : with_peak(synth_tone(instrument, voice.chord), instrument.gain);
  Sample sample = {{}, sound.loop_length};
  for (double value : sound.values) {
    sample.data.push_back(static_cast<int16_t>(std::lround(value * INT16_MAX)));
  }
  return sample;
}
