// make_pages.cpp -- checks the page sources and writes the records of all their lines (assets/pages.h).
#include <filesystem>
#include <map>

#include "tools/pages/page_source.h"

// Turns the page sources named on the command line into one text file of records, six text lines
// for each page line: slot, number from 0, text, colours, fonts, decoration. The end marker joins
// as a last record, on a copy of the page. Included files are gathered on the way into a makefile
// rule for OUT.d.
static std::string page_records(Page page) {
  page.lines.push_back({std::string(end_marker)});
  std::string records;
  int number = 0;
  for (const PageLine& line : page.lines) {
    records += std::to_string(page.slot) + '\n' + std::to_string(number++) + '\n' + line.text + '\n' + line.colours +
               '\n' + line.fonts + '\n' + line.decoration + '\n';
  }
  return records;
}

// A path as a makefile's rule names it.
static std::string rule_path(const std::string& path) {
  std::string escaped;
  for (char c : std::filesystem::absolute(path).string()) {
    // Make reads $$ as one dollar sign, and a backslash keeps a blank or # inside the name.
    escaped += c == '$' ? "$" : c == ' ' || c == '#' ? "\\" : "";
    escaped += c;
  }
  return escaped;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    tool_usage("make_pages OUT PAGE.txt... (also writes OUT.d, which tells the build the included files)");
  }
  std::string out = argv[1];
  std::string records;
  std::string rule = rule_path(out) + ":";
  std::map<int, std::string> source_of_slot;
  for (int a = 2; a < argc; a++) {
    Page page = read_page_source(argv[a]);
    auto [source, is_new] = source_of_slot.emplace(page.slot, argv[a]);
    // emplace leaves an existing entry alone, so source->second still names the earlier page.
    if (!is_new) {
      tool_fail(page.slot_at, "slot " + std::to_string(page.slot) + " is already written by " + source->second);
    }
    records += page_records(page);
    for (const std::string& file : page.included_files) {
      rule += " " + rule_path(file);
    }
  }
  tool_write_file(out + ".d", rule + "\n");
  tool_write_file(out, records);
}
