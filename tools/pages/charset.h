// charset.h -- the page sources' characters and codes: CP437 from UTF-8, named
// characters, and the character set and codes the pages may use.
#pragma once

// Unicode code points of CP437 codes 128 to 255, so that a page can be typed in UTF-8.
static const unsigned tool_cp437_upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

struct NamedChar {
  const char* name;
  int code;
};

// Short names for the characters a page uses most that are awkward to type.
static const NamedChar tool_named_chars[] = {{"block", 219},  {"lower", 220}, {"left", 221},   {"right", 222},
                                             {"upper", 223},  {"light", 176}, {"medium", 177}, {"dark", 178},
                                             {"square", 254}, {"at", '@'},    {"sp", ' '}};

// The character set: printable ASCII, the shades, the blocks, the small square, the
// box-drawing characters its pages use, and control code 4 (a logo's invisible cells).
static bool tool_char_allowed(int code) {
  if (code >= 32 && code <= 126) {
    return true;
  }
  static const int extra[] = {4,   176, 177, 178, 179, 183, 186, 187, 188, 191, 192, 196,
                              200, 201, 205, 217, 218, 219, 220, 221, 222, 223, 254};
  for (int allowed : extra) {
    if (code == allowed) {
      return true;
    }
  }
  return false;
}

// Colour codes the shade table gives colours for: 1 to 9 and A to U.
static bool tool_colour_allowed(char c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'U'); }

static bool tool_font_allowed(char c) { return c == '1' || c == '2'; }

// Decoration styles the issue uses: 0 plain, 1 to 5 and 7 fixed bars, 8 the rainbow.
static bool tool_decor_allowed(char c) { return (c >= '0' && c <= '5') || c == '7' || c == '8'; }

static int tool_cp437_from_unicode(unsigned cp) {
  if (cp < 128) {
    return static_cast<int>(cp);
  }
  for (int i = 0; i < 128; i++) {
    if (tool_cp437_upper[i] == cp) {
      return 128 + i;
    }
  }
  return -1;
}
