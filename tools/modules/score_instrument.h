// score_instrument.h -- the instrument statement of a score.
#pragma once
#include "tools/modules/score.h"
#include "tools/modules/score_text.h"

// Reads "instrument NAME KEY=VALUE..." and adds the instrument to the score.
void parse_instrument(Score& score, const Statement& statement);
// The index of the named instrument; an unknown name ends the tool.
int find_instrument(const Word& name);
