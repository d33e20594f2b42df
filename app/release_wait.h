// release_wait.h -- black frames until the keys and the button that started the program are up.
#pragma once

// Called once by main after the display opened: presents black frames while Escape reads any
// non-zero state or the left button is down, then one black frame more.
void wait_for_release();
