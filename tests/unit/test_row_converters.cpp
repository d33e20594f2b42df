// test_row_converters.cpp -- the eight row converters against the pixel formats, and the choice of one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <bit>
#include <cstring>
#include <random>
#include <vector>

#include "window/row_converters.h"

namespace {

struct FormatCase {
  const char* name;
  RowConverter converter;
  int bits;
  uint32_t red_mask, green_mask, blue_mask;
  int bytes_per_pixel;
  int keeps_top_byte;  // the 32-bit copy passes bits 24-31 on
  uint32_t sdl_format; // the same layout in SDL's names, for the cross-check
};

const FormatCase formats[] = {
    {"copy", convert_row_copy, 32, 0xFF0000, 0xFF00, 0xFF, 4, 1, SDL_PIXELFORMAT_XRGB8888},
    {"swap32", convert_row_swap32, 32, 0xFF, 0xFF00, 0xFF0000, 4, 0, SDL_PIXELFORMAT_XBGR8888},
    {"24", convert_row_24, 24, 0xFF0000, 0xFF00, 0xFF, 3, 0, SDL_PIXELFORMAT_BGR24},
    {"swap24", convert_row_swap24, 24, 0xFF, 0xFF00, 0xFF0000, 3, 0, SDL_PIXELFORMAT_RGB24},
    {"565", convert_row_565, 16, 0xF800, 0x7E0, 0x1F, 2, 0, SDL_PIXELFORMAT_RGB565},
    {"swap565", convert_row_swap565, 16, 0x1F, 0x7E0, 0xF800, 2, 0, SDL_PIXELFORMAT_BGR565},
    {"555", convert_row_555, 16, 0x7C00, 0x3E0, 0x1F, 2, 0, SDL_PIXELFORMAT_RGB555},
    {"swap555", convert_row_swap555, 16, 0x1F, 0x3E0, 0x7C00, 2, 0, SDL_PIXELFORMAT_BGR555},
};

// One 8-bit channel cut down to the field of `mask`: its top bits, placed at the field.
uint32_t reference_channel(uint32_t channel, uint32_t mask) {
  const int width = std::popcount(mask);
  const int shift = std::countr_zero(mask);
  return (channel >> (8 - width)) << shift;
}

// The display word of one source word, worked out from the format's masks alone.
uint32_t reference_word(const FormatCase& format, uint32_t v) {
  if (format.keeps_top_byte) {
    return v;
  }
  return reference_channel((v >> 16) & 0xFF, format.red_mask) | reference_channel((v >> 8) & 0xFF, format.green_mask) |
         reference_channel(v & 0xFF, format.blue_mask);
}

// The word as the display holds it: low byte first, bytes_per_pixel of them.
std::vector<uint8_t> reference_row(const FormatCase& format, const std::vector<uint32_t>& source) {
  std::vector<uint8_t> row;
  for (uint32_t v : source) {
    const uint32_t word = reference_word(format, v);
    for (int b = 0; b < format.bytes_per_pixel; b++) {
      row.push_back(static_cast<uint8_t>(word >> (8 * b)));
    }
  }
  return row;
}

constexpr int guard_bytes = 32;
constexpr uint8_t guard_value = 0xA5;

// Runs a converter into a buffer with guard areas of `guard_value` on both sides of the row and
// returns the whole buffer; the row starts `offset` bytes after the front guard.
std::vector<uint8_t> convert_guarded(const FormatCase& format, const uint32_t* source, int pixels, int offset) {
  const size_t row_bytes = static_cast<size_t>(pixels) * format.bytes_per_pixel;
  std::vector<uint8_t> buffer(guard_bytes + offset + row_bytes + guard_bytes, guard_value);
  format.converter(source, buffer.data() + guard_bytes + offset, pixels);
  return buffer;
}

void expect_guards_kept(const std::vector<uint8_t>& buffer, int offset, size_t row_bytes, const char* what) {
  for (size_t i = 0; i < guard_bytes + static_cast<size_t>(offset); i++) {
    ASSERT_EQ(buffer[i], guard_value) << what << ": byte written " << (guard_bytes + offset - i) << " before the row";
  }
  for (size_t i = guard_bytes + offset + row_bytes; i < buffer.size(); i++) {
    ASSERT_EQ(buffer[i], guard_value) << what << ": byte written " << (i - guard_bytes - offset - row_bytes)
                                      << " after the row";
  }
}

// Words with known display words in every format.
struct KnownWord {
  uint32_t source;
  uint32_t copy, swap32, bgr24, rgb24, w565, w565_swap, w555, w555_swap;
};

const KnownWord known_words[] = {
    // R 255, G 128, B 64.
    {0x00FF8040, 0x00FF8040, 0x004080FF, 0xFF8040, 0x4080FF, 0xFC08, 0x441F, 0x7E08, 0x221F},
    // Everything set: the copy keeps the top byte, every other format sets its channel fields only.
    {0xFFFFFFFF, 0xFFFFFFFF, 0x00FFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFF, 0xFFFF, 0x7FFF, 0x7FFF},
    // Exactly the top bits of each field set: all ones after the cut.
    {0x00F8FCF8, 0x00F8FCF8, 0x00F8FCF8, 0xF8FCF8, 0xF8FCF8, 0xFFFF, 0xFFFF, 0x7FFF, 0x7FFF},
    {0x00F8F8F8, 0x00F8F8F8, 0x00F8F8F8, 0xF8F8F8, 0xF8F8F8, 0xFFDF, 0xFFDF, 0x7FFF, 0x7FFF},
    // One below the cut in every field: nothing survives the truncation (no rounding up).
    {0x00070307, 0x00070307, 0x00070307, 0x070307, 0x070307, 0x0000, 0x0000, 0x0000, 0x0000},
    // Green 7 is still 1 in the six-bit field of the 565 formats, 0 in the five-bit one of 555.
    {0x00070707, 0x00070707, 0x00070707, 0x070707, 0x070707, 0x0020, 0x0020, 0x0000, 0x0000},
    // The top byte alone.
    {0xAB000000, 0xAB000000, 0x00000000, 0x000000, 0x000000, 0x0000, 0x0000, 0x0000, 0x0000},
    // Each channel alone, with a top byte that must not leak into any field.
    {0x5AFF0000, 0x5AFF0000, 0x000000FF, 0xFF0000, 0x0000FF, 0xF800, 0x001F, 0x7C00, 0x001F},
    {0x5A00FF00, 0x5A00FF00, 0x0000FF00, 0x00FF00, 0x00FF00, 0x07E0, 0x07E0, 0x03E0, 0x03E0},
    {0x5A0000FF, 0x5A0000FF, 0x00FF0000, 0x0000FF, 0xFF0000, 0x001F, 0xF800, 0x001F, 0x7C00},
};

uint32_t known_display_word(const KnownWord& known, int format_index) {
  const uint32_t words[] = {known.copy, known.swap32,    known.bgr24, known.rgb24,
                            known.w565, known.w565_swap, known.w555,  known.w555_swap};
  return words[format_index];
}

std::vector<uint32_t> random_words(std::mt19937& rng, size_t count) {
  std::vector<uint32_t> words(count);
  for (uint32_t& word : words) {
    word = static_cast<uint32_t>(rng());
  }
  return words;
}

} // namespace

// Rows of one known word, long enough to pass through the block steps and the remainder.
TEST(RowConverters, KnownWordsGiveTheFormatTablesWords) {
  for (const KnownWord& known : known_words) {
    for (int f = 0; f < 8; f++) {
      const FormatCase& format = formats[f];
      const uint32_t expected_word = known_display_word(known, f);
      for (int pixels = 1; pixels <= 19; pixels++) {
        const std::vector<uint32_t> source(pixels, known.source);
        const std::vector<uint8_t> buffer = convert_guarded(format, source.data(), pixels, 0);
        for (int p = 0; p < pixels; p++) {
          uint32_t got = 0;
          for (int b = 0; b < format.bytes_per_pixel; b++) {
            got |= static_cast<uint32_t>(buffer[guard_bytes + p * format.bytes_per_pixel + b]) << (8 * b);
          }
          ASSERT_EQ(got, expected_word) << format.name << " source " << std::hex << known.source << std::dec
                                        << " row of " << pixels << " pixel " << p;
        }
      }
    }
  }
}

// Every length from empty to past two rounds of the widest unrolled loop with every leftover step and
// remainder (the copy's is 32 pixels), plus the frame's own width and its neighbours, at every
// misalignment of the destination and of the source: each pixel from its own source word, nothing
// outside the row touched.
TEST(RowConverters, RandomRowsMatchTheFormatTableWithoutTouchingNeighbours) {
  std::vector<int> lengths;
  for (int pixels = 0; pixels <= 100; pixels++) {
    lengths.push_back(pixels);
  }
  lengths.insert(lengths.end(), {799, 800, 801});
  std::mt19937 rng(20240601);
  for (const FormatCase& format : formats) {
    for (int pixels : lengths) {
      for (int source_offset = 0; source_offset < 4; source_offset++) {
        for (int offset = 0; offset < 4; offset++) {
          const std::vector<uint32_t> words = random_words(rng, source_offset + pixels);
          const std::vector<uint32_t> row(words.begin() + source_offset, words.end());
          const std::vector<uint8_t> buffer = convert_guarded(format, words.data() + source_offset, pixels, offset);
          const std::vector<uint8_t> expected = reference_row(format, row);
          const std::vector<uint8_t> got(buffer.begin() + guard_bytes + offset,
                                         buffer.begin() + guard_bytes + offset + expected.size());
          ASSERT_EQ(got, expected) << format.name << " row of " << pixels << " source offset " << source_offset
                                   << " destination offset " << offset;
          expect_guards_kept(buffer, offset, expected.size(), format.name);
        }
      }
    }
  }
}

// An empty row neither reads its source nor writes its destination.
TEST(RowConverters, EmptyRowReadsAndWritesNothing) {
  for (const FormatCase& format : formats) {
    const std::vector<uint8_t> buffer = convert_guarded(format, nullptr, 0, 0);
    expect_guards_kept(buffer, 0, 0, format.name);
  }
}

// Two rows that differ only in their top bytes: only the 32-bit copy shows the difference, and it
// shows it in each pixel's fourth byte.
TEST(RowConverters, OnlyTheCopyPassesTheTopByteOn) {
  std::mt19937 rng(7);
  const std::vector<uint32_t> plain = [&] {
    std::vector<uint32_t> words = random_words(rng, 37);
    for (uint32_t& word : words) {
      word &= 0x00FFFFFF;
    }
    return words;
  }();
  std::vector<uint32_t> topped = plain;
  for (uint32_t& word : topped) {
    word |= static_cast<uint32_t>(rng() | 1) << 24;
  }
  for (const FormatCase& format : formats) {
    const std::vector<uint8_t> a = convert_guarded(format, plain.data(), 37, 0);
    const std::vector<uint8_t> b = convert_guarded(format, topped.data(), 37, 0);
    if (!format.keeps_top_byte) {
      EXPECT_EQ(a, b) << format.name;
      continue;
    }
    for (int p = 0; p < 37; p++) {
      for (int byte = 0; byte < 3; byte++) {
        EXPECT_EQ(a[guard_bytes + 4 * p + byte], b[guard_bytes + 4 * p + byte]) << "pixel " << p;
      }
      EXPECT_EQ(a[guard_bytes + 4 * p + 3], 0) << "pixel " << p;
      EXPECT_EQ(b[guard_bytes + 4 * p + 3], topped[p] >> 24) << "pixel " << p;
    }
  }
}

// The same conversion done by SDL, a separate implementation of the same layouts: the channel fields
// of every pixel agree (SDL's own choice for unused bits is not compared).
TEST(RowConverters, AgreeWithSdlOnAFrame) {
  constexpr int width = 45;
  constexpr int height = 7;
  std::mt19937 rng(99);
  const std::vector<uint32_t> frame = random_words(rng, width * height);
  for (const FormatCase& format : formats) {
    // Padding after each row; even, since SDL steps 16-bit rows by whole words.
    const int pitch = width * format.bytes_per_pixel + 6;
    std::vector<uint8_t> ours(static_cast<size_t>(pitch) * height, 0);
    std::vector<uint8_t> sdl(static_cast<size_t>(pitch) * height, 0);
    for (int y = 0; y < height; y++) {
      format.converter(frame.data() + y * width, ours.data() + y * pitch, width);
    }
    ASSERT_EQ(SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, frame.data(), width * 4, format.sdl_format,
                                sdl.data(), pitch),
              0)
        << format.name << ": " << SDL_GetError();
    const uint32_t fields = format.red_mask | format.green_mask | format.blue_mask;
    for (int y = 0; y < height; y++) {
      for (int x = 0; x < width; x++) {
        uint32_t a = 0;
        uint32_t b = 0;
        for (int byte = 0; byte < format.bytes_per_pixel; byte++) {
          a |= static_cast<uint32_t>(ours[y * pitch + x * format.bytes_per_pixel + byte]) << (8 * byte);
          b |= static_cast<uint32_t>(sdl[y * pitch + x * format.bytes_per_pixel + byte]) << (8 * byte);
        }
        ASSERT_EQ(a & fields, b & fields) << format.name << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(ScreenPickConverter, EachRowOfTheTableGetsItsConverter) {
  for (const FormatCase& format : formats) {
    EXPECT_EQ(screen_pick_converter(format.bits, format.red_mask, format.green_mask, format.blue_mask),
              format.converter)
        << format.name;
  }
}

TEST(ScreenPickConverter, OtherFormatsGetNone) {
  struct Refused {
    const char* what;
    int bits;
    uint32_t red, green, blue;
  };
  const Refused refused[] = {
      {"4 bits per channel", 16, 0xF00, 0xF0, 0xF},
      {"32-bit RGBX", 32, 0xFF000000, 0xFF0000, 0xFF00},
      {"32-bit BGRX", 32, 0xFF00, 0xFF0000, 0xFF000000},
      {"24-bit with green and red exchanged", 24, 0xFF00, 0xFF0000, 0xFF},
      {"palette", 8, 0, 0, 0},
      {"8-bit 332", 8, 0xE0, 0x1C, 0x3},
      {"red mask a superset", 32, 0xFFFF0000, 0xFF00, 0xFF},
      {"blue mask a superset", 16, 0xF800, 0x7E0, 0x3F},
      {"red mask a subset", 16, 0xF000, 0x7E0, 0x1F},
      {"565 red and blue with 555 green", 16, 0xF800, 0x3E0, 0x1F},
      {"555 red and blue with 565 green", 16, 0x7C00, 0x7E0, 0x1F},
      {"32-bit masks at 24 bits swapped wrongly", 24, 0xFF, 0xFF0000, 0xFF00},
      {"32-bit masks at 16 bits", 16, 0xFF0000, 0xFF00, 0xFF},
      {"565 masks at 32 bits", 32, 0xF800, 0x7E0, 0x1F},
      {"555 counted as 15 bits", 15, 0x7C00, 0x3E0, 0x1F},
      {"nothing", 0, 0, 0, 0},
  };
  for (const Refused& format : refused) {
    EXPECT_EQ(screen_pick_converter(format.bits, format.red, format.green, format.blue), nullptr) << format.what;
  }
}
