// page_drawing.cpp -- draws the text area: the decoration bars and the cells of the visible lines.
#include "reader/page_drawing.h"

#include <cmath>
#include <cstdint>

#include "reader/buttons.h"
#include "reader/glyphs.h"
#include "reader/page_view.h"
#include "reader/reader_clock.h"
#include "window/frame_buffer.h"

constexpr int text_left = 23; // left edge of cell column 0
constexpr int cell_width = 9;
constexpr int clip_top = 193; // first row of the text area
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
  size_t i = 0;
  while (i < decor.size() && decor[i] == ' ') {
    i++;
  }
  long double sign = 1.0L;
  if (i < decor.size() && (decor[i] == '-' || decor[i] == '+')) {
    sign = decor[i] == '-' ? -1.0L : 1.0L;
    i++;
  }
  long double value = 0.0L;
  while (i < decor.size() && decor[i] >= '0' && decor[i] <= '9') {
    value = value * 10.0L + (decor[i] - '0');
    i++;
  }
  if (i < decor.size() && decor[i] == '.') {
    long double scale = 0.1L;
    for (i++; i < decor.size() && decor[i] >= '0' && decor[i] <= '9'; i++) {
      value += (decor[i] - '0') * scale;
      scale /= 10.0L;
    }
  }
  long double rounded = std::nearbyint(sign * value);
  if (rounded > 1e6L || rounded < -1e6L) {
    return 0;
  }
  return static_cast<int>(rounded);
}

// One rainbow channel: a sine value scaled to amplitude around its middle, rounded half to even
// (lrint rounds in the default mode, to nearest with ties to even).
static uint32_t rainbow_channel(double sine, double amplitude) {
  return static_cast<uint32_t>(std::lrint(sine * amplitude + (amplitude + 1.0)));
}

void draw_decor_bar(int y, int x, int width, int style) {
  uint32_t* above = &screen[(y - 1) * screen_width];
  uint32_t* centre = &screen[y * screen_width];
  uint32_t* below = &screen[(y + 1) * screen_width];
  if (style >= 1 && style <= 7) {
    for (int column = x; column < x + width; column++) {
      centre[column] = bar_colours[style].centre;
      above[column] = bar_colours[style].outer;
      below[column] = bar_colours[style].outer;
    }
  } else if (style == 8) {
    for (int k = 0; k <= width; k++) {
      double t = anim_clock + k;
      double red = std::sin(0.01 * t), green = std::sin(0.012 * t + 0.96), blue = std::sin(0.013 * t + 2.47);
      uint32_t outer =
          (rainbow_channel(red, 64.0) << 16) | (rainbow_channel(green, 64.0) << 8) | rainbow_channel(blue, 64.0);
      centre[x + k] =
          (rainbow_channel(red, 124.0) << 16) | (rainbow_channel(green, 124.0) << 8) | rainbow_channel(blue, 124.0);
      above[x + k] = outer;
      below[x + k] = outer;
    }
  }
}

void draw_decorations(int top) {
  int y = scroll_pixel + text_top;
  for (int i = 0; i < visible_lines; i++) {
    int centre = y + 6;
    if (centre >= bar_first_centre && centre <= bar_last_centre) {
      draw_decor_bar(centre, 20, 750, decor_style(view_decor[top + i]));
    }
    y += line_pitch;
  }
}

void draw_page_text(int top) {
  int y = scroll_pixel + text_top;
  int clip_bottom = skin == 1 ? 569 : 570;
  for (int i = 0; i < visible_lines; i++) {
    int line = top + i;
    if (line < page_length) {
      // Plain inner lines paint each glyph on its black cell; the edge lines and every line
      // that has (or may have) a bar let the backdrop or the bar show between the strokes.
      bool opaque = i >= 1 && i <= 30 && view_decor[line] == "0";
      for (int c = 0; c <= view_columns; c++) {
        const uint8_t& code = view_char[line][c];
        std::string_view cell(reinterpret_cast<const char*>(&code), code != 0 ? 1 : 0);
        int x = text_left + cell_width * c;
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
