// ledger.h -- the facts behind the charts, read from the tables that the chart keepers maintain.
#pragma once
#include <chrono>
#include <map>
#include <string>
#include <vector>

constexpr size_t longest_group_name = 22;
constexpr size_t longest_release_name = 90; // without the group; two rows of a release list hold it

// Points are counted in tenths, so that sums and ties are exact.
struct Score {
  int tenths = 0;
  int releases = 0;
};

using Scores = std::map<std::string, Score>; // by group

struct Month {
  std::chrono::year_month date;
  Scores scores;
};

struct Release {
  std::chrono::year_month_day date;
  std::string group;
  std::string name;      // without the group
  std::string rejection; // the reason, or empty; a rejected release neither scores nor counts
  int tenths = 0;
};

struct Ledger {
  std::vector<Month> months;     // oldest first and without gaps; the last is the issue's own
  std::vector<Release> releases; // of the last month, by date
};

struct LedgerFiles {
  std::string scoring;
  std::string groups;
  std::string history;
  std::string releases;
};

// A faulty row ends the tool.
Ledger read_ledger(const LedgerFiles& files);
