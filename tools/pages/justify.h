// justify.h -- sets a paragraph in lines of equal width.
#pragma once
#include "tools/pages/markup.h"

// The paragraph's lines: each but the last exactly `width` cells wide, with gaps of one or two
// blanks. A paragraph that cannot be set so ends the tool.
std::vector<Cells> justify_paragraph(const std::vector<SourceLine>& paragraph, Pen base, int width);
