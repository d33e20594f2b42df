// test_module_player.cpp -- the module player on libxmp and SDL audio: loading, sound, stopping, heard cells.
#include <gtest/gtest.h>

#include <SDL.h>

#include "music/module_player.h"
#include "unit/music_fixtures.h"

// The linker sends the players' calls here (--wrap): the disk driver's file does not tell rate and channels.
SDL_AudioSpec requested_format;
// Tests the module player by its return values and by the sound that SDL's disk driver writes to a
// file. Small XM images are built in memory, loaded through load and played; the file is then
// compared with what libxmp renders, or used as the clock for the reported cells. The wrapper
// around SDL_OpenAudioDevice keeps the last requested format, so a test must call module_play
// before it looks at requested_format.
extern "C" decltype(SDL_OpenAudioDevice) __real_SDL_OpenAudioDevice;
extern "C" SDL_AudioDeviceID __wrap_SDL_OpenAudioDevice(const char* name, int capture, const SDL_AudioSpec* want,
                                                        SDL_AudioSpec* have, int allowed_changes) {
  // The request is copied before the real call, so it is recorded even if the device fails to
  // open.
  requested_format = *want;
  return __real_SDL_OpenAudioDevice(name, capture, want, have, allowed_changes);
}

namespace {

// The casts are needed because brace initialisation refuses to narrow an int. The other three
// bytes of the cell stay zero.
XmCell note_cell(int note, int ins) { return XmCell{static_cast<uint8_t>(note), static_cast<uint8_t>(ins), 0, 0, 0}; }

// Four channels, every row a note, 6 ticks a row: sound from the first row on.
XmModule busy_module() {
  XmModule m;
  m.orders = {0, 1};
  // Notes climb by one a row here and fall by one a row in the second pattern, so no channel
  // repeats a note from one row to the next within a pattern. Channel 0 runs from 40 to 55, then
  // from 60 down to 45.
  m.patterns.push_back(xm_pattern(16, 4, [](int r, int c) { return note_cell(40 + r + c, 1); }));
  m.patterns.push_back(xm_pattern(16, 4, [](int r, int c) { return note_cell(60 - r + c, 2); }));
  return m;
}

// One row, whose cells cover the note numbering.
XmModule numbering_module() {
  XmModule m;
  m.channels = 8;
  m.orders = {0};
  // The position in this list is the channel number that the numbering test asks for, so the two
  // tables must be changed together.
  std::vector<XmCell> row = {note_cell(1, 1),  note_cell(46, 2), note_cell(96, 0), note_cell(97, 0),
                             note_cell(97, 3), note_cell(0, 0),  note_cell(0, 2),  note_cell(83, 3)};
  m.patterns.push_back({row});
  return m;
}

int load(const std::vector<uint8_t>& image) { return module_load_memory(image.data(), static_cast<int>(image.size())); }

class ModulePlayer : public SoundEnvironment {
protected:
  // The module is freed first, so that no test leaves it loaded or playing when the base class
  // tears down.
  void TearDown() override {
    module_free();
    SoundEnvironment::TearDown();
  }
};

TEST_F(ModulePlayer, EmptySlotAnswersZeroAndStopFreeDoNothing) {
  module_stop();
  module_free();
  EXPECT_EQ(module_channel_count(), 0);
  EXPECT_EQ(module_channel_cell(0), 0);
  // With a working device set up, the zero from module_play can be put down to the empty slot.
  use_disk();
  EXPECT_EQ(module_play(), 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(ModulePlayer, RefusesJunkAndTruncatedImagesLeavingTheSlotEmpty) {
  std::vector<uint8_t> good = xm_build(busy_module());
  std::vector<uint8_t> no_signature = good;
  no_signature[0] = 'e';
  std::vector<uint8_t> junk(4000, 0x55);
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
  } cases[] = {
      {"junk", junk},
      {"no signature", no_signature},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 17)},
      {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 200)},
      {"cut in the patterns", std::vector<uint8_t>(good.begin(), good.begin() + 500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good module is loaded before each bad one, so the test sees that a refused load empties
    // the slot and does not merely find it empty.
    ASSERT_EQ(load(good), 1);
    ASSERT_EQ(module_channel_count(), 4);
    EXPECT_EQ(load(c.image), 0);
    EXPECT_EQ(module_channel_count(), 0);
    EXPECT_EQ(module_channel_cell(0), 0);
    use_disk();
    EXPECT_EQ(module_play(), 0);
  }
  EXPECT_EQ(module_load_memory(nullptr, 100), 0);
  EXPECT_EQ(module_load_memory(good.data(), 0), 0);
}

TEST_F(ModulePlayer, LoadsAModuleCutShortInItsSampleData) {
  std::vector<uint8_t> image = xm_build(busy_module());
  // The last ten bytes belong to the sample data, and such a cut still loads, unlike the cuts in
  // the header and the patterns above.
  EXPECT_EQ(load({image.begin(), image.end() - 10}), 1);
  EXPECT_EQ(module_channel_count(), 4);
}

// Five seconds reach past what module_play mixes itself, and past the module's end.
TEST_F(ModulePlayer, SendsTheDeviceWhatLibxmpMixesInItsFormat) {
  std::vector<uint8_t> image = xm_build(busy_module());
  ASSERT_EQ(load(image), 1);
  std::string path = use_disk();
  ASSERT_EQ(module_play(), 1);
  EXPECT_EQ(requested_format.freq, 44100);
  EXPECT_EQ(requested_format.channels, 2);
  EXPECT_EQ(requested_format.format, AUDIO_S16SYS);
  EXPECT_TRUE(device_plays(path, image, 5));
}

TEST_F(ModulePlayer, StopClosesTheDeviceAndEveryPlayStartsFromTheBeginning) {
  std::vector<uint8_t> image = xm_build(busy_module());
  ASSERT_EQ(load(image), 1);
  std::string first = use_disk();
  ASSERT_EQ(module_play(), 1);
  wait_for_sound(first, 44100);
  module_stop();
  // The size is taken after module_stop has returned and compared again at the end, when two more
  // plays have gone to other files.
  long stopped_size = file_size(first);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(module_channel_count(), 4) << "the module stays loaded";
  EXPECT_EQ(module_channel_cell(0), 0) << "nothing is heard while stopped";

  // The second pass calls module_play while the first pass is still sounding, so it covers a
  // restart without a stop.
  for (const char* when : {"after a stop", "while playing"}) {
    std::string path = next_file();
    ASSERT_EQ(module_play(), 1);
    EXPECT_TRUE(device_plays(path, image, 1)) << when;
  }
  EXPECT_EQ(file_size(first), stopped_size) << "the first device still writes";
  module_stop();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(ModulePlayer, TheProcessCanExitWhileAModulePlays) {
  ASSERT_EQ(load(xm_build(busy_module())), 1);
  use_disk();
  // The statement runs in a child process. Exit code 7 shows both that the module was playing and
  // that the exit went through; 0 would mean that play failed.
  EXPECT_EXIT(std::exit(module_play() == 1 ? 7 : 0), ::testing::ExitedWithCode(7), "");
}

TEST_F(ModulePlayer, KeepsPlayingPastTheEndAtTheRestartPosition) {
  // Order 0 is heard once (32 rows of note 50), then order 1 (note 60) over and over.
  XmModule m;
  m.channels = 2;
  // One tick a row at tempo 255 makes a row last 2.5 / 255 s, about 10 ms, so the 32 rows of order
  // 0 are over in about a third of a second.
  m.speed = 1;
  m.tempo = 255;
  m.restart = 1;
  m.orders = {0, 1};
  m.patterns.push_back(xm_pattern(32, 2, [](int, int c) { return note_cell(c == 0 ? 50 : 0, 1); }));
  m.patterns.push_back(xm_pattern(1, 2, [](int, int c) { return note_cell(c == 0 ? 60 : 0, 1); }));
  ASSERT_EQ(load(xm_build(m)), 1);
  std::string path = use_disk();
  ASSERT_EQ(module_play(), 1);
  ASSERT_TRUE(wait_until([] { return (module_channel_cell(0) & 0xFF) == 60; }));
  // Three more seconds of stereo sound, 264600 samples, are required beyond what has been written
  // so far.
  size_t until = read_samples(path).size() + 3 * 44100 * 2;
  bool back_at_the_start = false;
  EXPECT_TRUE(wait_until([&] {
    // The flag is kept across polls, so a single sighting of another note is not lost.
    back_at_the_start |= (module_channel_cell(0) & 0xFF) != 60;
    return without_zeros(read_samples(path)).size() >= until;
  })) << "still sounding seconds later";
  EXPECT_FALSE(back_at_the_start);
}

TEST_F(ModulePlayer, CellsUseTheXmNoteNumberingAndCarryTheInstrument) {
  ASSERT_EQ(load(xm_build(numbering_module())), 1);
  use_disk();
  ASSERT_EQ(module_play(), 1);
  ASSERT_EQ(module_channel_count(), 8);
  struct Case {
    // The low byte holds the note and the bits above it the instrument: note 46 with instrument 2
    // is 46 + 512 = 558. Key-off is 97 in the module but reported as 255. The module has a single
    // row, so the cells stay the same whenever they are read.
    int channel, expected;
  } cases[] = {
      {0, 1 | (1 << 8)},   // C-0
      {1, 46 | (2 << 8)},
      {2, 96},             // B-7, no instrument
      {3, 255},            // key-off
      {4, 255 | (3 << 8)}, // key-off with an instrument
      {5, 0},              // empty
      {6, 2 << 8},         // instrument alone
      {7, 83 | (3 << 8)},
      {8, 0}, // out of range
      {-1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(module_channel_cell(c.channel), c.expected) << "channel " << c.channel;
  }
}

// The disk driver's file is the clock: the player mixes more than 16 rows ahead of it.
TEST_F(ModulePlayer, CellIsTheRowAtTheDevicePlayPositionNotTheMixedOne) {
  // Six ticks of 20 ms make a row of 120 ms, which is 10584 stereo samples.
  constexpr int row_samples = 44100 * 2 * 120 / 1000;
  XmModule m;
  m.channels = 1;
  m.orders = {0};
  m.patterns.push_back(xm_pattern(64, 1, [](int r, int) { return note_cell(1 + r, 1); }));
  ASSERT_EQ(load(xm_build(m)), 1);
  std::string path = use_disk("5");
  ASSERT_EQ(module_play(), 1);
  int furthest_ahead = 0;
  EXPECT_TRUE(wait_until([&] {
    // Row r plays note r + 1, so the note gives the row back; while nothing is heard this is -1.
    // The cell is read before the file, so time passing in between can only raise the written row
    // and not feign a lead.
    int reported = (module_channel_cell(0) & 0xFF) - 1;
    int written = static_cast<int>(without_zeros(read_samples(path)).size() / row_samples);
    furthest_ahead = std::max(furthest_ahead, reported - written);
    // Row 20 lies beyond the rows mixed in advance, and the remainder follows the 64-row pattern
    // when it starts over.
    return reported >= 20 && reported == written % 64;
  })) << "the reported row never catches up with the device";
  EXPECT_LE(furthest_ahead, 1);
}

TEST_F(ModulePlayer, NoSoundDeviceGoesOnInSilence) {
  use_no_device();
  // The two names cover two failures: a driver that exists but cannot open its device, and a
  // driver that SDL does not know.
  for (const char* driver : {"disk", "no_such_driver"}) {
    SCOPED_TRACE(driver);
    ASSERT_EQ(load(xm_build(numbering_module())), 1);
    setenv("SDL_AUDIODRIVER", driver, 1);
    EXPECT_EQ(module_play(), 0);
    EXPECT_EQ(module_channel_count(), 8) << "the module stays loaded";
    EXPECT_EQ(module_channel_cell(0), 0) << "nothing is heard";
    module_stop();
    module_free();
    EXPECT_EQ(module_channel_count(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

} // namespace
