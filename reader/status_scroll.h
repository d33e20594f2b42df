// status_scroll.h -- the moving line under the menu that names the skin keys and the chosen module.
#pragma once

extern int xm_song;          // the module, 1 to 4, whose text is shown
extern int status_pos;       // the first character in the window, counted from 1
extern double status_offset; // pixels moved left since status_pos last advanced

// Called once per reader frame and wipe step: draws the line and moves it on by a pixel.
void draw_status_scroll();
