// skins.h -- the pictures of the reader's two skins, built from assets/skins/.
#pragma once
#include "assets/asset.h"

// Skin 1 is "Grunge", skin 2 "Carbon". A bitmap holds one palette index for each pixel of the 800 by 600
// screen, row after row; a palette holds 256 entries of red, green and blue. Entry 0 is the plain ground
// of the center panel and the text area.
extern const Asset skin1_bitmap, skin1_rgb, skin2_bitmap, skin2_rgb;
