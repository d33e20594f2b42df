// row_converters.h -- turning one row of the 0x00RRGGBB frame into one row of the display's pixel format.
#pragma once
#include <cstdint>

// One row: `pixels` source words in, exactly pixels times the format's bytes per pixel written at
// `destination` (any alignment), nothing beyond. Only the 32-bit copy passes the source's top byte on.
using RowConverter = void (*)(const uint32_t* source, uint8_t* destination, int pixels);

// The eight converters, called by screen_update once per row of every present.
// 32 bits, masks 0xFF0000 0xFF00 0xFF: the source words as they are, top byte included.
void convert_row_copy(const uint32_t* source, uint8_t* destination, int pixels);
// 32 bits, masks 0xFF 0xFF00 0xFF0000: memory order R, G, B, 0.
void convert_row_swap32(const uint32_t* source, uint8_t* destination, int pixels);
// 24 bits, masks 0xFF0000 0xFF00 0xFF: memory order B, G, R.
void convert_row_24(const uint32_t* source, uint8_t* destination, int pixels);
// 24 bits, masks 0xFF 0xFF00 0xFF0000: memory order R, G, B.
void convert_row_swap24(const uint32_t* source, uint8_t* destination, int pixels);
// 16 bits, masks 0xF800 0x7E0 0x1F, words low byte first.
void convert_row_565(const uint32_t* source, uint8_t* destination, int pixels);
// 16 bits, masks 0x1F 0x7E0 0xF800.
void convert_row_swap565(const uint32_t* source, uint8_t* destination, int pixels);
// 16 bits, masks 0x7C00 0x3E0 0x1F, top bit 0.
void convert_row_555(const uint32_t* source, uint8_t* destination, int pixels);
// 16 bits, masks 0x1F 0x3E0 0x7C00, top bit 0.
void convert_row_swap555(const uint32_t* source, uint8_t* destination, int pixels);

// Called by screen_open once the display's format is known: the converter for that bit count and
// exact red, green and blue masks (any alpha mask is not looked at), or nullptr for any other format.
RowConverter screen_pick_converter(int bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
