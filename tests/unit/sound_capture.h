// sound_capture.h -- what a player hands to the sound device, captured through SDL's disk driver and measured.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

// The format that a player last asked a device for.
extern SDL_AudioSpec requested_format;

// Each test chooses its own driver and output file; the environment is put back after it.
class SoundEnvironment : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIODELAY", "SDL_DISKAUDIOFILE"}) {
      const char* value = getenv(name);
      saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    for (const std::string& path : files) {
      std::filesystem::remove(path);
    }
  }
  // Devices opened from now on write into a fresh file, resting delay_ms after each 1024-frame buffer (23 ms of sound).
  std::string use_disk(const char* delay_ms = "1") {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", delay_ms, 1);
    return next_file();
  }
  // A fresh file for the next device. It exists only once a device was opened.
  std::string next_file() {
    files.push_back(::testing::TempDir() + "orvante_sound_" + std::to_string(getpid()) + "_" +
                    std::to_string(files.size()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", files.back().c_str(), 1);
    return files.back();
  }
  // No device opens from now on, on any machine and for any user: the file would lie below something that is no folder.
  void use_no_device() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null/sound.raw", 1);
  }

  std::map<std::string, std::optional<std::string>> saved;
  std::vector<std::string> files;
};

// Polls until the condition holds; false when even a very busy machine should have got there.
template <typename Condition> bool wait_until(Condition holds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// -1 when there is no such file.
inline long file_size(const std::string& path) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<long>(size);
}

inline std::vector<int16_t> read_samples(const std::string& path) {
  std::vector<int16_t> samples(std::max(file_size(path), 0L) / sizeof(int16_t));
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
  return samples;
}

// Where the sound begins: a device opened paused writes silence until it is started.
inline size_t first_sound(std::span<const int16_t> samples) {
  return std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; }) - samples.begin();
}

// Waits until the device has written count samples, silent or not.
inline bool wait_for_samples(const std::string& path, size_t count) {
  return wait_until([&] { return file_size(path) >= static_cast<long>(count * sizeof(int16_t)); });
}

// Waits for count samples from the first sound on and gives them. If they never come the test
// fails and gets silence of that length.
inline std::vector<int16_t> wait_for_sound(const std::string& path, size_t count) {
  std::vector<int16_t> sound;
  bool came = wait_until([&] {
    sound = read_samples(path);
    sound.erase(sound.begin(), sound.begin() + first_sound(sound));
    return sound.size() >= count;
  });
  EXPECT_TRUE(came) << "only " << sound.size() << " of " << count << " samples reached " << path;
  sound.resize(count);
  return sound;
}

// The root mean square with the mean removed, so that a constant offset does not pass for sound.
inline double sound_level(std::span<const int16_t> samples) {
  if (samples.empty()) {
    return 0.0;
  }
  double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
  double sum = 0.0;
  for (int16_t sample : samples) {
    sum += (sample - mean) * (sample - mean);
  }
  return std::sqrt(sum / samples.size());
}
