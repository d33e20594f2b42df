// sdl_internal.h -- what the SDL display and event files of the platform layer share.
#pragma once

// Forgets the activation, mouse and key states when the display closes.
void sdl_events_reset();
