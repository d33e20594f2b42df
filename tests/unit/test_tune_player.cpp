// test_tune_player.cpp -- the C64 tune player on libsidplayfp and SDL audio, driven by small hand-assembled PSID tunes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "fake/fake_platform.h"
#include "music/tune_player.h"
#include "unit/sound_capture.h"

namespace {

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int peak(const std::vector<int16_t>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0,
                         [](int most, int v) { return std::max(most, std::abs(v)); });
}

// 6502 code loaded at $1000. Init ($1000): with A = 0 (the file's first song) it sets full
// volume and starts a pulse tone on voice 1; any other song sets the volume to 0. Play
// ($103B): every 10th call toggles the gate, so the tone sounds for 10 calls and rests for 10.
const uint8_t tune_code[] = {
    0xC9, 0x00,                                                 // 1000 CMP #$00
    0xF0, 0x06,                                                 // 1002 BEQ $100A
    0xA9, 0x00, 0x8D, 0x18, 0xD4,                               // 1004 other songs: volume 0
    0x60,                                                       // 1009 RTS
    0xA9, 0x0F, 0x8D, 0x18, 0xD4,                               // 100A volume 15
    0xA9, 0x00, 0x8D, 0x05, 0xD4,                               //      attack 0, decay 0
    0xA9, 0xF0, 0x8D, 0x06, 0xD4,                               //      sustain 15, release 0
    0xA9, 0x00, 0x8D, 0x00, 0xD4,                               //      frequency $1D00
    0xA9, 0x1D, 0x8D, 0x01, 0xD4, 0xA9, 0x00, 0x8D, 0x02, 0xD4, //      pulse width $800
    0xA9, 0x08, 0x8D, 0x03, 0xD4, 0xA9, 0x41, 0x8D, 0x04, 0xD4, //      pulse, gate on
    0xA9, 0x00, 0x85, 0xFB,                                     // 1032 call counter
    0xA9, 0x01, 0x85, 0xFC,                                     // 1036 gate state
    0x60,                                                       // 103A RTS
    0xE6, 0xFB,                                                 // 103B INC $FB
    0xA5, 0xFB,                                                 //      LDA $FB
    0xC9, 0x0A,                                                 //      CMP #10
    0xD0, 0x0F,                                                 // 1041 BNE $1052
    0xA9, 0x00, 0x85, 0xFB,                                     //      LDA #0  STA $FB
    0xA5, 0xFC, 0x49, 0x01, 0x85, 0xFC,                         // toggle the gate state
    0x09, 0x40, 0x8D, 0x04, 0xD4,                               //      ORA #$40  STA $D404
    0x60,                                                       // 1052 RTS
};
static_assert(sizeof(tune_code) == 0x53);

struct PsidHeader {
  const char* magic = "PSID";
  int init = 0x1000;
  int play = 0x103B;
  int songs = 2;
  int start_song = 2;
  uint32_t speed = 0;
};

std::vector<uint8_t> psid_build(const PsidHeader& h) {
  std::vector<uint8_t> out(0x7C, 0);
  auto put16 = [&](int at, int v) {
    out[at] = (v >> 8) & 0xFF;
    out[at + 1] = v & 0xFF;
  };
  std::copy(h.magic, h.magic + 4, out.begin());
  put16(4, 2);
  put16(6, 0x7C);
  put16(8, 0);
  put16(10, h.init);
  put16(12, h.play);
  put16(14, h.songs);
  put16(16, h.start_song);
  put16(18, h.speed >> 16);
  put16(20, h.speed & 0xFFFF);
  const char* title = "test tune";
  std::copy(title, title + 9, out.begin() + 22);
  out.push_back(0x00);
  out.push_back(0x10);
  out.insert(out.end(), tune_code, tune_code + sizeof(tune_code));
  return out;
}

void start(const std::vector<uint8_t>& image, int song_index) {
  tune_start(image.data(), static_cast<int>(image.size()), song_index);
}

// Loudness without the DC offset, per window of 441 samples (10 ms).
std::vector<double> window_levels(const std::vector<int16_t>& samples) {
  std::vector<double> levels;
  for (size_t at = 0; at + 441 <= samples.size(); at += 441) {
    double mean = 0.0;
    for (size_t i = at; i < at + 441; i++) {
      mean += samples[i];
    }
    mean /= 441.0;
    double sum = 0.0;
    for (size_t i = at; i < at + 441; i++) {
      sum += (samples[i] - mean) * (samples[i] - mean);
    }
    levels.push_back(std::sqrt(sum / 441.0));
  }
  return levels;
}

// Windows where the tone starts again after a rest.
std::vector<size_t> tone_onsets(const std::vector<int16_t>& samples) {
  std::vector<double> levels = window_levels(samples);
  std::vector<size_t> onsets;
  int quiet_run = 0;
  for (size_t w = 0; w < levels.size(); w++) {
    if (levels[w] < 200.0) {
      quiet_run++;
    } else {
      if (quiet_run >= 5 && w > static_cast<size_t>(quiet_run)) {
        onsets.push_back(w);
      }
      quiet_run = 0;
    }
  }
  return onsets;
}

class TunePlayer : public SoundEnvironment {
protected:
  void SetUp() override {
    SoundEnvironment::SetUp();
    fake_reset();
  }
  void TearDown() override {
    tune_stop();
    SoundEnvironment::TearDown();
  }
  // Plays the tune for about wall_ms at 23 times real time and gives what the device wrote.
  std::vector<int16_t> play_for(const std::vector<uint8_t>& image, int song_index, int wall_ms) {
    std::string path = use_disk("1");
    start(image, song_index);
    tune_resume();
    sleep_ms(wall_ms);
    tune_stop();
    return read_samples(path);
  }
};

TEST_F(TunePlayer, StopBeforeAnyTuneDoesNothing) {
  tune_stop();
  tune_resume();
  EXPECT_TRUE(fake.log.empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(TunePlayer, IndexZeroPlaysTheFirstSongWhateverTheStartSong) {
  std::vector<uint8_t> image = psid_build(PsidHeader{}); // two songs, the header starts song 2
  std::vector<int16_t> first = play_for(image, 0, 200);
  ASSERT_GT(first.size(), 2 * 44100u);
  EXPECT_GT(peak(first), 2000) << "song 1 sounds";
  EXPECT_GE(tone_onsets(first).size(), 2u) << "song 1's tone comes and goes";
  std::vector<int16_t> second = play_for(image, 1, 200);
  ASSERT_GT(second.size(), 2 * 44100u);
  EXPECT_TRUE(tone_onsets(second).empty()) << "index 1 is song 2, which sets the volume to 0";
  std::vector<double> levels = window_levels(second);
  double loudest = 0.0;
  for (size_t w = (first_sound(second) + 44100) / 441; w < levels.size(); w++) {
    loudest = std::max(loudest, levels[w]);
  }
  EXPECT_LT(loudest, 50.0) << "song 2 is silent once the volume change has faded";
  EXPECT_TRUE(fake.log.empty()) << "no error box";
}

TEST_F(TunePlayer, PlayRoutineRunsAtThePalFrameRateWhateverTheSpeedField) {
  for (uint32_t speed : {0x0u, 0xFu}) {
    SCOPED_TRACE(speed);
    PsidHeader h;
    h.speed = speed; // 0x0F asks for CIA timing (60 calls a second) for songs 1 to 4
    std::vector<int16_t> samples = play_for(psid_build(h), 0, 300);
    std::vector<size_t> onsets = tone_onsets(samples);
    ASSERT_GE(onsets.size(), 3u) << samples.size() << " samples";
    double period = static_cast<double>(onsets.back() - onsets.front()) / (onsets.size() - 1) * 0.01;
    // 20 calls a period: 0.399 s at PAL's 50.12 calls a second, 0.333 s at 60.
    EXPECT_NEAR(period, 20.0 / 50.12, 0.008);
  }
}

TEST_F(TunePlayer, RendersPausedUntilResumeAndStartsAfreshEachTime) {
  std::vector<uint8_t> image = psid_build(PsidHeader{});
  std::string path = use_disk("1");
  start(image, 0);
  sleep_ms(40);
  std::vector<int16_t> paused = read_samples(path);
  EXPECT_EQ(peak(paused), 0) << "nothing heard before tune_resume";
  tune_resume();
  sleep_ms(150);
  tune_stop();
  long stopped_size = file_size(path);
  sleep_ms(40);
  EXPECT_EQ(file_size(path), stopped_size) << "the device still writes after tune_stop";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  std::vector<int16_t> a = read_samples(path);
  std::vector<int16_t> b = play_for(image, 0, 150);
  size_t at_a = first_sound(a);
  size_t at_b = first_sound(b);
  const size_t compare = 22050;
  ASSERT_GE(a.size(), at_a + compare);
  ASSERT_GE(b.size(), at_b + compare);
  int largest_difference = 0;
  for (size_t i = 0; i < compare; i++) {
    largest_difference = std::max(largest_difference, std::abs(a[at_a + i] - b[at_b + i]));
  }
  // The mixer dithers its output by a sample step or two; anything the old machine left over
  // (a tone's phase, the call counter, the output filter's charge) would differ by hundreds.
  EXPECT_LE(largest_difference, 8) << "a new start resets the machine and plays the same sound";
}

TEST_F(TunePlayer, SwitchingManyTimesLeavesExactlyTheLastTunePlaying) {
  std::vector<uint8_t> image = psid_build(PsidHeader{});
  std::vector<std::string> paths;
  for (int i = 0; i < 8; i++) {
    paths.push_back(use_disk("1"));
    tune_stop();
    start(image, 0);
    tune_resume();
  }
  sleep_ms(30);
  std::vector<long> sizes;
  for (const std::string& p : paths) {
    sizes.push_back(file_size(p));
  }
  sleep_ms(60);
  for (size_t i = 0; i + 1 < paths.size(); i++) {
    EXPECT_EQ(file_size(paths[i]), sizes[i]) << "tune " << i << " still plays";
  }
  EXPECT_GT(file_size(paths.back()), sizes.back()) << "the last tune plays";
  tune_stop();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(TunePlayer, RefusesWhatItCannotDriveWithoutOpeningTheDevice) {
  PsidHeader rsid;
  rsid.magic = "RSID";
  PsidHeader no_play;
  no_play.play = 0;
  PsidHeader no_songs;
  no_songs.songs = 0;
  std::vector<uint8_t> good = psid_build(PsidHeader{});
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
  } cases[] = {
      {"RSID", psid_build(rsid)},
      {"play address 0", psid_build(no_play)},
      {"no songs", psid_build(no_songs)},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 0x7C)},
      {"junk", std::vector<uint8_t>(600, 0x41)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = use_disk("1");
    start(c.image, 0);
    tune_resume();
    sleep_ms(20);
    EXPECT_EQ(file_size(path), -1) << "no device was opened";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    tune_stop();
  }
  EXPECT_TRUE(fake.log.empty());
}

TEST_F(TunePlayer, NoSoundDeviceShowsOneErrorBoxAndGoesOn) {
  std::vector<uint8_t> image = psid_build(PsidHeader{});
  for (const char* driver : {"alsa", "no_such_driver"}) {
    SCOPED_TRACE(driver);
    fake_reset();
    setenv("SDL_AUDIODRIVER", driver, 1);
    tune_stop();
    start(image, 0);
    tune_resume();
    tune_stop();
    EXPECT_EQ(fake_log_lines("error_box").size(), 1u);
    EXPECT_EQ(fake.box_caption, "Error");
    EXPECT_FALSE(fake.box_text.empty()) << "SDL's own text";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

} // namespace
