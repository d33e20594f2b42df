// music_fixtures.h -- small XM modules built in memory, sound-device settings and disk-output readers for the music
// tests.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Saves the sound settings of the environment and puts them back after the test, so that each
// test chooses its own driver, output file and pace.
class SoundEnvironment : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 3; i++) {
      const char* value = getenv(names[i]);
      saved[i] = value != nullptr ? value : "";
      had[i] = value != nullptr;
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; i++) {
      if (had[i]) {
        setenv(names[i], saved[i].c_str(), 1);
      } else {
        unsetenv(names[i]);
      }
    }
    for (const std::string& path : files) {
      std::remove(path.c_str());
    }
  }
  // Disk output into a fresh file, pace: milliseconds between device buffers (0 as fast as possible).
  std::string use_disk(const char* delay_ms) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", delay_ms, 1);
    return next_file();
  }
  // The next output file for the disk driver: later device openings write there.
  std::string next_file() {
    std::string path = "/tmp/orvante_sound_" + std::to_string(getpid()) + "_" + std::to_string(files.size()) + ".raw";
    files.push_back(path);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
  }
  const char* names[3] = {"SDL_AUDIODRIVER", "SDL_DISKAUDIODELAY", "SDL_DISKAUDIOFILE"};
  std::string saved[3];
  bool had[3] = {};
  std::vector<std::string> files;
};

inline std::vector<int16_t> read_samples(const std::string& path) {
  std::vector<int16_t> samples;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return samples;
  }
  int16_t buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, sizeof(int16_t), 4096, f)) > 0) {
    samples.insert(samples.end(), buffer, buffer + n);
  }
  std::fclose(f);
  return samples;
}

inline long file_size(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return -1;
  }
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size;
}

inline int peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  int most = 0;
  for (size_t i = from; i < samples.size() && i < to; i++) {
    int v = samples[i] < 0 ? -samples[i] : samples[i];
    most = v > most ? v : most;
  }
  return most;
}

// Where the sound begins: a device opened paused writes silence until it is started.
inline size_t first_sound(const std::vector<int16_t>& samples) {
  size_t i = 0;
  while (i < samples.size() && samples[i] == 0) {
    i++;
  }
  return i;
}

inline void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
