// form.cpp -- $fields$ and @for passages.
#include "tools/charts/form.h"

#include <algorithm>
#include <regex>
#include <span>

#include "tools/common/tool_io.h"

// Expands a page source line by line: $name$ and $name:width$ become values, and the lines between
// @for and @endfor are repeated once for every entry of the named list. fill_form finds the
// passages and hands them to repeat_passage, while both use fill_line for the single lines. An
// unknown field or list, or a missing @endfor, ends the tool at the line concerned.
static std::string fill_line(const SourceLine& line, const Fields& fields) {
  static const std::regex field_form(R"(\$(\w+)(?::(\d\d?))?\$)");
  std::string filled;
  std::string rest = line.text;
  // The search goes on behind the field just replaced, so a $...$ inside a value is left as it is.
  for (std::smatch field; std::regex_search(rest, field, field_form); rest = field.suffix()) {
    if (!fields.contains(field[1])) {
      tool_fail(line.at, "unknown field " + field.str());
    }
    std::string value = fields.at(field[1]);
    size_t width = field[2].matched ? std::stoul(field[2]) : 0;
    // Pads on the right and never cuts: with width 6, "ab" gets four blanks and an eight-letter
    // value stays whole.
    value.resize(std::max(width, value.size()), ' ');
    filled += field.prefix().str() + value;
  }
  return filled + rest + "\n";
}

static std::string repeat_passage(std::span<const SourceLine> passage, const std::vector<Fields>& list,
                                  const Fields& common) {
  std::string filled;
  for (Fields fields : list) {
    // insert leaves existing keys alone, so an entry's own field wins over a common one of the
    // same name.
    fields.insert(common.begin(), common.end());
    for (const SourceLine& line : passage) {
      filled += fill_line(line, fields);
    }
  }
  return filled;
}

std::string fill_form(const std::string& path, const Fields& common, const Lists& lists) {
  std::vector<SourceLine> lines = tool_read_lines(path);
  std::string filled;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (!line->text.starts_with("@for ")) {
      filled += fill_line(*line, common);
      continue;
    }
    std::string list = tool_trim(line->text.substr(line->text.find(' ')));
    if (!lists.contains(list)) {
      tool_fail(line->at, "unknown list '" + list + "'");
    }
    // The first @endfor closes the passage, so passages cannot be nested.
    auto end = std::find_if(line, lines.end(), [](const SourceLine& l) { return tool_trim(l.text) == "@endfor"; });
    if (end == lines.end()) {
      tool_fail(line->at, "the passage has no @endfor");
    }
    filled += repeat_passage({line + 1, end}, lists.at(list), common);
    line = end;
  }
  return filled;
}
