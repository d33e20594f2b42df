// test_make_module.cpp -- the module made from tiny.score: in tune, and with the cells its score asks for.
#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "tools/common/tool_io.h"
#include "unit/music_fixtures.h"

namespace {

constexpr size_t bar = 44100 * 2 * 48 / 100; // four rows, in stereo samples

std::vector<uint8_t> tiny_module() {
  std::string bytes = tool_read_file(TINY_MODULE);
  return {bytes.begin(), bytes.end()};
}

// The strongest frequency within a semitone of `near`, to a tenth of a percent.
double pitch_near(std::span<const int16_t> stereo, double near) {
  std::map<double, double> by_strength;
  for (double hz = near * 0.94; hz < near * 1.06; hz *= 1.001) {
    std::complex<double> sum;
    for (size_t i = 0; i < stereo.size(); i += 8) {
      sum += 1.0 * stereo[i] * std::polar(1.0, std::numbers::pi * hz * i / 44100);
    }
    by_strength[std::abs(sum)] = hz;
  }
  return by_strength.rbegin()->second;
}

// A track as "row:note/volume" for each cell in use, with its effect after a plus sign.
std::string track_text(int pattern, int channel) {
  xmp_context player = xmp_create_context();
  EXPECT_EQ(xmp_load_module(player, TINY_MODULE), 0);
  xmp_module_info info;
  xmp_get_module_info(player, &info);
  const xmp_track* track = info.mod->xxt[info.mod->xxp[pattern]->index[channel]];
  std::ostringstream text;
  for (int row = 0; const xmp_event& cell : std::span(+track->event, track->rows)) {
    if (cell.note == XMP_KEY_OFF) {
      text << row << ":off ";
    } else if (cell.vol != 0) {
      text << row << ":" << (cell.note != 0 ? cell.note - 12 : 0) << "/" << cell.vol - 1;
      if (cell.fxt != 0) {
        text << "+" << std::hex << (cell.fxt << 8 | cell.fxp) << std::dec;
      }
      text << " ";
    }
    row++;
  }
  xmp_free_context(player);
  return text.str();
}

TEST(MakeModule, NotesSoundAtTheirPitchWhateverTheRootShiftAndRateAndARestEndsThem) {
  std::vector<int16_t> samples = xm_render(tiny_module(), 4 * bar);
  for (auto [index, hz] : {std::pair{0, 110.0}, {1, 440.0}, {2, 220.0}, {2, 329.63}}) {
    EXPECT_NEAR(pitch_near(std::span(samples).subspan(index * bar, bar), hz) / hz, 1.0, 0.003) << hz << " Hz";
  }
  EXPECT_EQ(sound_level(std::span(samples).last(bar / 2)), 0.0);
}

TEST(MakeModule, PhrasesTiesEchoesSwingAndDrumsBecomeTheirCells) {
  EXPECT_EQ(track_text(1, 0), "0:73/64 2:77/32 4:75/64 6:79/32 8:68/64 10:72/32 12:0/8 14:73/64+304 ");
  EXPECT_EQ(track_text(1, 1), "0:off 1:61/64+ed1 2:off 3:61/32+828 4:off 5:61/16+8d8 6:off 7:61/8+828 8:off ");
  EXPECT_EQ(track_text(1, 2), "0:80/40 4:80/40 8:80/40 12:80/40 ");
  EXPECT_EQ(track_text(1, 3), "0:off ") << "a channel left out lets go of its note";
  EXPECT_EQ(track_text(2, 0), "0:74/64 2:78/32 4:76/64 6:80/32 8:69/64 10:73/32 12:0/8 14:74/64+304 ");
  EXPECT_EQ(track_text(2, 2), track_text(1, 2)) << "drums are not transposed";
}

} // namespace
