// sid_machine.h -- the emulated C64 that turns a PSID tune into samples.
#pragma once
#include <cstdint>

constexpr int sid_sample_rate = 44100; // 16-bit mono

// Resets the machine and starts song song_index (0 is the first) of a PSID image, which is copied.
// Its first 0.1 s, in which the sound chip settles, is skipped. 0 for anything but a PSID file with a play routine.
int sid_machine_load(const uint8_t* image, int length, int song_index);
// The next samples of the loaded tune. Ask for 1,024 or more: the library crashes on very few.
void sid_machine_render(int16_t* samples, int count);
// Releases the loaded tune; harmless when there is none.
void sid_machine_free();
