// test_module_player.cpp -- the module player on libxmp and SDL audio: loading, sound, stopping, heard cells.
#include <gtest/gtest.h>

#include <SDL.h>

#include "music/module_player.h"
#include "unit/music_fixtures.h"

namespace {

XmCell note_cell(int note, int ins) { return XmCell{static_cast<uint8_t>(note), static_cast<uint8_t>(ins), 0, 0, 0}; }

// Four channels, every row a note, 6 ticks a row: sound from the first row on.
XmModule busy_module() {
  XmModule m;
  m.orders = {0, 1};
  m.patterns.push_back(xm_pattern(16, 4, [](int r, int c) { return note_cell(40 + r + c, 1); }));
  m.patterns.push_back(xm_pattern(16, 4, [](int r, int c) { return note_cell(60 - r + c, 2); }));
  return m;
}

// Row 0 lasts 2.4 s (speed 31, tempo 32); its cells cover the note numbering.
XmModule numbering_module() {
  XmModule m;
  m.channels = 8;
  m.speed = 31;
  m.tempo = 32;
  m.orders = {0};
  std::vector<XmCell> row0 = {note_cell(1, 1),  note_cell(46, 2), note_cell(96, 0), note_cell(97, 0),
                              note_cell(97, 3), note_cell(0, 0),  note_cell(0, 2),  note_cell(83, 3)};
  m.patterns.push_back(xm_pattern(4, 8, [&](int r, int c) { return r == 0 ? row0[c] : note_cell(0, 0); }));
  return m;
}

int load(const std::vector<uint8_t>& image) { return module_load_memory(image.data(), static_cast<int>(image.size())); }

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class ModulePlayer : public SoundEnvironment {
protected:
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
  use_disk("1");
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
      {"cut in the sample data", std::vector<uint8_t>(good.begin(), good.end() - 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(load(good), 1);
    ASSERT_EQ(module_channel_count(), 4);
    EXPECT_EQ(load(c.image), 0);
    EXPECT_EQ(module_channel_count(), 0);
    EXPECT_EQ(module_channel_cell(0), 0);
    use_disk("1");
    EXPECT_EQ(module_play(), 0);
  }
  EXPECT_EQ(module_load_memory(nullptr, 100), 0);
  EXPECT_EQ(module_load_memory(good.data(), 0), 0);
}

TEST_F(ModulePlayer, PlaysSoundStopsItAndPlaysAgainFromTheBeginning) {
  std::vector<uint8_t> image = xm_build(busy_module());
  ASSERT_EQ(load(image), 1);
  std::string first = use_disk("1");
  ASSERT_EQ(module_play(), 1);
  sleep_ms(150);
  module_stop();
  long stopped_size = file_size(first);
  sleep_ms(60);
  EXPECT_EQ(file_size(first), stopped_size) << "the device still writes after module_stop";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(module_channel_count(), 4) << "the module stays loaded";
  EXPECT_EQ(module_channel_cell(0), 0) << "nothing is heard while stopped";

  std::string second = next_file();
  ASSERT_EQ(module_play(), 1);
  sleep_ms(150);
  module_play(); // a play while playing starts over as well
  sleep_ms(100);
  module_stop();

  std::vector<int16_t> a = read_samples(first);
  std::vector<int16_t> b = read_samples(second);
  const size_t two_seconds = 2 * 44100 * 2;
  size_t at_a = first_sound(a);
  size_t at_b = first_sound(b);
  ASSERT_GE(a.size(), at_a + two_seconds);
  ASSERT_GE(b.size(), at_b + two_seconds);
  EXPECT_GT(peak(a, at_a, at_a + 4410), 1000);
  EXPECT_GT(peak(a, at_a + two_seconds / 2, at_a + two_seconds), 1000);
  EXPECT_TRUE(std::equal(a.begin() + at_a, a.begin() + at_a + two_seconds, b.begin() + at_b))
      << "a second play starts from order 0 row 0";
}

TEST_F(ModulePlayer, KeepsPlayingPastTheEndAtTheRestartPosition) {
  // Order 0 is heard once (32 rows of note 50), then order 1 (note 60) over and over.
  XmModule m;
  m.channels = 2;
  m.speed = 1;
  m.tempo = 255;
  m.restart = 1;
  m.orders = {0, 1};
  m.patterns.push_back(xm_pattern(32, 2, [](int, int c) { return note_cell(c == 0 ? 50 : 0, 1); }));
  m.patterns.push_back(xm_pattern(1, 2, [](int, int c) { return note_cell(c == 0 ? 60 : 0, 1); }));
  ASSERT_EQ(load(xm_build(m)), 1);
  std::string path = use_disk("1"); // about 23 times real time
  ASSERT_EQ(module_play(), 1);
  EXPECT_EQ(module_channel_cell(0) & 0xFF, 50);
  sleep_ms(400);
  for (int i = 0; i < 20; i++) {
    ASSERT_EQ(module_channel_cell(0), 60 | (1 << 8)) << "query " << i;
    sleep_ms(10);
  }
  module_stop();
  std::vector<int16_t> samples = read_samples(path);
  ASSERT_GT(samples.size(), 44100u * 2 * 6);
  EXPECT_GT(peak(samples, samples.size() - 44100, samples.size()), 1000) << "still sounding seconds later";
}

TEST_F(ModulePlayer, CellsUseTheXmNoteNumberingAndCarryTheInstrument) {
  ASSERT_EQ(load(xm_build(numbering_module())), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1); // real time: row 0 is heard for 2.4 s
  ASSERT_EQ(module_play(), 1);
  ASSERT_EQ(module_channel_count(), 8);
  struct Case {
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

TEST_F(ModulePlayer, CellIsTheRowAtTheDevicePlayPositionNotTheMixedOne) {
  // Half a second a row (speed 25, tempo 125); row r holds note 46 + r. module_play mixes two
  // seconds ahead, four rows past what is heard.
  XmModule m;
  m.channels = 1;
  m.speed = 25;
  m.orders = {0};
  m.patterns.push_back(xm_pattern(16, 1, [](int r, int) { return note_cell(46 + r, 1); }));
  ASSERT_EQ(load(xm_build(m)), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1); // consumes in real time
  ASSERT_EQ(module_play(), 1);
  auto start = std::chrono::steady_clock::now();
  for (double at : {0.05, 0.75, 1.25}) {
    while (seconds_since(start) < at) {
      sleep_ms(5);
    }
    double before = seconds_since(start);
    int note = module_channel_cell(0) & 0xFF;
    double after = seconds_since(start);
    int low = static_cast<int>((before - 0.12) / 0.5);
    int high = static_cast<int>((after + 0.12) / 0.5);
    low = low < 0 ? 0 : low;
    EXPECT_GE(note - 46, low) << "at " << before << " s";
    EXPECT_LE(note - 46, high) << "at " << before << " s";
  }
}

TEST_F(ModulePlayer, NoSoundDeviceGoesOnInSilence) {
  for (const char* driver : {"alsa", "no_such_driver"}) {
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
