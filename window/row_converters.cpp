// row_converters.cpp -- the eight row converters and the choice of one for the display's pixel format.
#include "window/row_converters.h"

#include "window/row_kernels.h"

// Gives the row kernels one common signature, so that the display's format can be settled once and
// each row then converted through a plain function pointer. The converters hold no state; they
// pass their arguments on in the kernels' order, destination first. screen_pick_converter finds
// the matching one by searching a constant table of bit counts and channel masks.
void convert_row_copy(const uint32_t* source, uint8_t* destination, int pixels) {
  // The copy kernel counts bytes, not pixels like the others, hence the factor of 4.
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

struct DisplayFormat {
  int bits;
  uint32_t red_mask, green_mask, blue_mask;
  RowConverter converter;
};

// No two rows share the same bits and masks, so their order does not affect the choice. A new
// format needs its row here as well as a converter.
static constexpr DisplayFormat display_formats[] = {
    {32, 0xFF0000, 0xFF00, 0xFF, convert_row_copy}, {32, 0xFF, 0xFF00, 0xFF0000, convert_row_swap32},
    {24, 0xFF0000, 0xFF00, 0xFF, convert_row_24},   {24, 0xFF, 0xFF00, 0xFF0000, convert_row_swap24},
    {16, 0xF800, 0x7E0, 0x1F, convert_row_565},     {16, 0x1F, 0x7E0, 0xF800, convert_row_swap565},
    {16, 0x7C00, 0x3E0, 0x1F, convert_row_555},     {16, 0x1F, 0x3E0, 0x7C00, convert_row_swap555},
};

// The bit count must match as well as the masks: 16 with 0x7C00, 0x3E0, 0x1F gives
// convert_row_555, but 15 with the same masks gives nullptr, which the caller must check before
// converting.
RowConverter screen_pick_converter(int bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
  for (const DisplayFormat& format : display_formats) {
    if (format.bits == bits && format.red_mask == red_mask && format.green_mask == green_mask &&
        format.blue_mask == blue_mask) {
      return format.converter;
    }
  }
  return nullptr;
}
