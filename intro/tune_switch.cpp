// tune_switch.cpp -- play_sid_tune: one C64 tune at a time, always from the first song of its file.
#include "intro/tune_switch.h"

#include "music/tune_player.h"

int sid_size[tune_count + 1];

void play_sid_tune(int n) {
  tune_stop();
  if (n >= 1 && n <= tune_count) {
    tune_start(sid_image[n].data(), sid_size[n], 0);
    tune_resume();
  }
}
