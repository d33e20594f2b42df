// score_parse.h -- reads a module score source into a Score record, stopping with a message on any fault
#pragma once
#include "score.h"

// Called by make_modules once per score file: fills `score` or prints "file:line: error: ..." and exits 1.
void score_parse_file(const std::string& path, Score& score);
