// page_drawing.cpp -- draws the text area: the decoration bars and the cells of the visible lines.
#include "reader/page_drawing.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "reader/glyphs.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "reader/skins.h"
#include "window/frame_buffer.h"

constexpr int text_left = 23; // left edge of cell column 0
constexpr int clip_top = 193; // first row of the text area
constexpr int bar_left = 20, bar_width = 750;
constexpr int bar_first_centre = 193;
constexpr int bar_last_centre = 568;

struct BarColours {
  uint32_t centre, outer;
};

// Styles 1 to 7.
static constexpr BarColours bar_colours[8] = {
    {0, 0},
    {0xFFFFFF, 0x888888},
    {0xFF0000, 0x880000},
    {0x00FF00, 0x008800},
    {0x0000FF, 0x000088},
    {0xFFFF00, 0x888800},
    {0x00FFFF, 0x008888},
    {0xFF00FF, 0x880088},
};

int decor_style(std::string_view decor) {
  decor.remove_prefix(std::min(decor.find_first_not_of(" +"), decor.size()));
  double number = 0;
  std::from_chars(decor.data(), decor.data() + decor.size(), number, std::chars_format::fixed);
  return std::abs(number) < INT_MAX ? std::lrint(number) : 0;
}

// The rainbow's colours by column of the bar. All bars of a frame share them.
static uint32_t rainbow_centre[screen_width], rainbow_outer[screen_width];
static double rainbow_clock;
static int rainbow_columns; // how many are known for rainbow_clock

static uint32_t rainbow_colour(const double (&sines)[3], double swing) {
  return pack_rgb(std::lrint(sines[0] * swing + (swing + 1)), std::lrint(sines[1] * swing + (swing + 1)),
                  std::lrint(sines[2] * swing + (swing + 1)));
}

static void compute_rainbow(int columns) {
  if (rainbow_clock != anim_clock) {
    rainbow_clock = anim_clock;
    rainbow_columns = 0;
  }
  for (; rainbow_columns < columns; rainbow_columns++) {
    double t = anim_clock + rainbow_columns;
    double sines[] = {std::sin(0.01 * t), std::sin(0.012 * t + 0.96), std::sin(0.013 * t + 2.47)};
    rainbow_centre[rainbow_columns] = rainbow_colour(sines, 124);
    rainbow_outer[rainbow_columns] = rainbow_colour(sines, 64);
  }
}

void draw_decor_bar(int y, int x, int width, int style) {
  for (int row = y - 1; row <= y + 1; row++) {
    uint32_t* pixels = &screen[row * screen_width + x];
    if (style == decor_rainbow) {
      compute_rainbow(width + 1);
      std::copy_n(row == y ? rainbow_centre : rainbow_outer, width + 1, pixels);
    } else if (style >= 1 && style < decor_rainbow) {
      std::fill_n(pixels, width, row == y ? bar_colours[style].centre : bar_colours[style].outer);
    }
  }
}

void draw_decorations(int top) {
  int y = scroll_pixel + text_top;
  for (int i = 0; i < visible_lines; i++) {
    int centre = y + 6;
    if (centre >= bar_first_centre && centre <= bar_last_centre) {
      draw_decor_bar(centre, bar_left, bar_width, decor_style(view_decor[top + i]));
    }
    y += line_pitch;
  }
}

void draw_page_text(int top) {
  int y = scroll_pixel + text_top;
  int clip_bottom = for_skin(text_bottom);
  for (int i = 0; i < visible_lines; i++) {
    int line = top + i;
    if (line < page_length) {
      // Plain inner lines paint each glyph on its black cell; the edge lines and every line
      // that has (or may have) a bar let the backdrop or the bar show between the strokes.
      bool opaque = i >= 1 && i <= 30 && view_decor[line] == "0";
      for (int c = 0; c <= view_columns; c++) {
        const uint8_t& code = view_char[line][c];
        std::string_view cell(reinterpret_cast<const char*>(&code), code != 0 ? 1 : 0);
        int x = text_left + glyph_w * c;
        if (opaque) {
          draw_char_opaque(cell, x, y, view_font[line][c], view_colour[line][c]);
        } else {
          draw_char_clipped(cell, x, y, 0, screen_width, clip_top, clip_bottom, view_font[line][c],
                            view_colour[line][c]);
        }
      }
    }
    y += line_pitch;
  }
}
