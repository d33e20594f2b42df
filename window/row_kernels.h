// row_kernels.h -- the block kernels behind the row converters: several pixels per step, then pixel by pixel.
#pragma once
#include <cstdint>

// Called by convert_row_copy: copies `bytes` bytes, 64 per step, the rest one at a time.
void copy_bytes_mmx(uint8_t* destination, const uint8_t* source, int bytes);
// Called by convert_row_swap32: each word with red and blue exchanged and a top byte of 0, 4 per step.
void swap32_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_24: 3 bytes B, G, R per pixel, 4 pixels per step.
void pack24_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_swap24: 3 bytes R, G, B per pixel, 4 pixels per step.
void pack24_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_565: RGB565 words, 4 pixels per step.
void pack565_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_swap565: BGR565 words, 4 pixels per step.
void pack565_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_555: RGB555 words, 8 pixels per step.
void pack555_mmx(uint8_t* destination, const uint32_t* source, int pixels);
// Called by convert_row_swap555: BGR555 words, 8 pixels per step.
void pack555_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels);
