// buttons.h -- the button bar's state: the current skin and the ten buttons.
#pragma once

constexpr int button_count = 10;

// The current skin: 1 Grunge, any other value Carbon. Changed only by the F1 and F2 keys.
extern int skin;
// Pressed state of buttons 1 to 10 (element 0 unused); element 6 is MUTE.
extern int btn_state[button_count + 1];
