// scroller.cpp -- moves the scroller's text and draws it along the wave.
#include "intro/scroller.h"

#include <algorithm>
#include <cmath>

#include "content/menu_and_texts.h"
#include "intro/big_font.h"
#include "intro/intro_clock.h"
#include "intro/wave_tables.h"
#include "platform/platform.h"

// Each frame moves the text left, cuts a window of characters out of it and draws each glyph
// twice, mirrored and upright, at the heights held in the wave tables. The place in the text is
// split in two: a whole character number and a pixel offset, which change together when a
// character leaves.
int scroller_pos = 1;
double scroller_x;
double scroller_pause_until;

constexpr int window_characters = 28;
constexpr double max_step = 5.0; // pixels per frame, so that no character and no pause is skipped
constexpr double pause_seconds = 4.0;
constexpr int last_column = screen_width - 2;
constexpr int reflection_limit = screen_height - 2;
constexpr int reflection_shift = 20; // the reflection's two rims take their colour this many rows off

void draw_scroller_glyph(int g, int x) {
  GlyphPlace mirrored = {
      .x = x, .last_column = last_column, .tops = reflection_wave, .row_limit = reflection_limit, .upside_down = true};
  // The two rims go first, so that the unshifted body covers them where they overlap.
  for (int offset : {1, -1, 0}) {
    draw_glyph_pass(g, mirrored, offset, reflection_gradient, offset * reflection_shift);
  }
  GlyphPlace upright = {
      .x = x, .last_column = last_column, .tops = scroller_wave, .row_limit = screen_height, .upside_down = false};
  draw_embossed_glyph(g, upright, scroller_gradient);
}

void draw_scroller_text(std::string_view s, int x) {
  for (char character : s) {
    // Swapped before the lookup, which would turn the marker into a capital A.
    if (int glyph = big_glyph_offset(character == pause_marker ? ' ' : character); glyph >= 0) {
      draw_scroller_glyph(glyph, x);
      x += big_glyph_size;
    }
  }
}

static void pass_one_character() {
  scroller_x += big_glyph_size;
  scroller_pos++;
  if (scroller_pos > std::ssize(scroller)) {
    scroller_pos = 1;
  } else if (scroller[scroller_pos - 1] == pause_marker) {
    scroller_pause_until = platform_clock() + pause_seconds;
  }
}

void run_scroller() {
  if (platform_clock() > scroller_pause_until) {
    scroller_x -= std::min(intro_dt, max_step);
  }
  // At -33.5 the first glyph is out of sight; adding 32 gives -1.5, where the second already
  // stood, so nothing jumps.
  if (scroller_x < -big_glyph_size) {
    pass_one_character();
  }
  std::string_view window = std::string_view(scroller).substr(scroller_pos - 1, window_characters);
  // Plain truncation would turn both -0.5 and 0.5 into 0, and the text would hesitate there.
  draw_scroller_text(window, static_cast<int>(std::floor(scroller_x)));
}
