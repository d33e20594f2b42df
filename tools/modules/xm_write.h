// xm_write.h -- a score and its samples as the bytes of an XM 1.04 file.
#pragma once
#include "tools/modules/score.h"

// Called by make_module once every voice has its sample.
std::string xm_write(const Score& score);
