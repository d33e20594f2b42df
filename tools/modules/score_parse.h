// score_parse.h -- reads a module's score.
#pragma once
#include "tools/modules/score.h"

// Called once by make_module. The samples are still empty; a fault in the score ends the tool.
Score score_parse_file(const std::string& path);
