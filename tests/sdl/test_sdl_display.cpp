// test_sdl_display.cpp -- the framebuffer window on the real SDL layer with SDL's dummy video
// driver: open, present a known picture and read it back; events and key states from SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/platform.h"
#include "window/screen.h"

namespace {

class SdlDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    screen_state = ScreenState();
    screen_allow_close(0);
    screen_configure(0, "q", 0, 1);
    ASSERT_EQ(screen_open("sdl test", 800, 600), 1) << SDL_GetError();
  }
  void TearDown() override { screen_close(); }
};

std::vector<uint32_t> test_picture() {
  std::vector<uint32_t> picture(800 * 600);
  for (int y = 0; y < 600; y++) {
    for (int x = 0; x < 800; x++) {
      picture[static_cast<size_t>(y) * 800 + x] =
          static_cast<uint32_t>(((x * 255 / 799) << 16) | ((y * 255 / 599) << 8) | ((x ^ y) & 0xFF));
    }
  }
  return picture;
}

TEST_F(SdlDisplayTest, PresentedPictureReadsBack) {
  std::vector<uint32_t> picture = test_picture();
  // The dummy driver reports the window shown: the first pump activates the display.
  ASSERT_EQ(screen_update(picture.data()), 1);
  ASSERT_EQ(screen_state.active, 1);
  std::vector<uint32_t> shown(800 * 600, 0xDEADBEEF);
  ASSERT_EQ(platform_read_back(shown.data(), 800, 600), 1) << SDL_GetError();
  int differing = 0;
  for (size_t i = 0; i < shown.size(); i++) {
    differing += (shown[i] & 0xFFFFFF) != picture[i];
  }
  EXPECT_EQ(differing, 0);

  // Both buffers of the chain show what they were given.
  std::vector<uint32_t> second(800 * 600, 0x00336699);
  ASSERT_EQ(screen_update(second.data()), 1);
  ASSERT_EQ(platform_read_back(shown.data(), 800, 600), 1);
  EXPECT_EQ(shown[0] & 0xFFFFFF, 0x336699u);
  EXPECT_EQ(shown[799 * 600 + 1] & 0xFFFFFF, 0x336699u);
}

void push_key(SDL_Keycode key, Uint32 type, int repeat) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = static_cast<Uint8>(repeat);
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST_F(SdlDisplayTest, KeyStatesTellHeldKeysFromNewPresses) {
  std::vector<uint32_t> frame(800 * 600, 0);
  screen_update(frame.data());
  platform_key_state(VK_DOWN);

  push_key(SDLK_DOWN, SDL_KEYDOWN, 0);
  screen_update(frame.data());
  EXPECT_EQ(platform_key_state(VK_DOWN), 0x8001) << "down and pressed since the last query";
  EXPECT_EQ(platform_key_state(VK_DOWN), 0x8000) << "still down, no new press";

  push_key(SDLK_DOWN, SDL_KEYDOWN, 1);
  screen_update(frame.data());
  EXPECT_EQ(platform_key_state(VK_DOWN), 0x8000) << "auto-repeat is not a new press";

  push_key(SDLK_DOWN, SDL_KEYUP, 0);
  screen_update(frame.data());
  EXPECT_EQ(platform_key_state(VK_DOWN), 0);

  // Pressed and released between two queries.
  push_key(SDLK_F12, SDL_KEYDOWN, 0);
  push_key(SDLK_F12, SDL_KEYUP, 0);
  screen_update(frame.data());
  EXPECT_EQ(platform_key_state(VK_F12), 0x0001);
  EXPECT_EQ(platform_key_state(VK_F12), 0);

  struct Key {
    SDL_Keycode sdl;
    int vk;
  } keys[] = {{SDLK_ESCAPE, VK_ESCAPE}, {SDLK_PAGEUP, VK_PRIOR}, {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
              {SDLK_HOME, VK_HOME},     {SDLK_UP, VK_UP},        {SDLK_F1, VK_F1},         {SDLK_F7, VK_F1 + 6}};
  for (const Key& k : keys) {
    push_key(k.sdl, SDL_KEYDOWN, 0);
    screen_update(frame.data());
    EXPECT_EQ(platform_key_state(k.vk), 0x8001) << k.vk;
    push_key(k.sdl, SDL_KEYUP, 0);
    screen_update(frame.data());
    EXPECT_EQ(platform_key_state(k.vk), 0) << k.vk;
  }
}

TEST_F(SdlDisplayTest, MouseAndWheelEventsReachTheWindowState) {
  std::vector<uint32_t> frame(800 * 600, 0);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 321;
  motion.motion.y = 234;
  SDL_PushEvent(&motion);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 400;
  press.button.y = 300;
  SDL_PushEvent(&press);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  SDL_PushEvent(&wheel);
  int wheel_before = screen_wheel();
  screen_update(frame.data());
  EXPECT_EQ(screen_mouse_x(), 400) << "a press away from the last move reports its position";
  EXPECT_EQ(screen_mouse_y(), 300);
  EXPECT_EQ(screen_mouse_left(), 1);
  EXPECT_EQ(screen_wheel(), wheel_before - 1);

  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&release);
  screen_update(frame.data());
  EXPECT_EQ(screen_mouse_left(), 0);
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
  screen_configure(0, "q", 0, 1);
  EXPECT_EQ(screen_open("nobody", 800, 600), 0);
  screen_close();
  SDL_setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
  if (!display.empty()) {
    SDL_setenv("DISPLAY", display.c_str(), 1);
  }
}

} // namespace
