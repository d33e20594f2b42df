// same_sound.cpp HEARD.raw PIECE.wav -- exits with 0 when what the sound device got opens as the piece
// does, and neither is silence. The C64's sound is dithered, so the samples need only be close.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

constexpr int wav_header_bytes = 44;
constexpr int audible = 1000;
constexpr int compared = 44100;
constexpr int greatest_shift = 500; // the dither may move the first audible sample

// The samples from the first audible one on.
static std::vector<int16_t> opening(const char* path, int skipped_bytes) {
  std::ifstream in(path, std::ios::binary);
  in.ignore(skipped_bytes);
  std::vector<int16_t> samples;
  int16_t sample = 0;
  while (samples.size() < compared + greatest_shift && in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
    if (!samples.empty() || std::abs(sample) >= audible) {
      samples.push_back(sample);
    }
  }
  return samples;
}

// By their changes from sample to sample, in which a constant offset counts for nothing.
static bool close(const int16_t* a, const int16_t* b) {
  long movement = 0, difference = 0;
  for (int i = 1; i < compared; i++) {
    movement += std::abs(a[i] - a[i - 1]);
    difference += std::abs((a[i] - a[i - 1]) - (b[i] - b[i - 1]));
  }
  return difference * 4 < movement;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    return 2;
  }
  std::vector<int16_t> heard = opening(argv[1], 0), piece = opening(argv[2], wav_header_bytes);
  if (std::min(heard.size(), piece.size()) < compared + greatest_shift) {
    return 1;
  }
  for (int shift = 0; shift < greatest_shift; shift++) {
    if (close(&heard[shift], &piece[0]) || close(&heard[0], &piece[shift])) {
      return 0;
    }
  }
  return 1;
}
