// page_source.h -- reads a page source (content/pages/FORMAT.md) into the lines of its page.
#pragma once
#include <set>

#include "tools/common/tool_io.h"

constexpr int page_columns = 80;
constexpr std::string_view end_marker = "<END>";

struct PageLine {
  std::string text;
  std::string colours = std::string(page_columns, '1');
  std::string fonts = std::string(page_columns, '1');
  char decoration = '0';
};

struct Page {
  int slot = 0;
  SourcePlace slot_at;
  std::vector<PageLine> lines; // without the end marker
  std::set<std::string> included_files;
};

// A faulty source ends the tool.
Page read_page_source(const std::string& path);
