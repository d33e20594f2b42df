// data_table.h -- the pointer image and the button rectangles: one sequence of numbers, read in order.
#pragma once

// Called by the set-up before read_cursor and read_buttons: back to the first value.
void rewind_data_table();
// The next value of the sequence.
int read_data_table();
