// sample_synth.h -- makes the sample of every instrument from its synthesis settings
#pragma once
#include "score.h"

// Called by make_modules after parsing: fills data, loop and XM tuning of every instrument of `score`.
void synth_instruments(Score& score);
