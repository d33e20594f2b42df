// test_tunes.cpp -- the compiled-in C64 tunes: their headers, their lengths, and how they sound.
#include "assets/tunes.h"

#include <complex>
#include <numbers>

#include "unit/tune_sound.h"

namespace {

// The expected header values of one tune. Its number is also the index into sid_image, which the
// Tune fixture uses to fetch the bytes.
struct TuneFile {
  int number;
  const char* title;
  int songs;
  // Counted from 1 as in the header, whereas render_song takes an index counted from 0.
  int start_song;
  int speed;
  int flags;
};

// A new tune needs its row here: a list shorter than tune_count still compiles and leaves a zeroed
// row with a null title.
const TuneFile tune_files[tune_count] = {
    {1, "Neon Overture", 1, 1, 0, 0},      {2, "Harbour Lights", 2, 2, 0, 0},  {3, "Crystal Cascade", 4, 1, 0xF, 0},
    {4, "Rust Belt Shuffle", 3, 1, 0, 0},  {5, "Brass Parade", 3, 1, 0, 4},    {6, "Orbit Drift", 2, 1, 0, 0},
    {7, "Iron Comet", 2, 1, 0, 0},         {8, "Lagoon Postcard", 1, 1, 0, 0}, {9, "Lantern Waltz", 1, 1, 0, 0},
    {10, "Cold Funk Express", 1, 1, 0, 0}, {11, "Foundry Shift", 1, 1, 0, 0},  {12, "Last Light Anthem", 3, 1, 0, 0},
};

// GoogleTest finds this by argument-dependent lookup and prints it for the parameter in place of
// the struct's raw bytes.
void PrintTo(const TuneFile& file, std::ostream* out) { *out << "tune" << file.number; }

constexpr size_t second = sid_sample_rate;
constexpr double frames_per_second = 50.125;
constexpr double silence_level = 200; // -44 dBFS

// Header words have the high byte first: 0x10 0x03 reads as 0x1003.
int header_word(Asset image, int offset) { return image[offset] << 8 | image[offset + 1]; }

// Cuts a 32-byte field at its first zero, or keeps all 32 characters if there is none. At offset 0
// the high byte of the version ends "PSID".
std::string header_text(Asset image, int offset) {
  auto field = image.subspan(offset, 32);
  return {field.begin(), std::ranges::find(field, 0)};
}

// The tune as it lies in the C64's memory.
int memory_byte(Asset image, int address) { return image[address - 0x1000 + 0x7E]; }
// Words in the C64's memory have the low byte first, the reverse of header_word.
int memory_word(Asset image, int address) { return memory_byte(image, address) | memory_byte(image, address + 1) << 8; }

struct SongLength {
  double whole = 0;    // seconds until the first song goes back
  double repeated = 0; // of which it plays this many again
};

// Adds up the chords of each section; assets/tunes/notation.a has the records.
SongLength first_song_length(Asset image) {
  constexpr int song_table_pointer = 0x1006;
  constexpr int section_bytes = 9;
  constexpr int chord_bytes = 15;
  int song = memory_word(image, song_table_pointer);
  // The mean of two frame counts, in seconds: 9 and 9 give 9 / 50.125, about 0.18 s.
  double tick = (memory_byte(image, song) + memory_byte(image, song + 1)) / 2.0 / frames_per_second;
  std::map<int, double> start_of;
  double seconds = 0;
  int section = memory_word(image, song + 3);
  // A zero word ends the section list, and the word after it is the address of the section to go
  // back to.
  for (; memory_word(image, section) != 0; section += section_bytes) {
    start_of[section] = seconds;
    // A chord's first byte is its length in ticks; a zero there ends the section.
    for (int chord = memory_word(image, section); memory_byte(image, chord) != 0; chord += chord_bytes) {
      seconds += memory_byte(image, chord) * tick;
    }
  }
  // If the song lasts 80 s and goes back to a section that began at 10 s, 70 s repeat. An address
  // that is no section's start makes at() throw, which fails the test.
  return {seconds, seconds - start_of.at(memory_word(image, section + 2))};
}

// The samples must not be empty. Both signs promote to int, so -32768 becomes 32768 without
// overflow and std::max gets two equal types.
int peak(std::span<const int16_t> samples) {
  auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, +highest);
}

class Tune : public testing::TestWithParam<TuneFile> {
protected:
  Asset image = sid_image[GetParam().number];
};

TEST_P(Tune, HasItsHeader) {
  const TuneFile& file = GetParam();
  EXPECT_EQ(header_text(image, 0), "PSID");
  EXPECT_EQ(header_word(image, 0x04), 2) << "version";
  EXPECT_EQ(header_word(image, 0x06), 0x7C) << "data offset";
  // Those two bytes follow the 0x7C-byte header, hence the 0x7E in memory_byte.
  EXPECT_EQ(header_word(image, 0x08), 0) << "the load address leads the data";
  EXPECT_EQ(header_word(image, 0x0A), 0x1000) << "init";
  EXPECT_EQ(header_word(image, 0x0C), 0x1003) << "play";
  EXPECT_EQ(header_word(image, 0x0E), file.songs);
  EXPECT_EQ(header_word(image, 0x10), file.start_song);
  EXPECT_EQ(header_word(image, 0x12) << 16 | header_word(image, 0x14), file.speed);
  EXPECT_EQ(header_text(image, 0x16), file.title);
  EXPECT_EQ(header_text(image, 0x36), "Keld Marrows");
  EXPECT_LE(std::stoi(header_text(image, 0x56)), 2010);
  EXPECT_EQ(header_word(image, 0x76), file.flags);
}

// The chip's power-up step would be in the first samples, and so would a note whose beginning was skipped.
TEST_P(Tune, EverySongStartsFromSilenceAndIsItsOwn) {
  std::vector<std::vector<int16_t>> songs;
  for (int song = 0; song < GetParam().songs; song++) {
    SCOPED_TRACE(song);
    std::vector<int16_t> samples = render_song(image, song, second);
    EXPECT_LE(peak(std::span(samples).first(second / 100)), dither_tolerance);
    EXPECT_GT(sound_level(std::span(samples).first(second / 10)), silence_level);
    for (const std::vector<int16_t>& other : songs) {
      // largest_difference tries several alignments, so a mere copy with a little less silence in
      // front would not count as another song.
      EXPECT_GT(largest_difference(samples, other), 1000);
    }
    songs.push_back(samples);
  }
}

TEST_P(Tune, PlaysForOverAMinuteAndOnPastItsEndAtAnEvenLevel) {
  SongLength length = first_song_length(image);
  EXPECT_GE(length.repeated, 60);
  // The cast drops the fraction: 75.6 s gives 79 whole seconds, still over 3 s past the end. Whole
  // seconds also keep each subspan below within the samples.
  std::vector<int16_t> samples = render_song(image, 0, static_cast<size_t>(length.whole + 4) * second);
  for (size_t at = 0; at < samples.size(); at += second) {
    EXPECT_GT(sound_level(std::span(samples).subspan(at, second)), silence_level) << "second " << at / second;
  }
  EXPECT_LT(peak(samples), 29000) << "close to clipping";
  // -21 dBFS is a level of about 2920; the tolerance admits roughly 2460 to 3470.
  EXPECT_NEAR(20 * std::log10(sound_level(samples) / 32768), -21, 1.5) << "dBFS; about -18 LUFS on two speakers";
}

// The generated names count from 0, so tune 1 runs as Each/Tune.HasItsHeader/0.
INSTANTIATE_TEST_SUITE_P(Each, Tune, testing::ValuesIn(tune_files));

// The strength of one frequency in the 0.3 s from a moment on.
double strength(const std::vector<int16_t>& samples, double from_seconds, double hertz) {
  std::complex<double> sum;
  for (size_t i = 0; i < second * 3 / 10; i++) {
    double sample = samples[static_cast<size_t>(from_seconds * second) + i];
    // Correlates with a rotating unit vector; taking the magnitude of the sum makes the note's
    // phase irrelevant. Over 0.3 s, frequencies some 3 Hz apart can be told apart, far less than
    // the 19 Hz of a quarter tone at E5.
    sum += sample * std::polar(1.0, 2 * std::numbers::pi * hertz * i / second);
  }
  return std::abs(sum);
}

// Harbour Lights opens with a bell: G5 for six ticks of nine frames, then E5, and A5 in the second bar.
TEST(PlayRoutine, PlaysTheWrittenNotesInTuneAndInTime) {
  constexpr double tick = 9 / frames_per_second;
  constexpr double quarter_tone = 1.0293;
  std::vector<int16_t> samples = render_song(sid_image[2], 0, 4 * second);
  for (auto [ticks, hertz] : {std::pair{0, 783.99}, {6, 659.26}, {16, 880.0}}) {
    SCOPED_TRACE(hertz);
    // Starts 0.06 s into the note, past its onset: for E5, 6 * 0.1796 + 0.06 is about 1.14 s.
    double from = ticks * tick + 0.06;
    EXPECT_GT(strength(samples, from, hertz), 4 * strength(samples, from, hertz * quarter_tone));
    EXPECT_GT(strength(samples, from, hertz), 4 * strength(samples, from, hertz / quarter_tone));
    // The first note has nothing before it, and its earlier window would start at a negative time.
    // For the others that window ends 0.01 s after the written start, so nearly all of it precedes
    // the note.
    if (ticks > 0) {
      EXPECT_GT(strength(samples, from, hertz), 4 * strength(samples, from - 0.35, hertz)) << "the note came early";
    }
  }
}

} // namespace
