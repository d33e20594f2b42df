// data_table.h -- the pointer image and the button rectangles: one sequence of numbers, read in order.
#pragma once

// 121 values of the pointer, then 60 of the buttons on Grunge and 40 of those on Carbon.
extern const int data_table[];

// Called by the set-up before read_cursor and read_buttons: back to the first value.
void rewind_data_table();
// The next value of the sequence.
int read_data_table();
