// status_scroll.cpp -- draws and advances the status line.
#include "reader/status_scroll.h"

#include <cmath>

#include "content/menu_and_texts.h"
#include "reader/panel.h"
#include "reader/skins.h"

// Draws a 58-character slice of the song's text, shifted left by status_offset, and starts the
// slice one character later once the offset passes a glyph's width.
int xm_song = 1;
int status_pos = 1;
double status_offset;

constexpr int window_characters = 58;
constexpr int status_y[] = {123, 124};

void draw_status_scroll() {
  std::string_view text = song_status[xm_song];
  int x = panel_left - static_cast<int>(std::floor(status_offset));
  draw_panel_text(text.substr(status_pos - 1, window_characters), x, for_skin(status_y), font_regular, colour_grey);

  status_offset += 1;
  if (status_offset > glyph_w) {
    // Leaves 1, not 0, because the offset glyph_w has just been drawn.
    status_offset -= glyph_w;
    status_pos = status_pos < std::ssize(text) ? status_pos + 1 : 1;
  }
}
