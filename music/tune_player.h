// tune_player.h -- the C64 tune player: PSID tunes emulated and played through the sound device.
#pragma once

// Called by play_sid_tune after tune_stop: resets the emulated machine, loads the PSID image
// (copied; RSID and tunes without a play address are refused), runs the init routine of song
// song_index + 1 (0 is the file's first song) and renders the first 0.32 seconds with the device
// paused. When the device cannot be opened an "Error" box says why and nothing plays.
void tune_start(const unsigned char* image, int length, int song_index);
// Called by play_sid_tune right after tune_start: lets the paused device play. Nothing when no
// device is open.
void tune_resume();
// Called by play_sid_tune first and by the transition into the reader: returns once no refill
// runs and the device is closed. Nothing when no tune was started.
void tune_stop();
