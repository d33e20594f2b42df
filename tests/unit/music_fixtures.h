// music_fixtures.h -- small XM modules built in memory, and libxmp's own rendering to compare the player with.
#pragma once
#include <gtest/gtest.h>
#include <xmp.h>

#include "unit/sound_capture.h"

struct XmCell {
  uint8_t note, ins, vol, fx, param;
};

// One module: patterns[p][row][channel]; every instrument holds one looping square-wave sample.
struct XmModule {
  int channels = 4;
  int speed = 6;
  int tempo = 125;
  int restart = 0;
  int instruments = 3;
  std::vector<int> orders;
  std::vector<std::vector<std::vector<XmCell>>> patterns;
};

inline void xm_put16(std::vector<uint8_t>& out, int v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
inline void xm_put32(std::vector<uint8_t>& out, uint32_t v) {
  xm_put16(out, v & 0xFFFF);
  xm_put16(out, v >> 16);
}
inline void xm_pad(std::vector<uint8_t>& out, size_t n) { out.insert(out.end(), n, 0); }

// A version 1.04 XM file of the module, patterns stored unpacked.
inline std::vector<uint8_t> xm_build(const XmModule& m) {
  std::vector<uint8_t> out;
  const std::string signature = "Extended Module: ";
  out.insert(out.end(), signature.begin(), signature.end());
  std::string name = "test module";
  name.resize(20, '\0');
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0x1A);
  xm_pad(out, 20);
  xm_put16(out, 0x0104);
  xm_put32(out, 276);
  xm_put16(out, static_cast<int>(m.orders.size()));
  xm_put16(out, m.restart);
  xm_put16(out, m.channels);
  xm_put16(out, static_cast<int>(m.patterns.size()));
  xm_put16(out, m.instruments);
  xm_put16(out, 0); // Amiga frequency table
  xm_put16(out, m.speed);
  xm_put16(out, m.tempo);
  for (int i = 0; i < 256; i++) {
    out.push_back(i < static_cast<int>(m.orders.size()) ? m.orders[i] : 0);
  }
  for (const auto& pattern : m.patterns) {
    xm_put32(out, 9);
    out.push_back(0);
    xm_put16(out, static_cast<int>(pattern.size()));
    xm_put16(out, static_cast<int>(pattern.size()) * m.channels * 5);
    for (const auto& row : pattern) {
      for (int c = 0; c < m.channels; c++) {
        XmCell cell = c < static_cast<int>(row.size()) ? row[c] : XmCell{0, 0, 0, 0, 0};
        out.insert(out.end(), {cell.note, cell.ins, cell.vol, cell.fx, cell.param});
      }
    }
  }
  const int sample_length = 64;
  for (int i = 0; i < m.instruments; i++) {
    size_t start = out.size();
    xm_put32(out, 263);
    xm_pad(out, 22);
    out.push_back(0);
    xm_put16(out, 1);
    xm_put32(out, 40);
    xm_pad(out, 263 - (out.size() - start));
    xm_put32(out, sample_length);
    xm_put32(out, 0);
    xm_put32(out, sample_length);
    out.push_back(64);  // volume
    out.push_back(0);   // finetune
    out.push_back(1);   // forward loop, 8-bit
    out.push_back(128); // panning
    out.push_back(0);   // relative note
    out.push_back(0);
    xm_pad(out, 22);
    int previous = 0;
    for (int s = 0; s < sample_length; s++) {
      int value = s < sample_length / 2 ? 90 : -90;
      out.push_back(static_cast<uint8_t>(value - previous));
      previous = value;
    }
  }
  return out;
}

// A pattern of rows rows, each row's cells given by cell(row, channel).
template <typename F> std::vector<std::vector<XmCell>> xm_pattern(int rows, int channels, F cell) {
  std::vector<std::vector<XmCell>> pattern(rows, std::vector<XmCell>(channels));
  for (int r = 0; r < rows; r++) {
    for (int c = 0; c < channels; c++) {
      pattern[r][c] = cell(r, c);
    }
  }
  return pattern;
}

// The first samples of the module as libxmp mixes them at 44,100 Hz in stereo, looping at its end.
inline std::vector<int16_t> xm_render(std::span<const uint8_t> image, size_t count) {
  std::vector<int16_t> samples(count);
  xmp_context player = xmp_create_context();
  EXPECT_EQ(xmp_load_module_from_memory(player, image.data(), std::ssize(image)), 0);
  xmp_start_player(player, 44100, 0);
  xmp_play_buffer(player, samples.data(), static_cast<int>(count * sizeof(int16_t)), 0);
  xmp_free_context(player);
  return samples;
}

// A device writes zeros while it is paused and when a busy machine starves it: they say nothing about the music.
inline std::vector<int16_t> without_zeros(std::vector<int16_t> samples) {
  std::erase(samples, 0);
  return samples;
}

// Waits until the device has written the module's first seconds, and tells whether it was that module.
inline bool device_plays(const std::string& path, std::span<const uint8_t> image, int seconds) {
  std::vector<int16_t> expected = without_zeros(xm_render(image, seconds * 44100 * 2));
  std::vector<int16_t> heard;
  wait_until([&] {
    heard = without_zeros(read_samples(path));
    return heard.size() >= expected.size();
  });
  heard.resize(expected.size());
  return sound_level(expected) > 100 && heard == expected;
}
