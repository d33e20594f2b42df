// ranking.cpp -- sums, ranks and movements.
#include "tools/charts/ranking.h"

#include <algorithm>
#include <cstdlib>

// Adds up each group's scores for a period, ranks the sums and compares the ranks with those of a
// month earlier. rank_chart gets the earlier chart by leaving off the last month of the span, so
// it needs at least one month; with exactly one, nothing came before and all groups are newcomers.
static Scores sum_scores(Months months, Period period) {
  Scores sums;
  for (const Month& month : months) {
    std::chrono::year_month latest = months.back().date;
    if ((period == Period::month && month.date != latest) ||
        (period == Period::year && month.date.year() != latest.year())) {
      continue;
    }
    for (const auto& [group, score] : month.scores) {
      sums[group].tenths += score.tenths;
      sums[group].releases += score.releases;
    }
  }
  return sums;
}

static int rank_among(const Scores& scores, const std::string& group) {
  int tenths = scores.at(group).tenths;
  return 1 + std::ranges::count_if(scores, [&](const auto& other) { return other.second.tenths > tenths; });
}

std::vector<Standing> rank_chart(Months months, Period period) {
  Months earlier = months.first(months.size() - 1);
  Scores now = sum_scores(months, period);
  // The period is counted from the last month left: in January, the year chart is compared with
  // that of the whole past year.
  Scores before = sum_scores(earlier, period);
  Scores ever_before = sum_scores(earlier, Period::all_time);
  std::vector<Standing> chart;
  for (const auto& [group, score] : now) {
    Standing standing = {group, score, rank_among(now, group)};
    if (before.contains(group)) {
      // A smaller rank is better, so going from 5 to 3 is a gain of 2.
      int gain = rank_among(before, group) - standing.rank;
      standing.movement = gain > 0 ? Movement::up : gain < 0 ? Movement::down : Movement::same;
      standing.places = std::abs(gain);
    } else if (ever_before.contains(group)) {
      standing.movement = Movement::back;
    }
    chart.push_back(standing);
  }
  std::ranges::stable_sort(chart, {}, &Standing::rank); // a tie stays in alphabetical order
  return chart;
}
