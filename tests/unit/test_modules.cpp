// test_modules.cpp -- the four compiled-in XM modules: header fields, structure, length and sound
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/modules.h"

namespace {

struct ModuleExpectation {
  int number;
  int title_words;
};

constexpr ModuleExpectation module_expectations[] = {{1, 1}, {2, 2}, {3, 3}, {4, 2}};

int read16(const unsigned char* p) { return p[0] | (p[1] << 8); }

int count_words(const std::string& text) {
  int words = 0;
  bool inside = false;
  for (char c : text) {
    bool letter = c != ' ' && c != '\0';
    words += (letter && !inside) ? 1 : 0;
    inside = letter;
  }
  return words;
}

// The raw 20-byte text field at `offset`, without its zero padding.
std::string header_text(const unsigned char* image, int offset) {
  std::string text(reinterpret_cast<const char*>(image + offset), 20);
  return text.substr(0, text.find('\0'));
}

class ModuleTest : public ::testing::TestWithParam<ModuleExpectation> {
protected:
  void SetUp() override {
    n = GetParam().number;
    image = xm_image[n].data();
    bytes = static_cast<int>(xm_image[n].size());
    ctx = xmp_create_context();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(xmp_load_module_from_memory(ctx, image, bytes), 0);
    xmp_get_module_info(ctx, &info);
  }
  void TearDown() override {
    xmp_release_module(ctx);
    xmp_free_context(ctx);
  }
  int n = 0;
  const unsigned char* image = nullptr;
  int bytes = 0;
  xmp_context ctx = nullptr;
  xmp_module_info info{};
};

TEST(ModuleTable, ElementZeroIsUnused) {
  EXPECT_EQ(xm_image[0].data(), nullptr);
  EXPECT_EQ(static_cast<int>(xm_image[0].size()), 0);
}

TEST_P(ModuleTest, HeaderHasTheFixedFields) {
  ASSERT_GT(bytes, 336);
  EXPECT_EQ(std::memcmp(image, "Extended Module: ", 17), 0);
  EXPECT_EQ(image[37], 0x1A);
  EXPECT_EQ(read16(image + 58), 0x0104); // version
  EXPECT_EQ(read16(image + 66), 0);      // restart position
  EXPECT_EQ(read16(image + 68), 4);      // channels
  EXPECT_EQ(read16(image + 74) & 1, 0);  // Amiga frequency table
  EXPECT_EQ(read16(image + 76), 6);      // speed
  EXPECT_EQ(read16(image + 78), 125);    // tempo
  EXPECT_GE(read16(image + 64), 8);      // order positions
  EXPECT_LE(read16(image + 72), 31);     // instruments
}

TEST_P(ModuleTest, TitleAndComposerHaveTheirShape) {
  std::string title = header_text(image, 17);
  EXPECT_EQ(count_words(title), GetParam().title_words) << title;
  EXPECT_EQ(title, std::string(info.mod->name));
  for (size_t i = 0; i < title.size(); i++) {
    if (i == 0 || title[i - 1] == ' ') {
      EXPECT_TRUE(title[i] >= 'A' && title[i] <= 'Z') << title;
    }
  }
  std::string composer = header_text(image, 38);
  EXPECT_EQ(count_words(composer), 1) << composer;
  EXPECT_TRUE(composer[0] >= 'A' && composer[0] <= 'Z') << composer;
}

TEST_P(ModuleTest, LibraryReadsWhatTheHeaderSays) {
  const xmp_module* mod = info.mod;
  EXPECT_EQ(mod->chn, 4);
  EXPECT_EQ(mod->spd, 6);
  EXPECT_EQ(mod->bpm, 125);
  EXPECT_EQ(mod->rst, 0);
  EXPECT_EQ(mod->len, read16(image + 64));
  EXPECT_EQ(mod->ins, read16(image + 72));
}

// A wrongly packed pattern or instrument shows up as cells the score language cannot write.
TEST_P(ModuleTest, EveryCellAndSampleIsWellFormed) {
  const xmp_module* mod = info.mod;
  int notes = 0;
  for (int p = 0; p < mod->pat - 1; p++) {
    ASSERT_NE(mod->xxp[p], nullptr);
    for (int c = 0; c < mod->chn; c++) {
      const xmp_track* track = mod->xxt[mod->xxp[p]->index[c]];
      for (int r = 0; r < mod->xxp[p]->rows; r++) {
        const xmp_event& e = track->event[r];
        bool note_ok =
            e.note == 0 || (e.note >= 13 && e.note <= 108) || e.note == XMP_KEY_OFF || e.note == XMP_KEY_FADE;
        EXPECT_TRUE(note_ok) << "pattern " << p << " channel " << c << " row " << r;
        EXPECT_LE(e.ins, mod->ins);
        notes += (e.note >= 13 && e.note <= 108) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(notes, 200);
  for (int s = 0; s < mod->smp; s++) {
    const xmp_sample& sample = mod->xxs[s];
    EXPECT_GT(sample.len, 0) << "sample " << s;
    if (sample.flg & XMP_SAMPLE_LOOP) {
      EXPECT_LE(sample.lpe, sample.len);
      EXPECT_LT(sample.lps, sample.lpe);
    }
  }
}

// The analyzer shows notes 46..83: the melody instruments must mostly play there.
TEST_P(ModuleTest, MostNotesLieInTheAnalyzerRange) {
  const xmp_module* mod = info.mod;
  int inside = 0, all = 0;
  for (int p = 0; p < mod->pat - 1; p++) {
    for (int c = 0; c < mod->chn; c++) {
      const xmp_track* track = mod->xxt[mod->xxp[p]->index[c]];
      for (int r = 0; r < mod->xxp[p]->rows; r++) {
        int note = track->event[r].note;
        if (note >= 13 && note <= 108) {
          int xm_note = note - 12;
          all++;
          inside += (xm_note >= 46 && xm_note <= 83) ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(inside * 2, all) << inside << " of " << all;
}

TEST_P(ModuleTest, PlaysAtLeastAMinuteBeforeItLoops) {
  ASSERT_EQ(xmp_start_player(ctx, 44100, 0), 0);
  xmp_frame_info frame{};
  long frames = 0;
  do {
    ASSERT_EQ(xmp_play_frame(ctx), 0);
    xmp_get_frame_info(ctx, &frame);
    frames++;
  } while (frame.loop_count == 0 && frames < 50 * 600);
  EXPECT_EQ(frame.loop_count, 1);
  double seconds = frames * 0.02;
  EXPECT_GE(seconds, 60.0);
  EXPECT_GE(frame.total_time, 60000);
  xmp_end_player(ctx);
}

// Ten seconds of sound: loud enough to hear on both sides, and no run of clipped samples.
TEST_P(ModuleTest, TenSecondsSoundWithoutClipping) {
  ASSERT_EQ(xmp_start_player(ctx, 44100, 0), 0);
  static short buffer[44100 * 2];
  double sum[2] = {0, 0};
  int longest_clip = 0, clip = 0, peak = 0;
  for (int second = 0; second < 10; second++) {
    ASSERT_EQ(xmp_play_buffer(ctx, buffer, sizeof buffer, 0), 0);
    for (int i = 0; i < 44100 * 2; i++) {
      int a = std::abs(static_cast<int>(buffer[i]));
      peak = a > peak ? a : peak;
      sum[i % 2] += static_cast<double>(buffer[i]) * buffer[i];
      clip = a >= 32767 ? clip + 1 : 0;
      longest_clip = clip > longest_clip ? clip : longest_clip;
    }
  }
  xmp_end_player(ctx);
  for (double s : sum) {
    double rms = std::sqrt(s / (44100.0 * 10));
    EXPECT_GT(rms, 300.0); // about -40 dBFS
  }
  EXPECT_LT(longest_clip, 3);
  EXPECT_LT(peak, 32000);
}

INSTANTIATE_TEST_SUITE_P(AllFour, ModuleTest, ::testing::ValuesIn(module_expectations),
                         [](const ::testing::TestParamInfo<ModuleExpectation>& p) {
                           return "module" + std::to_string(p.param.number);
                         });

} // namespace
