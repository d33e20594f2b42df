// reader_frame.h -- the picture that the reader loop and the page wipes both start from.
#pragma once

// Draws everything but the progress bar and the pointer into screen; does not present it.
void draw_reader_frame();
