// markup.h -- turns the text of a source line, with its markup, into character cells.
#pragma once
#include <vector>

#include "tools/common/tool_io.h"

// The colour code and font code that characters are written with.
struct Pen {
  char colour = '1';
  char font = '1';
};

struct Cell {
  char character; // CP437
  Pen pen;
  bool is_gap = false; // a blank typed as such: a line may be trimmed, broken or widened here
};

using Cells = std::vector<Cell>;

bool is_colour_code(std::string_view code);
bool is_font_code(std::string_view code);

// The cells of a text without its trailing gaps. Markup changes `pen`; {/} sets it back to `base`.
Cells markup_cells(const SourceLine& line, Pen base, Pen& pen);
