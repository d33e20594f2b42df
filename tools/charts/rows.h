// rows.h -- the rows of charts and release lists as page source lines, each figure in its column.
#pragma once
#include "tools/charts/ranking.h"

std::string chart_row(const Standing& standing);
// One line, or two when the name and its remark are too long for one.
std::string release_row(const Release& release);
std::string total_row(const Score& score, int rejected);
