// test_tunes.cpp -- the embedded C64 tunes: PSID headers as the tune switch expects them, and every song plays
#include "assets/tunes.h"

#include <gtest/gtest.h>
#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/SidTuneInfo.h>
#include <sidplayfp/builders/residfp.h>
#include <sidplayfp/sidplayfp.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TuneHeader {
  int tune;
  int songs;
  int start_song;
  uint32_t speed;
  int flags;
};

// Songs, start song, speed field and flags of each file, as the tune switch is given them.
const TuneHeader tune_headers[] = {
    {1, 1, 1, 0x00000000, 0}, {2, 2, 2, 0x00000000, 0},  {3, 4, 1, 0x0000000F, 0},  {4, 3, 1, 0x00000000, 0},
    {5, 3, 1, 0x00000000, 4}, {6, 2, 1, 0x00000000, 0},  {7, 2, 1, 0x00000000, 0},  {8, 1, 1, 0x00000000, 0},
    {9, 1, 1, 0x00000000, 0}, {10, 1, 1, 0x00000000, 0}, {11, 1, 1, 0x00000000, 0}, {12, 3, 1, 0x00000000, 0},
};

void PrintTo(const TuneHeader& row, std::ostream* out) { *out << "tune " << row.tune; }

int read16(const unsigned char* at) { return (at[0] << 8) | at[1]; }

uint32_t read32(const unsigned char* at) {
  return (static_cast<uint32_t>(read16(at)) << 16) | static_cast<uint32_t>(read16(at + 2));
}

// A header text field: printable, nul-padded to its 32 bytes, never empty.
std::string text_field(const unsigned char* at) {
  std::string text;
  for (int i = 0; i < 32 && at[i] != 0; i++) {
    text += static_cast<char>(at[i]);
  }
  for (size_t i = text.size(); i < 32; i++) {
    EXPECT_EQ(at[i], 0) << "text field not nul-padded";
  }
  return text;
}

const int rate = 44100;
const int chunk = 2205; // 1/20 s: well above the smallest buffer libsidplayfp 2.4 renders safely

// Renders `seconds` of song `song` (1 based) of tune n, PAL, mono, as the player is set up.
std::vector<short> render(int n, int song, int seconds) {
  SidTune tune(sid_image[n].data(), static_cast<uint_least32_t>(static_cast<int>(sid_image[n].size())));
  EXPECT_TRUE(tune.getStatus()) << tune.statusString();
  tune.selectSong(static_cast<unsigned int>(song));
  ReSIDfpBuilder builder("test_tunes");
  builder.create(1);
  sidplayfp player;
  SidConfig config = player.config();
  config.frequency = rate;
  config.playback = SidConfig::MONO;
  config.defaultC64Model = SidConfig::PAL;
  config.forceC64Model = true;
  config.powerOnDelay = 0;
  config.sidEmulation = &builder;
  EXPECT_TRUE(player.config(config)) << player.error();
  EXPECT_TRUE(player.load(&tune)) << player.error();
  std::vector<short> samples(static_cast<size_t>(seconds) * rate, 0);
  for (size_t at = 0; at < samples.size(); at += chunk) {
    player.play(samples.data() + at, chunk);
  }
  return samples;
}

double rms(const std::vector<short>& samples, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; i++) {
    sum += static_cast<double>(samples[i]) * samples[i];
  }
  return std::sqrt(sum / static_cast<double>(to - from));
}

} // namespace

TEST(Tunes, HeadersAreThoseTheTuneSwitchExpects) {
  EXPECT_EQ(sid_image[0].data(), nullptr);
  EXPECT_EQ(static_cast<int>(sid_image[0].size()), 0);
  ASSERT_EQ(std::size(tune_headers), 12u);
  for (const TuneHeader& row : tune_headers) {
    SCOPED_TRACE("tune " + std::to_string(row.tune));
    const unsigned char* file = sid_image[row.tune].data();
    int bytes = static_cast<int>(sid_image[row.tune].size());
    ASSERT_NE(file, nullptr);
    ASSERT_GT(bytes, 0x7c + 2);
    EXPECT_EQ(std::memcmp(file, "PSID", 4), 0);
    EXPECT_EQ(read16(file + 0x04), 2);
    EXPECT_EQ(read16(file + 0x06), 0x7c);
    EXPECT_EQ(read16(file + 0x08), 0);
    int init = read16(file + 0x0a);
    int play = read16(file + 0x0c);
    EXPECT_NE(init, 0);
    EXPECT_NE(play, 0);
    EXPECT_EQ(read16(file + 0x0e), row.songs);
    EXPECT_EQ(read16(file + 0x10), row.start_song);
    EXPECT_EQ(read32(file + 0x12), row.speed);
    EXPECT_FALSE(text_field(file + 0x16).empty());
    EXPECT_FALSE(text_field(file + 0x36).empty());
    EXPECT_FALSE(text_field(file + 0x56).empty());
    EXPECT_EQ(read16(file + 0x76), row.flags);
    EXPECT_EQ(file[0x78], 0);
    EXPECT_EQ(file[0x79], 0);
    EXPECT_EQ(read16(file + 0x7a), 0);
    // The load address leads the data; both entries lie inside the loaded bytes.
    int load = file[0x7c] | (file[0x7d] << 8);
    int end = load + bytes - 0x7e;
    EXPECT_GE(load, 0x0800);
    EXPECT_LE(end, 0x10000);
    EXPECT_TRUE(init >= load && init < end);
    EXPECT_TRUE(play >= load && play < end);
  }
}

TEST(Tunes, LibraryAcceptsEveryFile) {
  for (const TuneHeader& row : tune_headers) {
    SCOPED_TRACE("tune " + std::to_string(row.tune));
    SidTune tune(sid_image[row.tune].data(), static_cast<uint_least32_t>(static_cast<int>(sid_image[row.tune].size())));
    ASSERT_TRUE(tune.getStatus()) << tune.statusString();
    const SidTuneInfo* info = tune.getInfo();
    EXPECT_EQ(static_cast<int>(info->songs()), row.songs);
    EXPECT_EQ(static_cast<int>(info->startSong()), row.start_song);
    EXPECT_EQ(info->loadAddr(),
              static_cast<uint_least16_t>(sid_image[row.tune][0x7c] | (sid_image[row.tune][0x7d] << 8)));
  }
}

// Every song sounds within its first seconds without clipping, and the songs of one file differ.
// One case per tune file, so that the renders spread over the test runners.
class TuneSongs : public testing::TestWithParam<TuneHeader> {};

TEST_P(TuneSongs, EverySongPlaysAndSongsDiffer) {
  const TuneHeader& row = GetParam();
  const int seconds = 3;
  std::vector<std::vector<short>> songs;
  for (int song = 1; song <= row.songs; song++) {
    SCOPED_TRACE("song " + std::to_string(song));
    std::vector<short> samples = render(row.tune, song, seconds);
    // Past the click of the volume register, second by second.
    for (int s = 0; s < seconds; s++) {
      size_t from = s == 0 ? rate / 4 : static_cast<size_t>(s) * rate;
      EXPECT_GT(rms(samples, from, static_cast<size_t>(s + 1) * rate), 300.0) << "second " << s;
    }
    long clipped = 0;
    for (short v : samples) {
      clipped += (v >= 32767 || v <= -32768) ? 1 : 0;
    }
    EXPECT_EQ(clipped, 0);
    songs.push_back(samples);
  }
  for (size_t a = 0; a < songs.size(); a++) {
    for (size_t b = a + 1; b < songs.size(); b++) {
      std::vector<short> difference(songs[a].size());
      for (size_t i = 0; i < difference.size(); i++) {
        difference[i] = static_cast<short>((songs[a][i] - songs[b][i]) / 2);
      }
      EXPECT_GT(rms(difference, rate / 4, difference.size()), 300.0)
          << "songs " << a + 1 << " and " << b + 1 << " sound alike";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, TuneSongs, testing::ValuesIn(tune_headers),
                         [](const testing::TestParamInfo<TuneHeader>& info) {
                           return "tune" + std::to_string(info.param.tune);
                         });

namespace {

// Where a voice's track list first reaches its loop target and how many ticks one loop lasts.
struct TrackTiming {
  long to_loop;
  long loop;
};

// Walks one track list of the play routine's data (see assets/tunes/notes.a for its byte codes).
TrackTiming track_timing(const unsigned char* file, int bytes, int track) {
  int load = file[0x7c] | (file[0x7d] << 8);
  auto at = [&](int address) -> int {
    int offset = address - load + 0x7e;
    EXPECT_TRUE(offset >= 0x7e && offset < bytes) << "address " << address << " outside the file";
    return offset >= 0x7e && offset < bytes ? file[offset] : 0xff;
  };
  std::vector<long> ticks_at(256, -1);
  long ticks = 0;
  int duration = 4;
  int pos = 0;
  for (int steps = 0; steps < 256; steps++) {
    if (ticks_at[static_cast<size_t>(pos)] < 0) {
      ticks_at[static_cast<size_t>(pos)] = ticks;
    }
    int code = at(track + pos);
    if (code == 0xff) {
      int target = at(track + pos + 1);
      EXPECT_GE(ticks_at[static_cast<size_t>(target)], 0) << "loop to a place never reached";
      return {ticks_at[static_cast<size_t>(target)], ticks - ticks_at[static_cast<size_t>(target)]};
    }
    if (code >= 0x80) {
      pos++;
      continue;
    }
    int pattern = (code << 8) | at(track + pos + 1);
    pos += 2;
    for (int p = 0; p < 256; p++) {
      int b = at(pattern + p);
      if (b == 0xff) {
        break;
      }
      if (b >= 0xc0) {
        continue;
      }
      if (b >= 0x80) {
        duration = b - 0x7f;
        continue;
      }
      ticks += duration;
    }
  }
  ADD_FAILURE() << "track without a loop";
  return {0, 0};
}

} // namespace

// The three voices of every song start their loops together, and the shorter loops fit whole into
// the longest, so that the bass, the chords and the tune stay in step however long a song plays.
TEST(Tunes, VoicesOfEverySongStayInStep) {
  for (const TuneHeader& row : tune_headers) {
    const unsigned char* file = sid_image[row.tune].data();
    int bytes = static_cast<int>(sid_image[row.tune].size());
    int load = file[0x7c] | (file[0x7d] << 8);
    int songs = file[0x7e + 6] | (file[0x7e + 7] << 8);
    for (int song = 0; song < row.songs; song++) {
      SCOPED_TRACE("tune " + std::to_string(row.tune) + " song " + std::to_string(song + 1));
      int record = songs + song * 8 - load + 0x7e;
      ASSERT_LT(record + 8, bytes);
      EXPECT_GT(file[record], 0) << "tempo";
      EXPECT_GT(file[record + 1], 0) << "tempo";
      TrackTiming timing[3];
      long longest = 0;
      for (int voice = 0; voice < 3; voice++) {
        int track = file[record + 2 + voice * 2] | (file[record + 3 + voice * 2] << 8);
        timing[voice] = track_timing(file, bytes, track);
        EXPECT_GT(timing[voice].loop, 0);
        longest = timing[voice].loop > longest ? timing[voice].loop : longest;
      }
      for (int voice = 0; voice < 3; voice++) {
        EXPECT_EQ(timing[voice].to_loop, timing[0].to_loop) << "voice " << voice + 1;
        ASSERT_GT(timing[voice].loop, 0);
        EXPECT_EQ(longest % timing[voice].loop, 0) << "voice " << voice + 1;
      }
    }
  }
}
