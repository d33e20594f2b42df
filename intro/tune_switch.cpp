// tune_switch.cpp -- play_sid_tune: one C64 tune at a time, always from the first song of its file.
#include "intro/tune_switch.h"

#include "assets/tunes.h"
#include "music/tune_player.h"

int sid_size[13];

void play_sid_tune(int n) {
  tune_stop();
  if (n >= 1 && n <= 12) {
    tune_start(sid_image[n].data(), sid_size[n], 0);
    tune_resume();
  }
}
