// test_tune_switch.cpp -- play_sid_tune on the compiled-in tunes: the tune asked for, and one at a time.
#include "intro/tune_switch.h"

#include <SDL.h>

#include "assets/tunes.h"
#include "unit/tune_sound.h"

namespace {

class TuneSwitch : public TuneEnvironment {
protected:
  void SetUp() override {
    TuneEnvironment::SetUp();
    for (int n = 1; n <= tune_count; n++) {
      sid_size[n] = static_cast<int>(sid_image[n].size());
    }
  }
};

// Tune 2 among them, whose header names its second song as the one to start with.
TEST_F(TuneSwitch, EachSwitchEndsTheLastTuneAndPlaysTheFirstSongOfTheNext) {
  std::vector<int16_t> heard[tune_count + 1];
  std::string previous = use_disk();
  for (int n = 1; n <= tune_count; n++) {
    std::string path = next_file();
    play_sid_tune(n);
    long previous_size = file_size(previous);
    heard[n] = wait_for_sound(path, sid_sample_rate);
    EXPECT_EQ(file_size(previous), previous_size) << "the tune before " << n << " still plays";
    previous = path;
  }
  tune_stop();
  for (int n = 1; n <= tune_count; n++) {
    EXPECT_LE(largest_difference(heard[n], render_song(sid_image[n], 0, sid_sample_rate)), dither_tolerance)
        << "tune " << n;
  }
  EXPECT_TRUE(fake.log.empty()) << "an error box";
}

TEST_F(TuneSwitch, NumbersOutsideOneToTwelveOnlyStop) {
  for (int n : {0, 13, -1}) {
    SCOPED_TRACE(n);
    std::string playing = use_disk();
    play_sid_tune(1);
    wait_for_sound(playing, 1);
    std::string unused = next_file();
    play_sid_tune(n);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the tune still plays";
    EXPECT_EQ(file_size(unused), -1) << "a device was opened";
  }
}

} // namespace
