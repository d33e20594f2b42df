// test_modules.cpp -- the four compiled-in XM modules: their form, length, notes and sound.
#include <gtest/gtest.h>

#include <set>

#include "assets/modules.h"
#include "unit/music_fixtures.h"

namespace {

// Checks the four XM modules as data and as sound. The fixture loads the image for the current
// Piece into a libxmp context; the tests read header bytes from the image, notes and lengths from
// the parsed module, and levels from samples that xm_render produces. All tests run once for each
// entry in pieces.
struct Piece {
  int number;
  const char* title;
  const char* composer;
};

// Names the tests.
void PrintTo(const Piece& piece, std::ostream* out) { *out << "module" << piece.number; }

constexpr Piece pieces[] = {{1, "Neonrise", "Calder"},
                            {2, "Velvet Hour", "Mirelle"},
                            {3, "Under Grey Skies", "Hollow"},
                            {4, "Iron Pulse", "Drexon"}};

constexpr size_t second = 44100 * 2;      // in stereo samples
constexpr size_t row = second * 12 / 100; // six ticks of 20 ms

class Module : public ::testing::TestWithParam<Piece> {
protected:
  void SetUp() override {
    // A failed load ends SetUp fatally, so the test body does not run with a null module.
    ASSERT_EQ(xmp_load_module_from_memory(player, image.data(), std::ssize(image)), 0);
    xmp_module_info info;
    xmp_get_module_info(player, &info);
    // The pointer leads into the context's own data and is valid until TearDown frees the context.
    module = info.mod;
  }
  void TearDown() override { xmp_free_context(player); }

  // Words are stored low byte first: the bytes 04 01 give 0x0104.
  int header_word(int offset) { return image[offset] | image[offset + 1] << 8; }
  std::string header_text(int offset, int size) {
    std::string text(&image[offset], &image[offset + size]);
    return text.substr(0, text.find('\0'));
  }
  // The XM numbers of all cells' notes at an order position, 0 for none.
  std::vector<int> notes_at(int position) {
    std::vector<int> notes;
    // The order list names a pattern, and the pattern names one track for each channel. Notes
    // therefore come out channel by channel, not row by row.
    const xmp_pattern* pattern = module->xxp[module->xxo[position]];
    for (int channel = 0; channel < module->chn; channel++) {
      const xmp_track* track = module->xxt[pattern->index[channel]];
      // libxmp declares event with a single element, so the plus turns it into a pointer and the
      // span takes its true length from rows.
      for (const xmp_event& cell : std::span(+track->event, track->rows)) {
        // libxmp numbers notes 12 higher than XM does. Key-off and the other special values count
        // as no note.
        notes.push_back(cell.note > 12 && cell.note < XMP_KEY_OFF ? cell.note - 12 : 0);
      }
    }
    return notes;
  }
  size_t length_in_samples() {
    size_t rows = 0;
    for (int position = 0; position < module->len; position++) {
      rows += module->xxp[module->xxo[position]]->rows;
    }
    // Holds as long as no cell changes speed or tempo, since row is fixed at six ticks of 20 ms.
    return rows * row;
  }

  Asset image = xm_image[GetParam().number];
  xmp_context player = xmp_create_context();
  const xmp_module* module = nullptr;
};

TEST_P(Module, HeaderHasTheCommonFormAndItsOwnNames) {
  EXPECT_EQ(header_text(0, 17), "Extended Module: ");
  EXPECT_EQ(header_text(17, 20), GetParam().title);
  EXPECT_EQ(header_text(38, 20), GetParam().composer);
  EXPECT_EQ(header_word(58), 0x0104) << "version";
  EXPECT_EQ(header_word(74), 0) << "Amiga frequency table";
  EXPECT_EQ(module->rst, 0);
  EXPECT_EQ(module->chn, 4);
  EXPECT_EQ(module->ins, 31);
  EXPECT_EQ(module->spd, 6);
  EXPECT_EQ(module->bpm, 125);
}

TEST_P(Module, LastsThreeMinutesWithoutRepeatingAPattern) {
  // Three minutes at 120 ms a row are 1500 rows.
  EXPECT_GE(length_in_samples(), 180 * second);
  std::set<std::vector<int>> seen;
  for (int position = 0; position < module->len; position++) {
    // insert reports false for a pattern whose notes were seen before, even if its instruments or
    // effects differ.
    EXPECT_TRUE(seen.insert(notes_at(position)).second) << "order position " << position;
  }
}

TEST_P(Module, NotesSpreadOverTheWholeAnalyzer) {
  std::map<int, int> counts;
  int total = 0;
  for (int position = 0; position < module->len; position++) {
    for (int note : notes_at(position)) {
      if (note >= 46 && note <= 83) {
        counts[note]++;
        total++;
      }
    }
  }
  // Fatal, because an empty map has no first or last note to read below.
  ASSERT_GE(counts.size(), 24u);
  EXPECT_LE(counts.begin()->first, 47);
  EXPECT_GE(counts.rbegin()->first, 82);
  for (auto [note, count] : counts) {
    // No single note may make up more than a quarter of those counted: with 400 notes, at most
    // 100.
    EXPECT_LE(4 * count, total) << "note " << note;
  }
}

TEST_P(Module, SoundsThroughoutAtAnEvenLevelWithoutClipping) {
  std::vector<int16_t> samples = xm_render(image, length_in_samples());
  auto [lowest, highest] = std::ranges::minmax(samples);
  EXPECT_GT(lowest, -30000);
  EXPECT_LT(highest, 30000);
  // -20.2 dB below full scale is a level of about 3200, and the tolerance allows roughly 2850 to
  // 3600.
  EXPECT_NEAR(20 * std::log10(sound_level(samples) / 32768), -20.2, 1.0) << "dBFS; this music at -18 LUFS";
  // Whole seconds are measured one by one, so a silent stretch cannot hide in the overall level; a
  // remainder shorter than a second is left out.
  for (size_t at = 0; at + second <= samples.size(); at += second) {
    EXPECT_GT(sound_level(std::span(samples).subspan(at, second)), 500) << "at second " << at / second;
  }
}

// The last notes get a second to ring out; from then on the second round must sound like the first.
TEST_P(Module, NoNoteIsCarriedOverTheLoop) {
  size_t length = length_in_samples();
  std::vector<int16_t> samples = xm_render(image, length + 5 * second);
  std::vector<int16_t> difference;
  for (size_t i = second; i < 5 * second; i++) {
    // Sample i of the second round is set against sample i of the first, so a note held over from
    // the end shows up as a difference.
    difference.push_back(static_cast<int16_t>(samples[length + i] - samples[i]));
  }
  EXPECT_LT(sound_level(difference), 10);
}

INSTANTIATE_TEST_SUITE_P(All, Module, ::testing::ValuesIn(pieces));

} // namespace
