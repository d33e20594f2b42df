// test_analyzer.cpp -- the spectrum analyzer: pushes from a real module's heard cells, the fall, the clamp and the
// drawing.
#include <gtest/gtest.h>

#include "music/module_player.h"
#include "reader/analyzer.h"
#include "reader/module_switcher.h"
#include "reader/skins.h"
#include "unit/music_fixtures.h"
#include "window/frame_buffer.h"

namespace {

// Follows notes from a playing module to the painted bars of the analyzer. play_row loads a
// one-row module built in memory and starts it, feed_analyzer lowers bar_pos for the notes heard,
// and draw_analyzer lets the bars fall and paints them; run_analyzer has the effect of both in
// that order. bar_pos is a screen row, so a smaller value is a taller bar. The screen is filled
// with one backdrop colour before drawing, and drawn_top reads the bars back as whatever differs
// from it.
constexpr uint32_t backdrop = 0x123456;

void fill_backdrop() {
  for (uint32_t& p : screen) {
    p = backdrop;
  }
}

// The rows of bar i that draw_analyzer painted in skin 1's coordinates, checked column by column:
// -1 when nothing, else the top row; fails when a bar is not a solid block of its colours.
int drawn_top(int i) {
  int shift = skin == 1 ? 0 : 2;
  const int* colours = skin == 1 ? analyzer_colours1 : analyzer_colours2;
  int top = -1;
  // The scan starts above the highest possible top, 133, and ends below the base, so stray paint
  // is noticed too. A full row is 11 pixels, which leaves one column of the 12-pixel pitch as a
  // gap.
  for (int j = 120; j <= 150; j++) {
    int y = j + shift;
    int painted = 0;
    for (int x = 158 + 12 * i; x <= 168 + 12 * i; x++) {
      if (screen[y * screen_width + x] != backdrop) {
        EXPECT_EQ(screen[y * screen_width + x], static_cast<uint32_t>(colours[j])) << "bar " << i << " row " << j;
        painted++;
      }
    }
    EXPECT_TRUE(painted == 0 || painted == 11) << "bar " << i << " row " << j;
    if (painted > 0 && top < 0) {
      top = j;
    }
    if (top >= 0 && j <= analyzer_base) {
      EXPECT_EQ(painted, 11) << "gap in bar " << i << " at row " << j;
    }
  }
  return top;
}

class Analyzer : public SoundEnvironment {
protected:
  void SetUp() override {
    SoundEnvironment::SetUp();
    skin = 1;
    init_analyzer_colours();
    init_analyzer_bars();
    fill_backdrop();
  }
  void TearDown() override {
    module_free();
    xm_channels = 0;
    skin = 1;
    SoundEnvironment::TearDown();
  }
  // Plays a module whose only row holds the given notes, one channel each.
  void play_row(const std::vector<int>& notes) {
    XmModule m;
    m.channels = static_cast<int>(notes.size());
    m.orders = {0};
    // With a single order and restart at 0 the row repeats for as long as the module plays.
    m.patterns.push_back(xm_pattern(1, m.channels, [&](int, int c) {
      return XmCell{static_cast<uint8_t>(notes[c]), 1, 0, 0, 0};
    }));
    std::vector<uint8_t> image = xm_build(m);
    ASSERT_EQ(module_load_memory(image.data(), static_cast<int>(image.size())), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(module_play(), 1);
    xm_channels = module_channel_count();
  }
};

TEST_F(Analyzer, SetUpLeavesFortyBarsAtRest) {
  EXPECT_EQ(bar_count, 40);
  EXPECT_EQ(bar_pitch, 12);
  for (int i = 0; i < 40; i++) {
    EXPECT_EQ(bar_pos[i], 147.0);
  }
}

TEST_F(Analyzer, FirstFrameWithoutNotesDrawsNothingAndLowersEveryBarTo149) {
  draw_analyzer();
  for (int i = 0; i < 40; i++) {
    EXPECT_EQ(bar_pos[i], 149.0);
    EXPECT_EQ(drawn_top(i), -1);
  }
  for (uint32_t p : screen) {
    ASSERT_EQ(p, backdrop);
  }
}

TEST_F(Analyzer, ChannelsPushTheirNotesBarsAndNeighboursAndThePushesAddUp) {
  // 46 and 83 are the range's ends; two channels share 60; 70 and 71 are neighbours; 45, 84,
  // a key-off (97) and an empty note move nothing.
  play_row({46, 83, 60, 60, 70, 71, 45, 84, 97, 0});
  feed_analyzer();
  std::vector<double> expected(40, 147.0);
  // A note n belongs to bar n - 45 and pushes it by 4 and each neighbour by 3. Note 60 on two
  // channels gives bar 15 -8 and bars 14 and 16 -6; notes 70 and 71 give bars 25 and 26 -4 - 3 =
  // -7 each. Bars 0 and 39 move only as neighbours, since 45 and 84 are out of range.
  std::pair<int, int> pushes[] = {{0, -3},  {1, -4},  {2, -3},  {14, -6}, {15, -8}, {16, -6}, {24, -3},
                                  {25, -7}, {26, -7}, {27, -3}, {37, -3}, {38, -4}, {39, -3}};
  for (auto [bar, by] : pushes) {
    expected[bar] += by;
  }
  for (int i = 0; i < 40; i++) {
    EXPECT_EQ(bar_pos[i], expected[i]) << "bar " << i;
  }
}

TEST_F(Analyzer, FirstFrameWithNote46DrawsBarOneThreeRowsAndItsNeighboursTwo) {
  play_row({46, 0, 0, 0});
  run_analyzer();
  // The push comes before the fall: 147 - 4 + 2 = 145 for the note's own bar and 147 - 3 + 2 = 146
  // beside it.
  EXPECT_EQ(bar_pos[1], 145.0);
  EXPECT_EQ(bar_pos[0], 146.0);
  EXPECT_EQ(bar_pos[2], 146.0);
  EXPECT_EQ(drawn_top(1), 145);
  EXPECT_EQ(drawn_top(0), 146);
  EXPECT_EQ(drawn_top(2), 146);
  for (int i = 3; i < 40; i++) {
    EXPECT_EQ(drawn_top(i), -1) << "bar " << i;
  }
}

TEST_F(Analyzer, AHeldNoteClimbsTwoRowsAFrameUpToTheClampAndStaysThere) {
  for (double& p : bar_pos) {
    p = 149.0; // at rest after the first frame
  }
  play_row({60});
  // Bar 15's top row frame by frame: 149-4+2 = 147, then 2 higher each frame, to 133.
  const int tops[] = {147, 145, 143, 141, 139, 137, 135, 133, 133, 133};
  // Its neighbours climb one row a frame: 149-3+2 = 148 (not drawn), then 147, 146, ...
  const int neighbour_tops[] = {-1, 147, 146, 145, 144, 143, 142, 141, 140, 139};
  for (int frame = 0; frame < 10; frame++) {
    fill_backdrop();
    run_analyzer();
    EXPECT_EQ(drawn_top(15), tops[frame]) << "frame " << frame;
    EXPECT_EQ(drawn_top(14), neighbour_tops[frame]) << "frame " << frame;
    EXPECT_EQ(drawn_top(16), neighbour_tops[frame]) << "frame " << frame;
    // At the top the push and the fall cancel out: 133 - 4 = 129 is clamped to 131, and the fall
    // of 2 brings it back to 133.
    EXPECT_GE(bar_pos[15], 133.0);
  }
}

TEST_F(Analyzer, DrawClampsFallsAndRestsAt148Or149) {
  struct Case {
    double before, after;
    int top; // -1 when not drawn
  } cases[] = {
      {100.0, 133.0, 133}, {131.0, 133.0, 133}, {130.0, 133.0, 133}, {132.0, 134.0, 134}, {145.0, 147.0, 147},
      {146.0, 148.0, -1},  {147.0, 149.0, -1},  {148.0, 148.0, -1},  {149.0, 149.0, -1},
  };
  // Drawing first raises the value to at least 131, then adds 2 if it is below 148. So 130 ends at
  // 133, 146 at 148 and 147 at 149, and both 148 and 149 stay put. Only tops up to 147 are
  // painted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    fill_backdrop();
    bar_pos[7] = c.before;
    draw_analyzer();
    EXPECT_EQ(bar_pos[7], c.after);
    EXPECT_EQ(drawn_top(7), c.top);
  }
}

TEST_F(Analyzer, BarsSitAtTheirColumnsAndSkinTwoDrawsThemTwoRowsLowerInBlue) {
  bar_pos[0] = 131.0;
  bar_pos[39] = 131.0;
  for (int s : {1, 2}) {
    SCOPED_TRACE(s);
    skin = s;
    fill_backdrop();
    // Drawing moves the bars down by 2, so the positions are put back to let the second skin start
    // from 131 as well.
    double saved0 = bar_pos[0];
    double saved39 = bar_pos[39];
    draw_analyzer();
    bar_pos[0] = saved0;
    bar_pos[39] = saved39;
    EXPECT_EQ(drawn_top(0), 133);
    EXPECT_EQ(drawn_top(39), 133);
    int shift = s == 1 ? 0 : 2;
    // Skin 2's colours are skin 1's with red and blue exchanged. Row 135 is the first below the
    // two black ones.
    uint32_t gold_or_blue = s == 1 ? 0xEEBB33 : 0x33BBEE;
    EXPECT_EQ(screen[(135 + shift) * screen_width + 158], gold_or_blue);
    EXPECT_EQ(screen[(147 + shift) * screen_width + 636], s == 1 ? 0x221111u : 0x111122u);
    EXPECT_EQ(screen[(133 + shift) * screen_width + 636], 0x000000u) << "the top two rows are black";
    for (int y = 125; y < 155; y++) {
      EXPECT_EQ(screen[y * screen_width + 157], backdrop) << "left of bar 0";
      EXPECT_EQ(screen[y * screen_width + 169], backdrop) << "gap after bar 0";
      EXPECT_EQ(screen[y * screen_width + 637], backdrop) << "right of bar 39";
    }
    EXPECT_EQ(screen[(132 + shift) * screen_width + 160], backdrop);
    EXPECT_EQ(screen[(148 + shift) * screen_width + 160], backdrop);
  }
}

TEST_F(Analyzer, AnEmptySlotMovesNoBar) {
  // No module is loaded here, so the four channels have no note to give.
  xm_channels = 4;
  feed_analyzer();
  for (int i = 0; i < 40; i++) {
    EXPECT_EQ(bar_pos[i], 147.0);
  }
}

} // namespace
