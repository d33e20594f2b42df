// ledger.cpp -- reads and checks the tables of content/charts.
#include "tools/charts/ledger.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "tools/common/tool_io.h"

namespace chrono = std::chrono;

// Reads four tables with '|' between the fields and builds the Ledger from them, ending the tool
// at the first fault. read_table makes a Row of each line, keeping its place for messages, and the
// readers for single fields check the text before converting it. The order of reading matters: the
// scoring and group tables supply the names that later rows may use, and the last month of the
// history decides which month the releases must belong to. That new month is summed from the
// releases and put at the end.
struct Row {
  SourcePlace at;
  std::vector<std::string> fields;
};

// The names that the rows of the history and of the releases may use.
struct Vocabulary {
  std::map<std::string, int> tenths_of_kind;
  std::set<std::string> reasons;
  std::set<std::string> groups;
};

// The rows of a table, each with `required` fields and then `optional` ones, empty where left out.
static std::vector<Row> read_table(const std::string& path, const std::string& columns, size_t required,
                                   size_t optional = 0) {
  std::vector<Row> rows;
  for (const SourceLine& line : tool_read_lines(path)) {
    if (tool_trim(line.text).empty() || line.text.starts_with('#')) {
      continue;
    }
    Row row = {line.at, {}};
    std::istringstream in(line.text);
    // getline yields no field after a closing '|', so "a|b|" counts as two fields.
    for (std::string field; std::getline(in, field, '|');) {
      row.fields.push_back(tool_trim(field));
    }
    if (row.fields.size() < required || row.fields.size() > required + optional) {
      tool_fail(row.at, "a row here is: " + columns);
    }
    // Optional fields that were left out become empty strings, so callers may index them without a
    // check.
    row.fields.resize(required + optional);
    rows.push_back(row);
  }
  // Callers rely on at least one row: read_ledger takes the last month of the history without
  // asking whether there is one.
  if (rows.empty()) {
    tool_fail({path}, "the table has no rows");
  }
  return rows;
}

// The whole field has to match. The result points into the row's own text, so it must not outlive
// the row.
static std::smatch match_field(const Row& row, size_t field, const std::regex& form, const std::string& expected) {
  std::smatch parts;
  if (!std::regex_match(row.fields[field], parts, form)) {
    tool_fail(row.at, "'" + row.fields[field] + "' is not " + expected);
  }
  return parts;
}

static int tenths_field(const Row& row, size_t field) {
  static const std::regex form(R"((\d{1,4})\.(\d))");
  std::smatch parts = match_field(row, field, form, "a number of points with one decimal");
  // "12.5" becomes 12 * 10 + 5 = 125 tenths, with no floating point involved.
  return std::stoi(parts[1]) * 10 + std::stoi(parts[2]);
}

static int count_field(const Row& row, size_t field) {
  // At most four digits and no sign, so stoi can neither overflow nor return a negative count.
  static const std::regex form(R"(\d{1,4})");
  return std::stoi(match_field(row, field, form, "a number of releases")[0]);
}

static chrono::year_month month_field(const Row& row, size_t field) {
  static const std::regex form(R"((\d{4})-(0[1-9]|1[0-2]))");
  std::smatch parts = match_field(row, field, form, "a month written as YYYY-MM");
  return chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]);
}

static chrono::year_month_day date_field(const Row& row, size_t field, chrono::year_month month) {
  static const std::regex form(R"((\d{4})-(\d\d)-(\d\d))");
  std::smatch parts = match_field(row, field, form, "a date written as YYYY-MM-DD");
  chrono::year_month_day date = chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3]);
  // The pattern lets any two digits through; ok() is what turns down a day such as 2023-02-30.
  if (!date.ok() || date.year() / date.month() != month) {
    tool_fail(row.at, row.fields[field] + " is not a day of the month that follows the history");
  }
  return date;
}

// Works for sets and for maps by key. The reference returned is to the row's own field, so it
// lasts only as long as the row.
static const std::string& known_field(const Row& row, size_t field, const auto& known, const std::string& what) {
  if (!known.contains(row.fields[field])) {
    tool_fail(row.at, "unknown " + what + " '" + row.fields[field] + "'");
  }
  return row.fields[field];
}

// Adds a key to those seen so far; a second row with it is a fault.
static void add_once(std::set<std::string>& seen, const Row& row, const std::string& key) {
  if (!seen.insert(key).second) {
    tool_fail(row.at, key + " is listed twice");
  }
}

static Vocabulary read_vocabulary(const LedgerFiles& files) {
  static const std::regex term("[A-Z ]{1,20}");
  static const std::regex group("[A-Za-z0-9 ]{1," + std::to_string(longest_group_name) + "}");
  Vocabulary vocabulary;
  std::set<std::string> terms;
  for (const Row& row : read_table(files.scoring, "kind | points, or reason | rejected", 2)) {
    // Kinds and reasons share one set of seen terms, so a term cannot be both.
    add_once(terms, row, match_field(row, 0, term, "a short term in capitals")[0]);
    if (row.fields[1] == "rejected") {
      vocabulary.reasons.insert(row.fields[0]);
    } else {
      vocabulary.tenths_of_kind[row.fields[0]] = tenths_field(row, 1);
    }
  }
  for (const Row& row : read_table(files.groups, "group", 1)) {
    add_once(vocabulary.groups, row, match_field(row, 0, group, "a short name of letters, digits and blanks")[0]);
  }
  return vocabulary;
}

static std::vector<Month> read_history(const std::string& path, const Vocabulary& vocabulary) {
  std::vector<Month> months;
  std::set<std::string> seen;
  for (const Row& row : read_table(path, "month | group | points | releases", 4)) {
    chrono::year_month date = month_field(row, 0);
    // The first row may name any month. After that a row either stays in the current month or
    // opens the next one: after 2023-12, 2024-01 is accepted and 2024-02 is out of turn.
    if (months.empty() || date == months.back().date + chrono::months(1)) {
      months.push_back({date, {}});
    } else if (date != months.back().date) {
      tool_fail(row.at, row.fields[0] + " is out of turn: months run oldest first and without gaps");
    }
    const std::string& group = known_field(row, 1, vocabulary.groups, "group");
    // The key joins group and month, so a group may return in another month but not twice in the
    // same one.
    add_once(seen, row, group + " in " + row.fields[0]);
    months.back().scores[group] = {tenths_field(row, 2), count_field(row, 3)};
  }
  return months;
}

static Release read_release(const Row& row, chrono::year_month month, const Vocabulary& vocabulary) {
  static const std::regex name("[A-Za-z0-9.]{1," + std::to_string(longest_release_name) + "}");
  Release release;
  release.date = date_field(row, 0, month);
  release.group = known_field(row, 1, vocabulary.groups, "group");
  // known_field has ended the tool if the kind is missing, so at() always finds it.
  release.tenths = vocabulary.tenths_of_kind.at(known_field(row, 2, vocabulary.tenths_of_kind, "kind"));
  release.name = match_field(row, 3, name, "a release name of fitting length, with dots for blanks")[0];
  if (!row.fields[4].empty()) {
    release.rejection = known_field(row, 4, vocabulary.reasons, "reason for rejection");
    // The kind of a rejected release is still checked above; only its points are dropped.
    release.tenths = 0;
  }
  return release;
}

Ledger read_ledger(const LedgerFiles& files) {
  Vocabulary vocabulary = read_vocabulary(files);
  Ledger ledger = {read_history(files.history, vocabulary), {}};
  Month month = {ledger.months.back().date + chrono::months(1), {}};
  std::set<std::string> seen;
  for (const Row& row : read_table(files.releases, "date | group | kind | name [| reason for rejection]", 4, 1)) {
    Release release = read_release(row, month.date, vocabulary);
    // Looking up the group creates a zero score, so a group with nothing but rejected releases
    // still appears in the month.
    Score& score = month.scores[release.group];
    if (release.rejection.empty()) {
      // Only accepted names are compared, so a rejected release may carry the name of an accepted
      // one.
      add_once(seen, row, release.name);
      score.tenths += release.tenths;
      score.releases++;
    }
    ledger.releases.push_back(release);
  }
  ledger.months.push_back(month);
  // Releases of the same day keep the order of the table.
  std::ranges::stable_sort(ledger.releases, {}, &Release::date);
  return ledger;
}
