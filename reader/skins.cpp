// skins.cpp -- builds the backdrops from the skin pictures, copies them and blends boxes over them.
#include "reader/skins.h"

#include <algorithm>

#include "assets/skins.h"

int skin = skin_grunge;
Palette skin1_palette, skin2_palette;
uint8_t skin1_index[skin_width * skin_height], skin2_index[skin_width * skin_height];
alignas(64) FrameBuffer skin1_backdrop, skin2_backdrop;

void load_skin_images() {
  unpack_palette(skin1_rgb, skin1_palette);
  std::ranges::copy(skin1_bitmap, skin1_index);
  unpack_palette(skin2_rgb, skin2_palette);
  std::ranges::copy(skin2_bitmap, skin2_index);
}

void build_backdrops(int src_x, int src_y, int span_x, int span_y, int dst_x, int dst_y) {
  for (int row = 0; row <= span_y; row++) {
    for (int column = 0; column <= span_x; column++) {
      int from = (src_y + row) * skin_width + src_x + column;
      int to = (dst_y + row) * screen_width + dst_x + column;
      skin1_backdrop[to] = skin1_palette[skin1_index[from]];
      skin2_backdrop[to] = skin2_palette[skin2_index[from]];
    }
  }
}

void copy_backdrop() { std::ranges::copy(skin == skin_grunge ? skin1_backdrop : skin2_backdrop, screen); }

// Red and blue lie far enough apart in a pixel to share one multiplication.
void blend_rect(int x, int y, int w, int h, int alpha, int r, int g, int b) {
  constexpr uint32_t red_blue = 0xFF00FF, green = 0x00FF00;
  if (alpha == 0) {
    return; // most buttons, most of the time
  }
  uint32_t colour = pack_rgb(r, g, b);
  uint32_t added_red_blue = (colour & red_blue) * alpha;
  uint32_t added_green = (colour & green) * alpha;
  uint32_t kept = 256 - alpha;
  for (int row = y; row <= y + h; row++) {
    for (uint32_t& pixel : std::span(&screen[row * screen_width + x], w + 1)) {
      uint32_t new_red_blue = (added_red_blue + (pixel & red_blue) * kept) & red_blue << 8;
      uint32_t new_green = (added_green + (pixel & green) * kept) & green << 8;
      pixel = (new_red_blue | new_green) >> 8;
    }
  }
}
