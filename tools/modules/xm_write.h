// xm_write.h -- turns a parsed and synthesised Score into the bytes of an XM 1.04 file
#pragma once
#include "score.h"

// Called by make_modules once per score, after synth_instruments: returns the whole file.
std::vector<unsigned char> xm_write(const Score& score);
