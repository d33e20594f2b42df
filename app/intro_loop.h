// intro_loop.h -- the intro's main loop: the tune keys, drawing, present and timing.
#pragma once

extern int sid_tune;             // the tune that plays, 1 to 12
extern double frame_start_intro; // clock reading at the start of the frame

// Called once by main; returns when Escape is pressed or the left button is down.
void run_intro_loop();
// All drawing steps of one intro frame, over the background that clear_intro_frame left.
void draw_intro_frame();
