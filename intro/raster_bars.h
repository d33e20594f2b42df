// raster_bars.h -- the intro's background: a blue sky along the top, and swinging blue bars.
#pragma once

// Called by the intro loop after each present: the picture that the next frame starts from.
void clear_intro_frame();
// The first drawing step of an intro frame: seven pairs of bars, placed by intro_phase.
void draw_raster_bars();
// One bar of 32 rows from row y down; its blue rises by step per row, then falls again.
void draw_raster_bar(int step, int y);
