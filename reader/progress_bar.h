// progress_bar.h -- the thumb right of the text area that shows, and sets, the place in a long page.
#pragma once

extern int progress_glow; // alpha of the thumb's highlight, 0 to 125
extern int progress_drag; // 1 while the thumb is being dragged

// The reader loop calls these two in this order, on pages that fill the text area.
void draw_progress_bar();
void drag_progress_bar();
