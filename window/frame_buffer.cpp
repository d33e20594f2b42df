// frame_buffer.cpp -- owns the frame buffer.
#include "window/frame_buffer.h"

uint32_t screen[screen_width * screen_height];
