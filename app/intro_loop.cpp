// intro_loop.cpp -- one intro frame after another, in a fixed order.
#include "app/intro_loop.h"

#include "assets/tunes.h"
#include "intro/intro_clock.h"
#include "intro/raster_bars.h"
#include "intro/scroller.h"
#include "intro/stars.h"
#include "intro/title_lines.h"
#include "intro/tune_switch.h"
#include "intro/wave_tables.h"
#include "platform/platform.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

// Runs the intro until Escape or the left mouse button ends it. Each pass polls the tune keys,
// draws, presents and then clears the frame for the next pass. Timing comes last, so intro_dt and
// intro_phase take in the present and the sleep.
int sid_tune = 1;
double frame_start_intro;

constexpr double anim_rate = 250.0; // intro_dt per second
constexpr double phase_rate = 50.0; // intro_phase per second

static void handle_tune_keys() {
  for (int tune = 1; tune <= tune_count; tune++) {
    // Tune 1 is on F1 and tune 12 on F12; the key of the playing tune does not restart it.
    if (key_struck(VK_F1 + tune - 1) && tune != sid_tune) {
      play_sid_tune(tune);
      sid_tune = tune;
    }
  }
}

void draw_intro_frame() {
  draw_raster_bars();
  compute_wave_tables();
  draw_stars();
  draw_intro_lines();
  run_scroller();
}

void run_intro_loop() {
  while (!key_struck(VK_ESCAPE) && screen_mouse_left() == 0) {
    frame_start_intro = platform_clock();
    handle_tune_keys();
    draw_intro_frame();
    screen_update(screen);
    clear_intro_frame();
    platform_sleep(1);
    // A 20 ms frame gives 0.02 * 250 = 5.
    intro_dt = (platform_clock() - frame_start_intro) * anim_rate;
    intro_phase += (platform_clock() - frame_start_intro) * phase_rate;
  }
}
