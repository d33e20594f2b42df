// module_switcher.cpp -- start_module: one module at a time in the player's slot, from its beginning.
#include "reader/module_switcher.h"

#include "music/module_player.h"

int xm_size[module_count + 1];
int xm_channels;

void start_module(int n) {
  module_stop();
  module_free();
  if (n >= 1 && n <= module_count) {
    module_load_memory(xm_image[n].data(), xm_size[n]);
  }
  module_play();
  xm_channels = module_channel_count();
}
