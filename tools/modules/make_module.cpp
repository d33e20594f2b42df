// make_module.cpp -- makes an XM module from its score.
#include "tools/common/tool_io.h"
#include "tools/modules/score_parse.h"
#include "tools/modules/synth.h"
#include "tools/modules/xm_write.h"

// Runs the whole tool in one pass: parses the score, fills each voice's still empty sample by
// synthesis, then writes the finished module.
int main(int argc, char** argv) {
  if (argc != 3) {
    tool_usage("make_module SCORE OUT.xm");
  }
  Score score = score_parse_file(argv[1]);
  for (Voice& voice : score.voices) {
    voice.sample = synth_sample(score, voice);
  }
  tool_write_file(argv[2], xm_write(score));
}
