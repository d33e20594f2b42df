// make_module.cpp -- makes an XM module from its score.
#include "tools/common/tool_io.h"
#include "tools/modules/sample_synth.h"
#include "tools/modules/score_parse.h"
#include "tools/modules/xm_write.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    tool_usage("make_module SCORE OUT.xm");
  }
  Score score;
  score_parse_file(argv[1], score);
  synth_instruments(score);
  std::vector<unsigned char> bytes = xm_write(score);
  tool_write_file(argv[2], std::string(bytes.begin(), bytes.end()));
}
