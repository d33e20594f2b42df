// panel.h -- text in the header's center panel, which the menu and the status scroll share.
#pragma once
#include <string_view>

#include "reader/glyphs.h"

constexpr int panel_left = 146, panel_right = 649;
constexpr int panel_top = 40, panel_bottom = 145;

inline void draw_panel_text(std::string_view text, int x, int y, int font, int colour) {
  draw_text(text, x, y, panel_left, panel_right, panel_top, panel_bottom, font, colour);
}
