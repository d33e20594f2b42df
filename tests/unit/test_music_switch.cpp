// test_music_switch.cpp -- start_module and play_sid_tune on the compiled-in modules and tunes: real sound, one player
// at a time.
#include <gtest/gtest.h>

#include <SDL.h>

#include "assets/modules.h"
#include "assets/tunes.h"
#include "fake/fake_platform.h"
#include "intro/tune_switch.h"
#include "music/module_player.h"
#include "music/tune_player.h"
#include "reader/module_switcher.h"
#include "unit/music_fixtures.h"

namespace {

// Runs the module and tune switches on the compiled-in music and judges them by the files that the
// disk driver writes. The usual steps are to name a file, start a piece, wait, name the next file
// and then act again, so that sound from a new device cannot mix with the old. SetUp enters the
// image sizes; TearDown stops both players before the base class cleans up.
class MusicSwitch : public SoundEnvironment {
protected:
  void SetUp() override {
    SoundEnvironment::SetUp();
    fake_reset();
    for (int n = 1; n <= 4; n++) {
      xm_size[n] = static_cast<int>(xm_image[n].size());
    }
    for (int n = 1; n <= 12; n++) {
      sid_size[n] = static_cast<int>(sid_image[n].size());
    }
  }
  void TearDown() override {
    module_stop();
    module_free();
    xm_channels = 0;
    tune_stop();
    SoundEnvironment::TearDown();
  }
};

TEST_F(MusicSwitch, EveryModulePlaysRealSoundOnFourChannels) {
  for (int n = 1; n <= 4; n++) {
    SCOPED_TRACE(n);
    std::string path = use_disk("1");
    start_module(n);
    EXPECT_EQ(xm_channels, 4);
    // The file fills faster than real time here: after 120 ms of waiting it must hold more than a
    // second of stereo sound, 88200 samples.
    sleep_ms(120);
    // The next name is set before the stop, so a device opened by module_stop would create this
    // file; a size of -1 shows that it did not.
    std::string after = next_file();
    module_stop();
    std::vector<int16_t> samples = read_samples(path);
    size_t at = first_sound(samples);
    ASSERT_GT(samples.size(), at + 2 * 44100u) << "a second of stereo sound";
    EXPECT_GT(peak(samples, at, at + 2 * 44100), 2000);
    EXPECT_EQ(file_size(after), -1) << "module_stop opened nothing";
  }
}

TEST_F(MusicSwitch, SwitchingModulesAndMuteLeaveOneModuleOrSilence) {
  std::string first = use_disk("1");
  start_module(1);
  sleep_ms(40);
  std::string second = next_file();
  start_module(2);
  // Taken after start_module has returned, by which time module 1 must have stopped writing.
  long first_size = file_size(first);
  sleep_ms(40);
  EXPECT_EQ(file_size(first), first_size) << "module 1 still plays";
  EXPECT_GT(file_size(second), 0);
  module_stop(); // MUTE on
  long second_size = file_size(second);
  sleep_ms(40);
  EXPECT_EQ(file_size(second), second_size);
  EXPECT_EQ(module_channel_cell(0), 0);
  std::string third = next_file();
  module_play(); // MUTE off: module 2 from its beginning
  sleep_ms(80);
  module_stop();
  std::vector<int16_t> a = read_samples(second);
  std::vector<int16_t> b = read_samples(third);
  // The silence before the first sound may differ between the two files, so they are lined up at
  // their first sound. 44100 samples are half a second of stereo.
  size_t at_a = first_sound(a);
  size_t at_b = first_sound(b);
  const size_t compare = 44100;
  ASSERT_GE(a.size(), at_a + compare);
  ASSERT_GE(b.size(), at_b + compare);
  EXPECT_TRUE(std::equal(a.begin() + at_a, a.begin() + at_a + compare, b.begin() + at_b));
}

TEST_F(MusicSwitch, EveryTunePlaysRealSound) {
  int tested = 0;
  for (int n = 1; n <= 12; n++) {
    // A size of zero marks an empty place in the list of tunes; the count at the end makes sure
    // that not all were passed over.
    if (sid_size[n] == 0) {
      continue; // not composed yet
    }
    SCOPED_TRACE(n);
    std::string path = use_disk("1");
    play_sid_tune(n);
    sleep_ms(150);
    tune_stop();
    std::vector<int16_t> samples = read_samples(path);
    size_t at = first_sound(samples);
    ASSERT_GT(samples.size(), at + 44100u);
    EXPECT_GT(peak(samples, at, at + 44100), 2000);
    tested++;
  }
  EXPECT_TRUE(fake.log.empty());
  EXPECT_GE(tested, 1);
}

TEST_F(MusicSwitch, TuneNumbersOutsideOneToTwelveOnlyStop) {
  // Without tune 1 there would be nothing for the invalid numbers to stop.
  ASSERT_GT(sid_size[1], 0);
  for (int n : {0, 13, -1}) {
    SCOPED_TRACE(n);
    std::string playing = use_disk("1");
    play_sid_tune(1);
    sleep_ms(20);
    std::string unused = next_file();
    play_sid_tune(n);
    // The size is read once the call has returned, so any growth after it means that the tune was
    // not stopped.
    long size = file_size(playing);
    sleep_ms(30);
    EXPECT_EQ(file_size(playing), size) << "the tune still plays";
    EXPECT_EQ(file_size(unused), -1) << "a device was opened";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

TEST_F(MusicSwitch, ManyTuneSwitchesLeaveTheLastOnePlaying) {
  std::vector<std::string> paths;
  for (int i = 0; i < 10; i++) {
    // The remainder keeps n within 1 to 12 should the number of switches grow; a tune that is
    // missing is replaced by tune 1.
    int n = 1 + i % 12;
    if (sid_size[n] == 0) {
      n = 1;
    }
    paths.push_back(use_disk("1"));
    play_sid_tune(n);
  }
  sleep_ms(20);
  std::vector<long> sizes;
  for (const std::string& p : paths) {
    sizes.push_back(file_size(p));
  }
  sleep_ms(50);
  // All files but the last must stand still during the wait, and the last must grow.
  for (size_t i = 0; i + 1 < paths.size(); i++) {
    EXPECT_EQ(file_size(paths[i]), sizes[i]) << "switch " << i;
  }
  EXPECT_GT(file_size(paths.back()), sizes.back());
}

TEST_F(MusicSwitch, TuneTwoPlaysItsFirstSongThoughTheHeaderStartsTheSecond) {
  if (sid_size[2] == 0) {
    GTEST_SKIP() << "tune 2 is not composed yet";
  }
  ASSERT_EQ(sid_image[2][0x11], 2) << "the header names song 2";
  std::string by_switch = use_disk("1");
  play_sid_tune(2);
  sleep_ms(120);
  std::string second_song = next_file();
  // Songs count from zero here and from one in the header, so 1 is the song that the header calls
  // 2.
  tune_start(sid_image[2].data(), sid_size[2], 1);
  tune_resume();
  sleep_ms(120);
  tune_stop();
  std::vector<int16_t> a = read_samples(by_switch);
  std::vector<int16_t> b = read_samples(second_song);
  size_t at_a = first_sound(a);
  size_t at_b = first_sound(b);
  ASSERT_GE(a.size(), at_a + 44100u);
  ASSERT_GE(b.size(), at_b + 44100u);
  int largest_difference = 0;
  for (size_t i = 0; i < 44100; i++) {
    // Both recordings start at their first sound, so a large difference means different songs, not
    // a shifted start. The subtraction is done in int and cannot overflow.
    largest_difference = std::max(largest_difference, std::abs(a[at_a + i] - b[at_b + i]));
  }
  EXPECT_GT(largest_difference, 1000) << "play_sid_tune(2) played the header's start song";
}

} // namespace
