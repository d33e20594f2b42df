// row_converters.cpp -- the eight row converters and the choice of one for the display's pixel format.
#include "window/row_converters.h"

#include "window/row_kernels.h"

namespace {

// True when the display's format has exactly these bits and masks.
bool format_is(int bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask, int row_bits, uint32_t row_red,
               uint32_t row_green, uint32_t row_blue) {
  return bits == row_bits && red_mask == row_red && green_mask == row_green && blue_mask == row_blue;
}

} // namespace

void convert_row_copy(const uint32_t* source, uint8_t* destination, int pixels) {
  copy_bytes_mmx(destination, reinterpret_cast<const uint8_t*>(source), pixels * 4);
}

void convert_row_swap32(const uint32_t* source, uint8_t* destination, int pixels) {
  swap32_mmx(destination, source, pixels);
}

void convert_row_24(const uint32_t* source, uint8_t* destination, int pixels) {
  pack24_mmx(destination, source, pixels);
}

void convert_row_swap24(const uint32_t* source, uint8_t* destination, int pixels) {
  pack24_swap_mmx(destination, source, pixels);
}

void convert_row_565(const uint32_t* source, uint8_t* destination, int pixels) {
  pack565_mmx(destination, source, pixels);
}

void convert_row_swap565(const uint32_t* source, uint8_t* destination, int pixels) {
  pack565_swap_mmx(destination, source, pixels);
}

void convert_row_555(const uint32_t* source, uint8_t* destination, int pixels) {
  pack555_mmx(destination, source, pixels);
}

void convert_row_swap555(const uint32_t* source, uint8_t* destination, int pixels) {
  pack555_swap_mmx(destination, source, pixels);
}

RowConverter screen_pick_converter(int bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
  if (format_is(bits, red_mask, green_mask, blue_mask, 32, 0xFF0000, 0xFF00, 0xFF)) {
    return convert_row_copy;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 32, 0xFF, 0xFF00, 0xFF0000)) {
    return convert_row_swap32;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 24, 0xFF0000, 0xFF00, 0xFF)) {
    return convert_row_24;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 24, 0xFF, 0xFF00, 0xFF0000)) {
    return convert_row_swap24;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 16, 0xF800, 0x7E0, 0x1F)) {
    return convert_row_565;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 16, 0x1F, 0x7E0, 0xF800)) {
    return convert_row_swap565;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 16, 0x7C00, 0x3E0, 0x1F)) {
    return convert_row_555;
  }
  if (format_is(bits, red_mask, green_mask, blue_mask, 16, 0x1F, 0x3E0, 0x7C00)) {
    return convert_row_swap555;
  }
  return nullptr;
}
