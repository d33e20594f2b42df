// ranking.h -- orders groups by their points and works out how they have moved.
#pragma once
#include <span>

#include "tools/charts/ledger.h"

using Months = std::span<const Month>;

// What a chart adds up: the latest month, that month's year so far, or everything.
enum class Period { month, year, all_time };

enum class Movement { up, down, same, newcomer, back };

struct Standing {
  std::string group;
  Score score;
  int rank = 0; // equal points share a rank, and the next rank skips as many places
  Movement movement = Movement::newcomer;
  int places = 0; // of a movement up or down
};

// The chart as of the last of `months`, best first, with movements against the same chart a month before.
std::vector<Standing> rank_chart(Months months, Period period);
