// test_module_switcher.cpp -- start_module on the compiled-in modules: the one asked for, and only that one.
#include <gtest/gtest.h>

#include <SDL.h>

#include "assets/modules.h"
#include "music/module_player.h"
#include "reader/module_switcher.h"
#include "unit/music_fixtures.h"

namespace {

// Starts the compiled-in modules through start_module and compares the first second of each device
// file with the module asked for. SetUp enters the image sizes in xm_size before a module is
// started.
class ModuleSwitcher : public SoundEnvironment {
protected:
  void SetUp() override {
    SoundEnvironment::SetUp();
    for (int n = 1; n <= module_count; n++) {
      xm_size[n] = static_cast<int>(xm_image[n].size());
    }
  }
  void TearDown() override {
    module_free();
    xm_channels = 0;
    SoundEnvironment::TearDown();
  }
};

TEST_F(ModuleSwitcher, EachModuleReplacesTheOneBeforeAndPlaysFromItsBeginning) {
  // The list includes the same module twice running and a return to the first.
  for (int n : {1, 2, 3, 4, 4, 1}) {
    SCOPED_TRACE(n);
    std::string path = use_disk();
    // Cleared so that the 4 below must come from this call.
    xm_channels = 0;
    start_module(n);
    EXPECT_EQ(xm_channels, 4);
    EXPECT_TRUE(device_plays(path, xm_image[n], 1));
  }
  module_stop();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "an earlier module still holds a device";
}

} // namespace
