// render_music.cpp -- writes a compiled-in module or tune to a WAV file, for listening and measuring.
#include <xmp.h>

#include <string>
#include <vector>

#include "assets/modules.h"
#include "assets/tunes.h"
#include "music/sid_machine.h"
#include "tools/common/tool_io.h"

// Renders a module through libxmp or a tune through the SID player into 16-bit samples and wraps
// them in a WAV file. Both renderers work at this one rate, which also goes into the header.
// Modules come out as interleaved stereo and tunes as mono, so the channel count that main hands
// to wav_file has to match the renderer it picked.
constexpr int sample_rate = sid_sample_rate;

static std::vector<int16_t> render_module(Asset image, int seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds) * sample_rate * 2);
  xmp_context player = xmp_create_context();
  if (xmp_load_module_from_memory(player, image.data(), static_cast<long>(image.size())) != 0) {
    tool_fail({"module"}, "libxmp cannot load it");
  }
  xmp_start_player(player, sample_rate, 0);
  // The size is given in bytes, not samples. A loop count of 0 turns off libxmp's loop check, so a
  // module shorter than the time asked for starts over and fills the buffer.
  xmp_play_buffer(player, samples.data(), static_cast<int>(samples.size() * sizeof(int16_t)), 0);
  xmp_free_context(player);
  return samples;
}

static std::vector<int16_t> render_tune(Asset image, int seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds) * sample_rate);
  if (!sid_machine_load(image.data(), static_cast<int>(image.size()), 0)) {
    tool_fail({"tune"}, "libsidplayfp cannot load it");
  }
  // The machine keeps its state between calls, so the seconds must be rendered in order.
  for (int second = 0; second < seconds; second++) {
    sid_machine_render(&samples[static_cast<size_t>(second) * sample_rate], sample_rate);
  }
  sid_machine_free();
  return samples;
}

static std::string little_endian(size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; i++) {
    // The lowest byte comes first: 16 in two bytes gives 10 00 in hex. A negative sample widens
    // with its sign, so -2 still gives FE FF.
    text += static_cast<char>(value >> 8 * i);
  }
  return text;
}

static std::string wav_file(const std::vector<int16_t>& samples, int channels) {
  std::string data;
  for (int16_t sample : samples) {
    data += little_endian(sample, 2);
  }
  std::string format = little_endian(1, 2) + little_endian(channels, 2) + little_endian(sample_rate, 4) +
                       little_endian(sample_rate * channels * 2, 4) + little_endian(channels * 2, 2) +
                       little_endian(16, 2);
  // The RIFF size counts all that follows it, here 36 bytes plus the samples.
  std::string body =
      "WAVEfmt " + little_endian(format.size(), 4) + format + "data" + little_endian(data.size(), 4) + data;
  return "RIFF" + little_endian(body.size(), 4) + body;
}

int main(int argc, char** argv) {
  const char* usage = "render_music module|tune NUMBER SECONDS OUT.wav";
  if (argc != 5) {
    tool_usage(usage);
  }
  std::string kind = argv[1];
  // Text that is no number becomes 0 and is refused by the check below, as counting starts at 1.
  int number = tool_parse_int(argv[2]).value_or(0);
  int seconds = tool_parse_int(argv[3]).value_or(0);
  if (number < 1 || seconds < 1) {
    tool_usage(usage);
  }
  if (kind == "module" && number <= module_count) {
    tool_write_file(argv[4], wav_file(render_module(xm_image[number], seconds), 2));
  } else if (kind == "tune" && number <= tune_count) {
    tool_write_file(argv[4], wav_file(render_tune(sid_image[number], seconds), 1));
  } else {
    tool_usage(usage);
  }
}
