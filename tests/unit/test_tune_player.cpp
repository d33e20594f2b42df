// test_tune_player.cpp -- the C64 tune player on libsidplayfp and SDL audio, driven by small hand-assembled PSID tunes.
#include "music/tune_player.h"

#include <SDL.h>

#include "assets/tunes.h"
#include "unit/tune_sound.h"

namespace {

// 6502 code loaded at $1000. Init ($1000): with A = 0 (the file's first song) it sets full
// volume and starts a pulse tone on voice 1; any other song sets the volume to 0. Play
// ($103B): every 10th call toggles the gate, so the tone sounds for 10 calls and rests for 10.
const uint8_t tune_code[] = {
    0xC9, 0x00,                                                 // 1000 CMP #$00
    0xF0, 0x06,                                                 // 1002 BEQ $100A
    0xA9, 0x00, 0x8D, 0x18, 0xD4,                               // 1004 other songs: volume 0
    0x60,                                                       // 1009 RTS
    0xA9, 0x0F, 0x8D, 0x18, 0xD4,                               // 100A volume 15
    0xA9, 0x08, 0x8D, 0x04, 0xD4,                               //      oscillator to zero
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

// The seconds at which the tone starts again after a rest.
std::vector<double> tone_onsets(std::span<const int16_t> samples) {
  constexpr size_t window = sid_sample_rate / 100;
  std::vector<double> onsets;
  bool sounding = true;
  for (size_t at = 0; at + window <= samples.size(); at += window) {
    bool loud = sound_level(samples.subspan(at, window)) > 1000;
    if (loud && !sounding) {
      onsets.push_back(static_cast<double>(at) / sid_sample_rate);
    }
    sounding = loud;
  }
  return onsets;
}

constexpr size_t two_seconds = 2 * sid_sample_rate; // each of the player's buffers is refilled six times

TEST(SidMachine, SongIndexChoosesTheSongWhateverTheStartSong) {
  std::vector<uint8_t> image = psid_build(PsidHeader{}); // two songs, the header starts song 2
  EXPECT_GT(sound_level(render_song(image, 0, sid_sample_rate)), 1000);
  EXPECT_LT(sound_level(render_song(image, 1, sid_sample_rate)), dither_tolerance) << "song 2 sets the volume to 0";
}

TEST(SidMachine, PlayRoutineRunsAtThePalFrameRateWhateverTheSpeedField) {
  for (uint32_t speed : {0x0u, 0xFu}) { // 0x0F asks for CIA timing (60 calls a second) for songs 1 to 4
    SCOPED_TRACE(speed);
    std::vector<double> onsets = tone_onsets(render_song(psid_build({.speed = speed}), 0, two_seconds));
    ASSERT_GE(onsets.size(), 3u);
    // 20 calls a period: 0.399 s at PAL's 50.12 calls a second, 0.333 s at 60.
    EXPECT_NEAR((onsets.back() - onsets.front()) / (onsets.size() - 1), 20 / 50.12, 0.008);
  }
}

using TunePlayer = TuneEnvironment;

TEST_F(TunePlayer, StopBeforeAnyTuneDoesNothing) {
  tune_stop();
  tune_resume();
  EXPECT_TRUE(fake.log.empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The second round shows anything that the first left behind: a buffer position, the call counter, unplayed samples.
TEST_F(TunePlayer, EachStartIsSilentUntilResumedAndThenPlaysTheSongFromItsBeginning) {
  std::vector<uint8_t> image = psid_build(PsidHeader{});
  std::vector<int16_t> expected = render_song(image, 0, two_seconds);
  for (int round = 1; round <= 2; round++) {
    SCOPED_TRACE(round);
    std::string path = use_disk();
    start(image, 0);
    ASSERT_TRUE(wait_for_samples(path, 8192));
    EXPECT_EQ(sound_level(read_samples(path)), 0) << "sound before tune_resume";
    tune_resume();
    EXPECT_LE(largest_difference(wait_for_sound(path, two_seconds), expected), dither_tolerance);
    tune_stop();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_TRUE(fake.log.empty()) << "an error box";
}

TEST_F(TunePlayer, PlaysTheSongAskedForAt44100HertzMono) {
  Asset image = sid_image[2];
  std::vector<int16_t> expected = render_song(image, 1, sid_sample_rate);
  std::string path = use_disk();
  tune_start(image.data(), static_cast<int>(image.size()), 1);
  tune_resume();
  EXPECT_EQ(requested_format.freq, 44100);
  EXPECT_EQ(requested_format.channels, 1);
  EXPECT_EQ(requested_format.format, AUDIO_S16SYS);
  EXPECT_LE(largest_difference(wait_for_sound(path, sid_sample_rate), expected), dither_tolerance);
}

TEST_F(TunePlayer, RefusesWhatItCannotDriveWithoutOpeningTheDevice) {
  std::vector<uint8_t> good = psid_build(PsidHeader{});
  std::vector<uint8_t> bad_version = good;
  bad_version[5] = 9;
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"RSID", psid_build({.magic = "RSID"})},
      {"play address 0", psid_build({.play = 0})},
      {"no songs", psid_build({.songs = 0})},
      {"version 9", bad_version},
      {"header only", {good.begin(), good.begin() + 0x7C}},
      {"junk", std::vector<uint8_t>(600, 0x41)},
      {"nothing", {}},
  };
  for (const auto& [what, image] : cases) {
    SCOPED_TRACE(what);
    std::string path = use_disk();
    start(image, 0);
    tune_resume();
    EXPECT_EQ(file_size(path), -1) << "a device was opened";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_TRUE(fake.log.empty());
}

TEST_F(TunePlayer, NoSoundDeviceShowsOneErrorBoxAndGoesOn) {
  use_no_device();
  for (const char* driver : {"disk", "no_such_driver"}) { // the device fails; the sound system itself fails
    SCOPED_TRACE(driver);
    fake_reset();
    setenv("SDL_AUDIODRIVER", driver, 1);
    start(psid_build(PsidHeader{}), 0);
    tune_resume();
    tune_stop();
    EXPECT_EQ(fake_log_lines("error_box").size(), 1u);
    EXPECT_EQ(fake.box_caption, "Error");
    EXPECT_FALSE(fake.box_text.empty()) << "SDL's own text";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

} // namespace
