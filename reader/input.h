// input.h -- the mouse snapshot that serves one whole reader frame, and the paging keys.
#pragma once

extern int mouse_x, mouse_y; // 1..789 and 1..589; (0, 0) before the first poll
extern int mouse_button;     // 1 while the left button is down
extern int click_latch;      // 1 from the moment a press is used until the button is up again

// Called by the reader loop after each present: takes the snapshot, releases the latch, and
// handles Page Up, Page Down, End and Home.
void poll_input();

// The button is down and no handler has used this press yet.
bool fresh_press();
// The snapshot lies strictly inside the box: its four edges do not count.
bool mouse_inside(int x, int y, int w, int h);
