// fake_music.cpp -- the players' routines as log lines that begin with "music". Linked ahead of the
// program's library, they take the place of the real ones.
#include "fake/fake_music.h"

#include "assets/modules.h"
#include "assets/tunes.h"
#include "fake/fake_platform.h"
#include "music/module_player.h"
#include "music/tune_player.h"

int fake_cell;

static void log_call(const std::string& call) { fake.log.push_back("music " + call); }

// Which of the compiled-in files this is, whole; "0" for none of them.
static std::string number_among(std::span<const Asset> files, const unsigned char* image, int length) {
  for (size_t number = 1; number < files.size(); number++) {
    if (files[number].data() == image && std::ssize(files[number]) == length) {
      return std::to_string(number);
    }
  }
  return "0";
}

int module_load_memory(const unsigned char* image, int length) {
  log_call("module_load " + number_among(xm_image, image, length));
  return 1;
}

int module_play() {
  log_call("module_play");
  return 1;
}

void module_stop() { log_call("module_stop"); }
void module_free() { log_call("module_free"); }
int module_channel_count() { return 4; }
int module_channel_cell(int) { return fake_cell; }

void tune_start(const unsigned char* image, int length, int) {
  log_call("tune_start " + number_among(sid_image, image, length));
}

void tune_resume() { log_call("tune_resume"); }
void tune_stop() { log_call("tune_stop"); }
