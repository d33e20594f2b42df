// skins.h -- the two pictures that the reader is drawn on, and translucent boxes over them.
#pragma once
#include <cstdint>

#include "assets/palette.h"
#include "window/frame_buffer.h"

constexpr int skin_grunge = 1;
constexpr int skin_carbon = 2;
constexpr int skin_width = 800;
constexpr int skin_height = 600;

// The skin on show, changed by F1 and F2; any value but skin_grunge means Carbon.
extern int skin;

// Of two things that differ by skin, given as {Grunge, Carbon}, the one for the skin on show.
template <typename T> const T& for_skin(const T (&both)[2]) { return both[skin == skin_grunge ? 0 : 1]; }

extern Palette skin1_palette, skin2_palette;
extern uint8_t skin1_index[skin_width * skin_height], skin2_index[skin_width * skin_height];
extern FrameBuffer skin1_backdrop, skin2_backdrop;

// Called once by the set-up: the palettes and index pictures from the compiled-in skins.
void load_skin_images();
// Called once before the reader starts: turns the same rectangle of both pictures, span_x + 1 by
// span_y + 1 pixels, into backdrop pixels at (dst_x, dst_y). Does not clip.
void build_backdrops(int src_x, int src_y, int span_x, int span_y, int dst_x, int dst_y);
// The first drawing step of every reader frame: the current skin's backdrop into screen.
void copy_backdrop();

// The colour of a translucent box.
struct Tint {
  int r, g, b;
};

// Blends a colour over columns x to x + w and rows y to y + h of screen, both ends included, with
// alpha (0 to 127) parts of 256. Does not clip.
void blend_rect(int x, int y, int w, int h, int alpha, int r, int g, int b);
inline void blend_rect(int x, int y, int w, int h, int alpha, Tint tint) {
  blend_rect(x, y, w, h, alpha, tint.r, tint.g, tint.b);
}
