// tune_switch.h -- switching the intro's C64 tune among the twelve compiled-in tunes.
#pragma once
#include "assets/tunes.h"

// Byte length of tune n (1 to 12), set by the set-up from the compiled-in images.
extern int sid_size[tune_count + 1];

// Called by the set-up with a random tune and by the intro loop's F1 to F12: silences the tune
// that plays, then starts tune n (1 to 12) from its first song; any other n only silences.
void play_sid_tune(int n);
