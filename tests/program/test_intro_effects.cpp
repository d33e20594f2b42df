// test_intro_effects.cpp -- the intro's background, bars, stars, flashes, tables and writing.
#include <algorithm>
#include <map>
#include <set>

#include "content/menu_and_texts.h"
#include "intro/big_font.h"
#include "intro/flashes.h"
#include "intro/intro_clock.h"
#include "intro/raster_bars.h"
#include "intro/scroller.h"
#include "intro/stars.h"
#include "intro/title_lines.h"
#include "intro/wave_tables.h"
#include "program/harness.h"

using Intro = ProgramTest;
using Picture = std::vector<uint32_t>;

// Each test sets the globals that an effect reads, such as intro_phase, intro_dt or a position,
// calls the drawing or stepping routine, and checks the pixels, tables or positions that result.
// Whole glyph pictures are compared with a slow model built here from the same font and tables.
// After a change of intro_phase, compute_wave_tables must run before glyphs are drawn or modelled.
// Painting the screen in this odd colour first shows which pixels a routine left alone.
constexpr uint32_t untouched = 0x010203;

TEST_F(Intro, TheBackgroundIsBlackUnderABlueSky) {
  paint_screen(untouched);
  clear_intro_frame();
  EXPECT_EQ(box_of_other_pixels(0), (std::vector{0, 1, 799, 50}));
  EXPECT_EQ(pixel_at(0, 1), 0x96u);
  EXPECT_EQ(pixel_at(799, 50), 0x03u);
}

TEST_F(Intro, RasterBarsSwingInPairs) {
  struct Case {
    double phase;
    int upper[7], lower[7];
  } cases[] = {{0, {389, 403, 416, 428, 439, 449, 458}, {584, 573, 562, 553, 544, 536, 529}},
               {10, {422, 434, 444, 454, 462, 468, 472}, {557, 548, 539, 532, 526, 521, 517}}};
  for (const Case& c : cases) {
    Picture rows(700, untouched);
    for (int i = 0; i < 7; i++) {
      for (int r = 0; r < 32; r++) {
        // The level climbs from 1 to 16 and falls from 15 to 0, so the seventh upper bar peaks at
        // 2 * 7 * 16 = 224 and its partner at 112. The bars overlap, and a later pair must
        // overwrite an earlier one, even with its black last row.
        int level = r < 16 ? r + 1 : 31 - r;
        rows[c.upper[i] + r] = 2 * (i + 1) * level;
        rows[c.lower[i] + r] = (i + 1) * level;
      }
    }
    intro_phase = c.phase;
    paint_screen(untouched);
    draw_raster_bars();
    for (int y = 0; y < 600; y++) {
      ASSERT_EQ(std::count(&screen[y * 800], &screen[y * 800] + 800, rows[y]), 800) << "row " << y;
    }
  }
}

TEST_F(Intro, StarsAreDrawnWhereTheyWereAndThenMove) {
  struct Case {
    int star;
    double x, dt, x_after;
    uint32_t centre, edge;
  } cases[] = {{100, 5.0, 10, 11, 0x222222, 0x111111},   {101, 795.99, 0, 795.99, 0x444444, 0x222222},
               {200, 788, 10, 800, 0x444444, 0x222222},  {201, 782.5, 10, 0.5, 0x999999, 0x444444},
               {1, 4.99, 0, 4.99, untouched, untouched}, {300, 796, 0, 796, untouched, untouched}};
  for (const Case& c : cases) {
    std::ranges::fill(star_x, 0);
    star_x[c.star] = c.x;
    star_y[c.star] = 100.9;
    intro_dt = c.dt;
    paint_screen(untouched);
    draw_stars();
    // The step depends on the star: at dt 10, star 100 moves 6 pixels and star 201 moves 18. The
    // latter reaches 800.5 and comes back at 0.5, while a star at exactly 800 is not wrapped yet.
    EXPECT_DOUBLE_EQ(star_x[c.star], c.x_after);
    const char* shape[] = {".ee.", "ecce", "ecce", ".ee."};
    for (int i = 0; i < 16; i++) {
      char part = shape[i / 4][i % 4];
      EXPECT_EQ(pixel_at(static_cast<int>(c.x) - 1 + i % 4, 99 + i / 4), part == 'c'   ? c.centre
                                                                         : part == 'e' ? c.edge
                                                                                       : untouched);
    }
  }
}

TEST_F(Intro, StarsAreScatteredOverTheirField) {
  init_stars();
  auto [left, right] = std::ranges::minmax(std::span(star_x).subspan(1));
  auto [top, bottom] = std::ranges::minmax(std::span(star_y).subspan(1));
  EXPECT_TRUE(left >= 0 && left < 50 && right > 750 && right < 800);
  EXPECT_TRUE(top >= 22 && top < 50 && bottom > 460 && bottom < 492);
}

TEST_F(Intro, AFlashShowsNewBandsForHalfASecond) {
  std::set<uint32_t> first_bands;
  fake.on_pump = [&] {
    first_bands.insert(pixel_at(0, 0));
    // Moved before the checks, because a failed ASSERT_EQ returns from the lambda and the frame's
    // time must still count.
    fake.clock += 0.099;
    for (int y = 1; y < 600; y++) {
      // A row's right end matches the left end of the row above except at multiples of 10, which
      // proves both the band height and the new colour at each border.
      ASSERT_EQ(pixel_at(799, y) == pixel_at(0, y - 1), y % 10 != 0) << "row " << y;
    }
  };
  fake.clock_step = 1e-6;
  flash_bands_10();
  EXPECT_EQ(fake.flips, 5);
  EXPECT_EQ(first_bands.size(), 5u);
}

TEST_F(Intro, WavesAndGradientsHaveTheirKnownValues) {
  // Phase, column, scroller, reflection.
  const int waves[][4] = {{0, 0, 310, 592},   {0, 1, 312, 591},   {0, 2, 312, 591},
                          {0, 400, 432, 530}, {0, 800, 198, 634}, {10, 0, 253, 618},
                          {10, 2, 255, 617},  {10, 3, 257, 617},  {10, 100, 349, 578}};
  for (auto [phase, x, upright, mirrored] : waves) {
    intro_phase = phase;
    compute_wave_tables();
    EXPECT_EQ(std::pair(scroller_wave[x], reflection_wave[x]), std::pair(upright, mirrored)) << phase << " " << x;
  }
  // Relies on the last case having left the tables at phase 10, as does the next check.
  uint32_t title_at_phase_10 = title_gradient[0];
  EXPECT_EQ(scroller_gradient[0], pack_rgb(150, 247, 200));
  intro_phase = 0;
  compute_wave_tables();
  EXPECT_EQ(title_gradient[0], pack_rgb(125, 170, 203));
  EXPECT_EQ(title_gradient[10], title_at_phase_10) << "the title's colours flow upwards";
  EXPECT_EQ(reflection_gradient[0], pack_rgb(87, 64, 148));
  EXPECT_EQ(reflection_gradient[521], pack_rgb(51, 114, 134));
  EXPECT_EQ(reflection_gradient[587], pack_rgb(0, 1, 0));
  EXPECT_EQ(std::count(&reflection_gradient[588], std::end(reflection_gradient), 0u), 43);
}

// A model of the glyph drawing, pixel by pixel from the font picture: calls plot(column, row in the
// glyph) for the ink of a character at x within the screen columns 1 to last.
static void for_ink(char character, int x, int last, auto plot) {
  for (int i = 0; i < 32 * 32; i++) {
    int column = x + i % 32;
    // The font picture is 1888 pixels wide, 59 glyphs of 32, from space to Z; R starts at (82 -
    // 32) * 32 = 1600. Column 0 is left out so that the highlight, one pixel to the left, stays on
    // the screen.
    if (column > 0 && column <= last && big_font_bitmap[i / 32 * 1888 + (character - 32) * 32 + i % 32] != 0) {
      plot(column, i / 32);
    }
  }
}

// Drops a pixel at x 800, which would otherwise land in column 0 of the next row. The title's
// shadow gets there when its ink is in column 799.
static void put(Picture& picture, int x, int y, uint32_t colour) {
  if (x < 800) {
    picture.at(y * 800 + x) = colour;
  }
}

// Draws shadow, highlight and face in three whole passes, because in a single pass one pixel's
// shadow could cover its neighbour's face. The face takes its colour from the screen row, not from
// the row in the glyph.
static void model_title_glyph(Picture& picture, char character, int x, int y) {
  for_ink(character, x, 799, [&](int X, int r) { put(picture, X + 1, y + r + 1, 0x444444); });
  for_ink(character, x, 799, [&](int X, int r) { put(picture, X - 1, y + r - 1, 0xFFFFFF); });
  for_ink(character, x, 799, [&](int X, int r) { put(picture, X, y + r, title_gradient[y + r]); });
}

// Draws the reflection first, so that the upright letter covers it where they meet. Each column
// follows its own wave: at phase 0, column 400 of the letter starts at row 432, and its mirror
// image runs from row 530 (the glyph's last row) to 561 (its first).
static void model_scroller_glyph(Picture& picture, char character, int x) {
  for (int side : {1, -1, 0}) {
    for_ink(character, x, 798, [&](int X, int r) {
      if (int y = reflection_wave[X] + 31 - r; y < 598) {
        put(picture, X + side, y + side, reflection_gradient[y + 20 * side]);
      }
    });
  }
  for (int side : {1, -1, 0}) {
    for_ink(character, x, 798, [&](int X, int r) {
      int y = scroller_wave[X] + r;
      put(picture, X + side, y + side, side == 1 ? 0x444444 : side == -1 ? 0xFFFFFF : scroller_gradient[y]);
    });
  }
}

TEST_F(Intro, GlyphsAreEmbossedMirroredAndCutAtThePicturesEdges) {
  for (double phase : {0, 40, 95}) {
    intro_phase = phase;
    compute_wave_tables();
    for (int x : {-32, -9, 0, 400, 768, 780, 799}) {
      Picture expected(480000, untouched);
      model_title_glyph(expected, 'R', x, 93);
      model_scroller_glyph(expected, 'R', x);
      paint_screen(untouched);
      draw_intro_glyph(50 * 32, x, 93);
      draw_scroller_glyph(50 * 32, x);
      EXPECT_TRUE(std::ranges::equal(screen, expected)) << "phase " << phase << " x " << x;
    }
  }
}

TEST_F(Intro, TextsSkipWhatTheFontLacksAndOnlyTheScrollerHidesThePauseMarker) {
  compute_wave_tables();
  std::ranges::fill(intro_line, "");
  intro_line[9] = "a{\xE9z";
  Picture expected(480000, untouched);
  // 336 is 400 - 4 * 16, the start of a centred line of four characters, though two are skipped. Z
  // follows A directly, so a skipped character takes no width.
  model_title_glyph(expected, 'A', 336, 357);
  model_title_glyph(expected, 'Z', 368, 357);
  model_scroller_glyph(expected, 'A', 132);
  model_scroller_glyph(expected, 'B', 164);
  paint_screen(untouched);
  draw_intro_lines();
  draw_scroller_text("aA[\nb", 100);
  EXPECT_TRUE(std::ranges::equal(screen, expected));
}

TEST_F(Intro, TheScrollerStepsAtMostFivePixelsAndPassesACharacterBeyond32) {
  // Holds x, dt, x after and position after. A step of 12 is cut to 5; reaching -32 exactly passes
  // no character, but -32.5 does and returns to -0.5. The position carries over between cases.
  const double cases[][4] = {{0, 12, -5, 1}, {-30, 2, -32, 1}, {-30, 2.5, -0.5, 2}};
  compute_wave_tables();
  fake.clock = 1;
  for (auto [x, dt, x_after, pos_after] : cases) {
    scroller_x = x;
    intro_dt = dt;
    run_scroller();
    EXPECT_EQ(scroller_x, x_after);
    EXPECT_EQ(scroller_pos, pos_after);
  }
}

TEST_F(Intro, OnePassOfTheScrollerPausesFiveTimesForFourSeconds) {
  ASSERT_EQ(scroller.size(), 857u);
  compute_wave_tables();
  intro_dt = 5;
  std::map<int, double> seconds_stood; // by position in the text
  int furthest = 1;
  // A pass needs about 857 * 32 / 5 = 5485 frames plus 5 * 32 for the pauses, so 6000 is enough
  // and still ends a scroller that never wraps.
  for (int frame = 0; frame < 6000 && scroller_pos >= furthest; frame++) {
    furthest = scroller_pos;
    double x = scroller_x;
    fake.clock += 0.125;
    run_scroller();
    if (scroller_x == x) {
      seconds_stood[scroller_pos] += 0.125;
    }
  }
  EXPECT_EQ(seconds_stood, (std::map<int, double>{{67, 4}, {141, 4}, {592, 4}, {634, 4}, {683, 4}}));
  EXPECT_EQ(furthest, 857);
  EXPECT_EQ(scroller_pos, 1);
}
