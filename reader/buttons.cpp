// buttons.cpp -- owns the button bar's state.
#include "reader/buttons.h"

int skin = 1;
int btn_state[button_count + 1];
