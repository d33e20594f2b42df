// read_text.cpp -- reads the text area of a screenshot (800 by 600 RGB bytes on the standard input)
// by the shapes of the font, without the program's drawing code. Prints "row:text" for each line found.
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "assets/text_font.h"

static unsigned char shot[600][800][3];

// The 9 by 12 cell at (x, y) as a string of ink and blanks.
static std::string shape(int x, int y, auto is_ink) {
  std::string cell;
  for (int i = 0; i < 9 * 12; i++) {
    cell += is_ink(x + i % 9, y + i / 9) ? '#' : ' ';
  }
  return cell;
}

int main() {
  if (std::fread(shot, sizeof shot, 1, stdin) != 1) {
    return 1;
  }
  auto font_ink = [](int x, int y) { return text_font_bitmap[y * text_font_w + x] != 0; };
  auto shot_ink = [](int x, int y) { return shot[y][x][0] + shot[y][x][1] + shot[y][x][2] > 12; };
  std::map<std::string, char> glyphs;
  for (char c = ' '; c <= '~'; c++) {
    glyphs[shape(9 * (c - ' ') + 1, 0, font_ink)] = c;
    glyphs[shape(9 * (c - ' ') + 1, 14, font_ink)] = c;
  }
  for (int y = 193; y + 12 <= 570; y++) {
    std::string line;
    int letters = 0;
    for (int x = 32; x <= 743; x += 9) {
      auto glyph = glyphs.find(shape(x, y, shot_ink));
      char c = glyph != glyphs.end() ? glyph->second : '?';
      letters += std::isalnum(c) != 0;
      if (c != ' ' || !line.ends_with(' ')) { // justified lines have wider gaps
        line += c;
      }
    }
    if (letters >= 3) {
      std::printf("%d:%s\n", y, line.c_str());
    }
  }
}
