// pages.h -- the magazine's pages, built from the sources in content/.
#pragma once
#include "assets/asset.h"

// One record after another, each a line of the magazine as six newline-ended fields: page slot,
// line number, text, colour codes, font codes, decoration style.
extern const Asset page_records;
