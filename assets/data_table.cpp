// data_table.cpp -- the numbers behind the pointer and the button bar.
#include "assets/data_table.h"

#include <iterator>

// clang-format off
const int data_table[] = {
    // The pointer: 0 transparent, 1 outline, 2 body, 3 light edge, 4 shaded edge.
    1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
    1, 2, 3, 3, 3, 3, 3, 1, 0, 0, 0,
    1, 4, 2, 2, 2, 2, 1, 0, 0, 0, 0,
    1, 4, 2, 2, 2, 2, 3, 1, 0, 0, 0,
    1, 4, 2, 2, 2, 2, 2, 3, 1, 0, 0,
    1, 4, 2, 2, 2, 2, 2, 2, 3, 1, 0,
    1, 4, 1, 4, 2, 2, 2, 2, 2, 3, 1,
    1, 1, 0, 1, 4, 2, 2, 2, 2, 1, 0,
    1, 0, 0, 0, 1, 4, 2, 2, 1, 0, 0,
    0, 0, 0, 0, 0, 1, 4, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,

    // The buttons on Grunge: x, y, width, height, and the state and glow they start with.
     35,  40, 88, 19, 0, 0, // QUIT
     35,  65, 88, 19, 0, 0, // CHARTS
     35,  90, 88, 19, 1, 0, // ARTICLES
    672,  65, 88, 19, 0, 0, // RULES
    672,  90, 88, 19, 0, 0, // HELP
    672,  40, 88, 19, 0, 0, // MUTE
      9, 132, 57, 19, 1, 0, // MUSIC 1
     73, 132, 57, 19, 0, 0, // MUSIC 2
    665, 132, 57, 19, 0, 0, // MUSIC 3
    729, 132, 57, 19, 0, 0, // MUSIC 4

    // The same buttons on Carbon: x, y, width, height.
     25,  49, 76, 19,
     25,  73, 76, 19,
     25,  97, 76, 19,
    698,  73, 76, 19,
    698,  97, 76, 19,
    698,  49, 76, 19,
     18, 137, 43,  8,
     79, 137, 44,  8,
    669, 137, 44,  8,
    733, 137, 43,  8,
};
// clang-format on
static_assert(std::size(data_table) == 11 * 11 + 10 * 6 + 10 * 4);

static int read_position;

void rewind_data_table() { read_position = 0; }

int read_data_table() { return data_table[read_position++]; }
