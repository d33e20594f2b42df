// rows.cpp -- the columns and colours of the rows.
#include "tools/charts/rows.h"

#include <algorithm>
#include <cctype>

// Lays out chart rows, release rows and the total as text with colour marks in braces. The marks
// take no room in a column, so padding is worked out from the plain text and the marks are added
// around it. Chart rows have fixed column widths, while release rows and the total measure the
// text so far and push the points to a common right edge.
constexpr size_t rank_width = 7;
constexpr size_t group_width = 24; // with the periods after it
constexpr size_t points_width = 8;
constexpr size_t releases_width = 11;
constexpr size_t places_width = 3;
// Leaves at least one period after the longest name and keeps the subtraction in chart_row from
// wrapping below zero.
static_assert(longest_group_name < group_width);

constexpr size_t name_indent = 9; // of a release list: " MM-DD - "
constexpr size_t list_width = 79; // its points end in this column
constexpr size_t name_width = 64; // what fits between the two with a blank before ": 8.0"

// In the order of Movement.
constexpr const char* movement_words[] = {"{7}UP", "{4}DOWN", "{P}SAME", "{D}NEW", "{M}BACK"};

static std::string right_aligned(const std::string& text, size_t width, char fill = ' ') {
  // Text wider than the column is returned whole; min keeps the unsigned difference from wrapping.
  return std::string(width - std::min(width, text.size()), fill) + text;
}

static std::string points_text(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::string chart_row(const Standing& standing) {
  const std::string leader = " {3}......{1}";
  std::string row = "{1}" + right_aligned(std::to_string(standing.rank), rank_width) + "{M}.{1} ";
  row += standing.group + "{3}" + std::string(group_width - standing.group.size(), '.') + "{1}";
  row += right_aligned(points_text(standing.score.tenths), points_width) + leader;
  row += right_aligned(std::to_string(standing.score.releases), releases_width) + leader;
  // Only a move up or down has places; the other movements show "-".
  row += right_aligned(standing.places > 0 ? std::to_string(standing.places) : "-", places_width);
  return row + " " + movement_words[static_cast<int>(standing.movement)];
}

static std::string full_name(const Release& release) {
  std::string name = release.name + "-";
  for (unsigned char c : release.group) {
    if (c != ' ') {
      name += static_cast<char>(std::toupper(c));
    }
  }
  return name;
}

static std::string two_digits(unsigned number) { return right_aligned(std::to_string(number), 2, '0'); }

// The end of a list's row, after a text of `used` characters.
static std::string points_column(size_t used, const std::string& sign, int tenths) {
  // After 20 characters the padding width is 79 - (9 + 20) = 50, so the points end in column 79.
  return right_aligned(sign + " " + points_text(tenths), list_width - std::min(list_width, name_indent + used));
}

std::string release_row(const Release& release) {
  std::string row = " " + two_digits(unsigned(release.date.month())) + "-" + two_digits(unsigned(release.date.day()));
  row += " - ";
  std::string name = full_name(release);
  std::string remark = release.rejection.empty() ? "" : " *" + release.rejection + "*";
  if (name.size() + remark.size() > name_width) {
    // Breaks after the last dot among the first 64 characters, or at 64 if there is none. A dot at
    // index 60 leaves 61 characters on the first line.
    size_t dot = name.rfind('.', name_width - 1);
    size_t cut = dot == std::string::npos ? std::min(name.size(), name_width) : dot + 1;
    row += name.substr(0, cut) + "\n" + std::string(name_indent, ' ');
    name.erase(0, cut);
  }
  row += name + (remark.empty() ? "" : "{4}" + remark + "{/}");
  // After a break, name holds only the part on the second line, so the points are placed by that
  // line's length. The colour marks are left out of the count.
  return row + points_column(name.size() + remark.size(), ":", release.tenths);
}

std::string total_row(const Score& score, int rejected) {
  std::string text = std::to_string(score.releases) + (score.releases == 1 ? " release" : " releases");
  if (rejected > 0) {
    text += ", and " + std::to_string(rejected) + " rejected";
  }
  return " TOTAL - " + text + points_column(text.size(), "=", score.tenths);
}
