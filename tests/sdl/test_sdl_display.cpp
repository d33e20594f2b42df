// test_sdl_display.cpp -- the real platform layer on SDL's dummy video driver: what SDL's events
// become frame by frame, the presented picture, the clock and the pace of the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/sdl_internal.h"
#include "window/frame_buffer.h"
#include "window/screen.h"

namespace {

// Pushes hand-made SDL events into the queue and checks what the program can read after each
// frame, then checks the presented pixels and the pace of the flips. The fixture resets the screen
// state, opens a window and runs one frame to activate it. next_frame runs a further frame and
// turns the mouse, wheel, key and focus state into one line of text to compare. The last test
// stands outside the fixture, since it changes the environment before a window is opened.
struct SdlDisplayTest : testing::Test {
  void SetUp() override {
    screen_state = ScreenState();
    screen_allow_close(0);
    screen_configure(0, "q", 0, 1);
    ASSERT_EQ(screen_open("sdl test", 800, 600), 1) << SDL_GetError();
    screen_update(screen); // the dummy driver reports the window shown, which activates it
    ASSERT_EQ(screen_state.active, 1);
  }
  void TearDown() override { screen_close(); }
};

SDL_Event key(SDL_Keycode code, bool down, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.repeat = repeat;
  event.key.keysym.sym = code;
  return event;
}

SDL_Event button(int x, int y, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event wheel(int turn, Uint32 direction) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  // The expected frames count events by direction, not by amount: -1 and -3 in one frame read as
  // -2, and a flipped 1 still reads as 1.
  event.wheel.y = turn;
  event.wheel.direction = direction;
  return event;
}

SDL_Event focus(bool gained) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return event;
}

// What the program would read after one more frame.
std::string next_frame() {
  screen_update(screen);
  std::string text = std::to_string(screen_mouse_x()) + "," + std::to_string(screen_mouse_y());
  text += screen_mouse_left() ? " down" : "";
  text += screen_wheel() != 0 ? " wheel " + std::to_string(screen_wheel()) : "";
  for (int vk = 0; vk < 256; vk++) {
    if (uint16_t state = platform_key_state(vk)) {
      // 0x8001 is a key that is down and newly pressed, 0x8000 one still down. Any other nonzero
      // state becomes "missed", which no expected frame contains, so it fails the comparison.
      text += " key " + std::to_string(vk) + (state == 0x8001 ? " struck" : state == 0x8000 ? " held" : " missed");
    }
  }
  return text + (screen_state.active ? "" : " inactive");
}

// A press is seen for one frame before its release counts. In the first case the motion to 50,60
// waits behind the press at 30,40 and shares the next frame with the release. A key's release may
// share a frame with the next press, so F12 reads struck twice in a row. Losing focus lets go of
// the held key and button, and regaining it does not bring them back.
TEST_F(SdlDisplayTest, EventsThatArriveTogetherAreSpreadOverFrames) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> frames;
  } cases[] = {
      {"two taps, each at its own place",
       {button(10, 20, true), button(10, 20, false), button(30, 40, true), motion(50, 60), button(50, 60, false)},
       {"10,20 down", "10,20", "30,40 down", "50,60"}},
      {"quick keys",
       {key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, false), key(SDLK_F12, true), key(SDLK_F12, false), key(SDLK_F12, true),
        key(SDLK_F12, false)},
       {"0,0 key 27 struck", "0,0 key 123 struck", "0,0 key 123 struck", "0,0"}},
      {"auto-repeat", {key(SDLK_DOWN, true), key(SDLK_DOWN, true, true)}, {"0,0 key 40 struck", "0,0 key 40 held"}},
      {"page up", {key(SDLK_PAGEUP, true)}, {"0,0 key 33 struck"}},
      {"page down", {key(SDLK_PAGEDOWN, true)}, {"0,0 key 34 struck"}},
      {"end", {key(SDLK_END, true)}, {"0,0 key 35 struck"}},
      {"home", {key(SDLK_HOME, true)}, {"0,0 key 36 struck"}},
      {"up", {key(SDLK_UP, true)}, {"0,0 key 38 struck"}},
      {"the left border", {motion(-77, 300)}, {"0,300"}},
      {"the far corner", {motion(900, 700)}, {"799,599"}},
      {"the wheel", {wheel(-1, SDL_MOUSEWHEEL_NORMAL), wheel(-3, SDL_MOUSEWHEEL_NORMAL)}, {"0,0 wheel -2"}},
      {"natural scrolling", {wheel(1, SDL_MOUSEWHEEL_FLIPPED)}, {"0,0 wheel 1"}},
      {"a sideways wheel", {wheel(0, SDL_MOUSEWHEEL_NORMAL)}, {"0,0"}},
      {"away and back with things held",
       {key(SDLK_DOWN, true), button(1, 2, true), focus(false), focus(true)},
       {"0,0 key 40 struck", "1,2 down key 40 held", "1,2 inactive", "1,2"}},
  };
  for (Case& c : cases) {
    // The fixture has already opened a window, so it is closed first; each case then starts
    // without keys, buttons or positions left from the one before.
    TearDown();
    SetUp();
    for (SDL_Event& event : c.events) {
      SDL_PushEvent(&event);
    }
    for (const std::string& frame : c.frames) {
      EXPECT_EQ(next_frame(), frame) << c.what;
    }
  }
}

// The dummy desktop is 1024 by 768: 1.28 times the frame.
TEST_F(SdlDisplayTest, BothBuffersAreShownAndScaledSmoothly) {
  for (uint32_t colour : {0xFF0000, 0x0000FF}) {
    clear_screen();
    // Colour runs from frame row 301 to the last row, 599. Window row 385 has its centre at 385.5
    // / 1.28 = 301.2, between the centres of black row 300 (300.5) and coloured row 301 (301.5),
    // so smooth scaling mixes them.
    fill_rows(301, 299, colour);
    ASSERT_EQ(screen_update(screen), 1);
    std::vector<uint32_t> column(768);
    SDL_Rect area = {500, 0, 1, 768};
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(sdl_window()), &area, SDL_PIXELFORMAT_RGB888, column.data(), 4), 0);
    EXPECT_EQ(column[383] & 0xFFFFFF, 0u);
    EXPECT_EQ(column[767] & 0xFFFFFF, colour);
    // Nearest-pixel scaling would give pure black or the full colour here, and both fail.
    uint32_t edge = column[385] & 0xFFFFFF;
    EXPECT_TRUE(edge > 0 && edge < colour) << std::hex << edge;
  }
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A busy machine can only make things slower: so the best of several tries is judged.
TEST_F(SdlDisplayTest, TheClockCountsSecondsAndWaitingFlipsComeAtSixtyASecond) {
  SDL_RenderSetLogicalSize(SDL_GetRenderer(sdl_window()), 0, 0);
  SDL_Rect corner = {0, 0, 8, 8}; // next to nothing to draw, so that the waiting sets the pace
  // Set after the logical size, because changing that resets the viewport.
  SDL_RenderSetViewport(SDL_GetRenderer(sdl_window()), &corner);
  double fastest = 1e9, clock_error = 1e9;
  // Thirty flips at sixty a second take 0.5 s. The loop ends once the best pace and the best clock
  // error are both good enough, even if they come from different tries.
  for (int attempt = 0; attempt < 50 && (fastest > 0.6 || clock_error > 0.01); attempt++) {
    auto start = std::chrono::steady_clock::now();
    double clock = platform_clock();
    for (int flip = 0; flip < 30; flip++) {
      platform_flip(1);
    }
    clock_error = std::min(clock_error, std::abs(platform_clock() - clock - seconds_since(start)));
    fastest = std::min(fastest, seconds_since(start));
  }
  EXPECT_LE(clock_error, 0.01);
  // As fastest is the minimum, a single try in which the flips did not wait fails this bound.
  EXPECT_GT(fastest, 0.45);
  EXPECT_LE(fastest, 0.6);
}

TEST(SdlDisplayNoDriver, OpenFailsWithoutADisplay) {
  // With no display at all SDL would fall back on its invisible offscreen driver: that is
  // a failure to open, not a window nobody sees.
  screen_state = ScreenState();
  const char* saved = SDL_getenv("SDL_VIDEODRIVER");
  std::string keep = saved ? saved : "";
  SDL_setenv("SDL_VIDEODRIVER", "", 1);
  unsetenv("SDL_VIDEODRIVER");
  std::string display = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Wayland can find a default socket in this folder even without WAYLAND_DISPLAY, so this has to
  // go too.
  unsetenv("XDG_RUNTIME_DIR");
  screen_configure(0, "q", 0, 1);
  EXPECT_EQ(screen_open("nobody", 800, 600), 0);
  screen_close();
  SDL_setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
  if (!display.empty()) {
    SDL_setenv("DISPLAY", display.c_str(), 1);
  }
}

} // namespace
