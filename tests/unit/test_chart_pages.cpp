// test_chart_pages.cpp -- the built charts, winners' lists, release statistics and rules agree with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/content_tables.h"

namespace {

// Reads the built pages back out of the content tables with regular expressions and checks that
// their figures agree. matching_lines turns a page into its matching lines in page order;
// chart_rows and statistics_rows build on it with their own patterns. The tests compare charts
// with each other, with the winners' lists, with the sums in the statistics and with the points on
// the rules page. The suite fills the tables once, before the first test, and the tests then read
// them.
constexpr int monthly_chart = 1;
constexpr int month_winners = 3;
constexpr int statistics = 4;
constexpr int yearly_chart = 5;
constexpr int year_winners = 7;
constexpr int all_time_chart = 8;
constexpr int rules = 12;

using Match = std::vector<std::string>; // the whole line, then the pattern's groups

struct ChartRow {
  int rank;
  std::string group;
  int tenths;
  int releases;
};

class ChartPages : public ::testing::Test {
protected:
  static void SetUpTestSuite() { fill_content_tables(); }
};

// The lines of a page that match, by line number.
std::map<int, Match> matching_lines(int slot, const std::string& pattern) {
  const std::regex form(pattern);
  std::map<int, Match> matches;
  // The page ends at the first line without a decoration code, so a blank line inside the page
  // must still carry one.
  for (int line = 0; !page_decor[line][slot].empty(); line++) {
    std::string text(page_text[line][slot]);
    if (std::smatch match; std::regex_match(text, match, form)) {
      // The groups are copied into strings here because the smatch points into text, which dies
      // with this turn of the loop. An optional group that took no part becomes an empty string,
      // which later code tests for.
      matches[line] = {match.begin(), match.end()};
    }
  }
  return matches;
}

// Points become whole tenths, so that sums and ties compare exactly: "  1234.5" gives 12345. The
// text needs exactly one digit after the point; stoi skips leading blanks.
int tenths(std::string points) {
  std::erase(points, '.');
  return std::stoi(points);
}

// The pattern admits a row only with every figure in its column.
const char* const chart_pattern = R"(([ \d]{6}\d)\. (?=.{24} )(\w[\w ]*)\.+([ \d]{6}\.\d) \.{6}([ \d]{10}\d) \.{6})"
                                  R"((?:[ \d]{2}\d (?=UP|DOWN)|  - (?=SAME|NEW|BACK))(\w+))";

// A line that does not fit the pattern is left out silently, so a caller that needs the full chart
// must check the number of rows.
std::vector<ChartRow> chart_rows(int slot) {
  std::vector<ChartRow> rows;
  for (const auto& [line, match] : matching_lines(slot, chart_pattern)) {
    rows.push_back({std::stoi(match[1]), match[2], tenths(match[3]), std::stoi(match[4])});
  }
  return rows;
}

// The kind of release that a name's tag claims.
std::string kind_of(const std::string& name) {
  // The fixed tags stand before the open form of five or more capitals, which would otherwise take
  // BUDGET, ADDON and PROPER as languages. "Some.Game.GERMAN-ABC" gives LANGUAGE,
  // "Some.Game.Update.v1.2-ABC" gives UPDATE, and a name without a known tag gives ISO.
  static const std::regex tagged(R"(.*\.(?:(BUDGET|ADDON|PROPER|RIP|DOX)|(Update\.v[\d.]+)|(Trainer)|[A-Z]{5,})-\w+)");
  std::smatch tag;
  if (!std::regex_match(name, tag, tagged)) {
    return "ISO";
  }
  return tag[1].matched ? tag.str(1) : tag[2].matched ? "UPDATE" : tag[3].matched ? "TRAINER" : "LANGUAGE";
}

// The statistics' rows that end in points: whole line, text, remark, ":" or "=", points.
std::map<int, Match> statistics_rows() {
  // The three openings are all nine characters wide: a date, TOTAL, or blanks where a long name
  // continues from the line above. The lookahead holds the row to 79 characters.
  return matching_lines(statistics,
                        R"((?=.{79}$)(?: \d\d-\d\d - | TOTAL - | {9})(.+?)(?: (\*.+\*))? +([:=]) (\d+\.\d))");
}

} // namespace

TEST_F(ChartPages, ChartsListTheirGroupsByPointsInTheRowColours) {
  const std::map<std::string, char> colour_of = {
      {"UP", '7'}, {"DOWN", '4'}, {"SAME", 'P'}, {"NEW", 'D'}, {"BACK", 'M'}};
  for (auto [slot, groups] : {std::pair{monthly_chart, 24}, {yearly_chart, 40}, {all_time_chart, 172}}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    std::vector<ChartRow> rows = chart_rows(slot);
    ASSERT_EQ(std::ssize(rows), groups);
    for (int n = 1; n < groups; n++) {
      EXPECT_LE(rows[n].tenths, rows[n - 1].tenths) << rows[n].group;
      // Equal points share a rank and the next group skips ahead, as in 1, 2, 2, 4; n counts from
      // zero, hence n + 1.
      EXPECT_EQ(rows[n].rank, rows[n].tenths == rows[n - 1].tenths ? rows[n - 1].rank : n + 1) << rows[n].group;
    }
    for (const auto& [line, match] : matching_lines(slot, chart_pattern)) {
      std::string colours;
      // The columns, counted from 1, are the rank's last digit, its dot, the name's first letter,
      // the last dot before the points, the points' last digit, a dot, the releases' last digit, a
      // dot and the first letter of the trend word.
      for (int column : {7, 8, 10, 33, 41, 43, 59, 61, 71}) {
        colours += page_colour[line][slot][column - 1];
      }
      EXPECT_EQ(colours, std::string("1M131313") + colour_of.at(match[5])) << match[0];
    }
  }
}

TEST_F(ChartPages, LongerChartsContainTheShorterOnes) {
  for (auto [shorter, longer] : {std::pair{monthly_chart, yearly_chart}, {yearly_chart, all_time_chart}}) {
    std::vector<ChartRow> wholes = chart_rows(longer);
    for (const ChartRow& part : chart_rows(shorter)) {
      // A missing group yields end(), which must be tested before the row is read.
      auto whole = std::ranges::find(wholes, part.group, &ChartRow::group);
      EXPECT_TRUE(whole != wholes.end() && whole->tenths >= part.tenths && whole->releases >= part.releases)
          << part.group << " on slot " << longer;
    }
  }
}

TEST_F(ChartPages, WinnersListsOpenWithTheTopOfTheirChart) {
  for (auto [list, chart, count] : {std::tuple{month_winners, monthly_chart, 46u}, {year_winners, yearly_chart, 5u}}) {
    std::map<int, Match> winners = matching_lines(list, R"(.* \d{4}: (.+?) +Runner-up: (.+))");
    ASSERT_EQ(winners.size(), count);
    // The map is ordered by line number, so begin() is the uppermost entry of the list.
    EXPECT_EQ(winners.begin()->second[1], chart_rows(chart).at(0).group);
    EXPECT_EQ(winners.begin()->second[2], chart_rows(chart).at(1).group);
  }
}

TEST_F(ChartPages, EachGroupsReleasesAddUpToItsRowInTheMonthlyChart) {
  std::vector<ChartRow> chart = chart_rows(monthly_chart);
  size_t section = 0;
  int sum = 0;
  int count = 0;
  for (const auto& [line, row] : statistics_rows()) {
    // A ":" row adds to the open section and a "=" row closes it. Rows of 5.0 and 2.5 must be
    // followed by 7.5, with two releases. A row with a remark adds its points but does not count
    // as a release.
    if (row[3] == ":") {
      sum += tenths(row[4]);
      count += row[2].empty();
      continue;
    }
    // Sections are paired with chart rows by position, so both pages must list the groups in the
    // same order.
    const ChartRow& group = chart.at(section++);
    EXPECT_EQ(tenths(row[4]), group.tenths) << group.group;
    EXPECT_EQ(std::exchange(sum, 0), group.tenths) << group.group;
    EXPECT_EQ(std::exchange(count, 0), group.releases) << group.group;
  }
  EXPECT_EQ(section, chart.size());
}

TEST_F(ChartPages, ReleasesScoreWhatTheRulesPageSays) {
  std::map<std::string, std::string> points_of; // a kind, or a reason between its asterisks
  for (const auto& [line, heading] : matching_lines(rules, R"( (\w+) - (\d\.\d) points?| (\*.+\*))")) {
    // One of the two key groups is empty in any match, so joining them gives whichever is present.
    points_of[heading[1] + heading[3]] = heading[3].empty() ? heading[2] : "0.0";
  }
  for (const auto& [line, row] : statistics_rows()) {
    if (row[3] == ":") {
      bool continued = row[0].starts_with("  ");
      // A continued row holds just the tail of the name, so the line above is put before it. The
      // date that comes along does no harm, as kind_of looks at the tag at the end.
      std::string name = (continued ? std::string(page_text[line - 1][statistics]) : "") + row[1];
      // A kind missing from the rules page yields an empty string here and so fails the
      // comparison.
      EXPECT_EQ(row[4], points_of[row[2].empty() ? kind_of(name) : row[2]]) << name;
    }
  }
}

TEST_F(ChartPages, EachGroupGetsOneToFourLinesOfComment) {
  std::map<int, Match> captions = matching_lines(statistics, ".*MONTHLY OVERVIEW FOR (.+?)  .*");
  EXPECT_EQ(captions.size(), chart_rows(monthly_chart).size());
  for (const auto& [caption, match] : captions) {
    int lines = 0;
    // Comment text is sought from two lines below the caption down to the next bar or the end of
    // the page; blank lines between are not counted.
    for (int line = caption + 2; page_decor[line][statistics] == "0"; line++) {
      lines += !page_text[line][statistics].empty();
    }
    EXPECT_TRUE(lines >= 1 && lines <= 4) << match[1] << ": " << lines << " lines";
  }
}
