// module_player.h -- the module player: one XM module slot, played from memory through the sound device.
#pragma once

// Called by start_module: empties the slot, then copies the whole XM image into it. 1 when the
// image is an XM module that libxmp can read, 0 (slot left empty) otherwise.
int module_load_memory(const unsigned char* image, int length);
// Called by start_module and by MUTE going off: stops any playback, then plays the loaded module
// from order 0, row 0 without end at 44,100 Hz 16-bit stereo. 1 when playing; 0 when the slot is
// empty or no sound device opens (the reader then goes on in silence).
int module_play();
// Called by start_module, MUTE going on and the shutdown: returns once the sound has ended, the
// refill thread has ended and the device is closed. The module stays loaded.
void module_stop();
// Called by start_module and the shutdown: stops as module_stop does and empties the slot.
void module_free();
// Called by start_module right after module_play: the loaded module's channel count, 0 when empty.
int module_channel_count();
// Called by the analyzer once per channel and frame: note (0 none, 1 C-0 .. 96 B-7, 255 key-off)
// in bits 0-7 and instrument in bits 8-15 of the channel's cell in the row heard now. 0 when the
// slot is empty, the channel is out of range or nothing is heard (stopped, or no sound device).
int module_channel_cell(int channel);
