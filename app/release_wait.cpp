// release_wait.cpp -- the wait before the intro until Escape and the left button are released.
#include "app/release_wait.h"

#include "platform/platform.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

static void present_black() {
  clear_screen();
  screen_update(screen);
}

void wait_for_release() {
  while (platform_key_state(VK_ESCAPE) != 0 || screen_mouse_left() == 1) {
    present_black();
  }
  present_black();
}
