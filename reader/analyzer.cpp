// analyzer.cpp -- the spectrum analyzer's bars: fed from the heard module cells, drawn under the status scroll.
#include "reader/analyzer.h"

#include <algorithm>
#include <cmath>

#include "music/module_player.h"
#include "reader/module_switcher.h"
#include "reader/skins.h"
#include "window/frame_buffer.h"

// Bar heights are kept as screen rows, so a smaller bar_pos means a taller bar. Each frame the
// notes in the channels' cells pull bars up, then drawing limits them, lets them sink and paints
// them down to analyzer_base. Both init functions have to run first, as the colour tables and
// bar_count start at zero.
int bar_count;
int bar_pitch;
double bar_pos[analyzer_max_bars];
int analyzer_colours1[analyzer_colour_rows];
int analyzer_colours2[analyzer_colour_rows];

static constexpr int analyzer_first_row = 133;
static constexpr int analyzer_row_count = 15;
static constexpr int analyzer_row_colours[analyzer_row_count][2] = {
    {0x000000, 0x000000}, {0x000000, 0x000000}, {0xEEBB33, 0x33BBEE}, {0xDDAA33, 0x33AADD}, {0xCC9933, 0x3399CC},
    {0xBB8833, 0x3388BB}, {0xAA7733, 0x3377AA}, {0x996622, 0x226699}, {0x885522, 0x225588}, {0x774422, 0x224477},
    {0x663322, 0x223366}, {0x552211, 0x221155}, {0x441111, 0x111144}, {0x331111, 0x111133}, {0x221111, 0x111122},
};
static_assert(analyzer_first_row + analyzer_row_count - 1 == analyzer_base);

static constexpr int analyzer_first_note = 45;                 // bar i stands for note i + 45
static constexpr int analyzer_left = 157;                      // bar i's columns start one past 157 + i * pitch
constexpr int note_push = 4, neighbour_push = 3, bar_fall = 2; // pixels per frame
// The fall is added after this limit, so the highest row drawn is 147 - 16 + 2 = 133, the first
// with a colour.
constexpr int bar_ceiling = analyzer_base - 16;
constexpr int row_shift[] = {0, 2}; // by skin

void init_analyzer_colours() {
  for (int r = 0; r < analyzer_row_count; r++) {
    analyzer_colours1[analyzer_first_row + r] = analyzer_row_colours[r][0];
    analyzer_colours2[analyzer_first_row + r] = analyzer_row_colours[r][1];
  }
}

void init_analyzer_bars() {
  // Set before the reset, which loops up to bar_count.
  bar_count = analyzer_max_bars;
  bar_pitch = 12;
  reset_analyzer();
}

void reset_analyzer() {
  for (int i = 0; i < bar_count; i++) {
    bar_pos[i] = analyzer_base;
  }
}

void feed_analyzer() {
  for (int c = 0; c < xm_channels; c++) {
    int note = module_channel_cell(c) & 0xFF;
    int b = note - analyzer_first_note;
    // Both neighbours must exist, so the end bars move only as neighbours; note 0 gives -45 and is
    // skipped.
    if (b > 0 && b < bar_count - 1) {
      bar_pos[b] -= note_push;
      bar_pos[b - 1] -= neighbour_push;
      bar_pos[b + 1] -= neighbour_push;
    }
  }
}

void draw_analyzer() {
  int shift = for_skin(row_shift);
  const int* colours = skin == skin_grunge ? analyzer_colours1 : analyzer_colours2;
  for (int i = 0; i < bar_count; i++) {
    bar_pos[i] = std::max<double>(bar_pos[i], bar_ceiling);
    // A bar at 147 sinks to 149 and rests there, below the base, where the loop draws nothing.
    if (bar_pos[i] <= analyzer_base) {
      bar_pos[i] += bar_fall;
    }
    int left = analyzer_left + i * bar_pitch + 1;
    for (int j = static_cast<int>(std::floor(bar_pos[i])); j <= analyzer_base; j++) {
      // Colours go by the unshifted row. At pitch 12 bar 0 fills columns 158 to 168, leaving 169
      // as a gap.
      std::fill_n(&screen[(j + shift) * screen_width + left], bar_pitch - 1, colours[j]);
    }
  }
}

void run_analyzer() {
  feed_analyzer();
  draw_analyzer();
}
