// row_kernels.cpp -- the block kernels of the row converters, on SSE2 where the processor has it.
//
// Each kernel converts a fixed number of pixels per step, then finishes the row one pixel at a time
// with scalar arithmetic that gives the same bytes. The kernels are named "_mmx" after the 8-byte MMX
// operands of two pixels they are laid out in; on x86-64 the same operations run in SSE2 registers,
// each holding two such operands, since every x86-64 processor has SSE2 and it leaves no MMX state to
// empty. Elsewhere the scalar path converts the whole row. Loads and stores need no alignment, and no
// store reaches past the row's last destination byte (a 12-byte step is one 8-byte and one 4-byte store).
#include "window/row_kernels.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The scalar per-pixel conversions: the remainder of every step loop, and the whole row without SSE2.

void store16(uint8_t* destination, uint32_t word) {
  destination[0] = static_cast<uint8_t>(word);
  destination[1] = static_cast<uint8_t>(word >> 8);
}

void store_pixel24(uint8_t* destination, uint32_t v) {
  destination[0] = static_cast<uint8_t>(v);
  destination[1] = static_cast<uint8_t>(v >> 8);
  destination[2] = static_cast<uint8_t>(v >> 16);
}

// Red and blue exchanged and the top byte cleared: memory order R, G, B (and 0 in 32 bits).
uint32_t swapped_word(uint32_t v) { return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF); }

uint32_t pixel565(uint32_t v) {
  const uint32_t red = (v >> 16) & 0xFF;
  const uint32_t green = (v >> 8) & 0xFF;
  const uint32_t blue = v & 0xFF;
  return (((red << 8) | (blue >> 3)) & 0xF81F) + ((green << 3) & 0x7E0);
}

uint32_t pixel565_swap(uint32_t v) {
  const uint32_t red = (v >> 16) & 0xFF;
  const uint32_t green = (v >> 8) & 0xFF;
  const uint32_t blue = v & 0xFF;
  return (((blue << 8) | (red >> 3)) & 0xF81F) + ((green << 3) & 0x7E0);
}

uint32_t pixel555(uint32_t v) { return ((v >> 3) & 0x1F) | ((v >> 6) & 0x3E0) | ((v >> 9) & 0x7C00); }

uint32_t pixel555_swap(uint32_t v) { return ((v >> 19) & 0x1F) | ((v >> 6) & 0x3E0) | ((v << 7) & 0x7C00); }

// The 555 kernel's multiplier pair, as one 32-bit lane: the low 16-bit half multiplies the lane's low
// half (blue's top five bits), the high half its high half (red's).
constexpr uint32_t multipliers_red_high = 0x20000008;  // blue to bits 6-10, red to bits 16-20
constexpr uint32_t multipliers_blue_high = 0x00082000; // red to bits 6-10, blue to bits 16-20

#if defined(__SSE2__)

// A kernel constant: the same value in every 32-bit lane.
__m128i lanes(uint32_t value) { return _mm_set1_epi32(static_cast<int>(value)); }

__m128i load4(const uint32_t* source) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source)); }

void store8(uint8_t* destination, __m128i value) { _mm_storel_epi64(reinterpret_cast<__m128i*>(destination), value); }

void store16_bytes(uint8_t* destination, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), value);
}

void store4(uint8_t* destination, __m128i value) {
  const int low = _mm_cvtsi128_si32(value);
  std::memcpy(destination, &low, 4);
}

// One block of the copy: all 64 bytes loaded, then all stored.
[[gnu::always_inline]] inline void copy_block64(uint8_t* destination, const uint8_t* source) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 16));
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 32));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 48));
  store16_bytes(destination, a);
  store16_bytes(destination + 16, b);
  store16_bytes(destination + 32, c);
  store16_bytes(destination + 48, d);
}

// Four pixels with red and blue exchanged and the top byte cleared: the 16-bit halves of each lane
// exchanged (0xGGBBXXRR) put red and blue in their new places, green comes from the pixel as it was.
__m128i swap32_step(__m128i pixels, __m128i green, __m128i red_blue) {
  const __m128i turned = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xB1), 0xB1);
  return _mm_or_si128(_mm_and_si128(pixels, green), _mm_and_si128(turned, red_blue));
}

// The 24-bit kernel's constants: the colour mask 0x00FFFFFF split by pixel of each 8-byte pair, the
// high pair of a register, and the two channels that the swapped order exchanges.
struct Pack24Masks {
  __m128i even, odd, high_pair, green, red_blue;
};

Pack24Masks pack24_masks() {
  return {_mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF), _mm_set_epi32(0x00FFFFFF, 0, 0x00FFFFFF, 0),
          _mm_set_epi32(-1, -1, 0, 0), lanes(0x0000FF00), lanes(0x00FF00FF)};
}

// Four pixels to their bytes, two per 8-byte pair: within each pair the odd pixel moves up 24 bits
// from its lane, next to the even one, giving 6 bytes and two zero bytes. `swap` 1 first exchanges red
// and blue (memory order R, G, B).
[[gnu::always_inline]] inline __m128i pack24_pairs(__m128i pixels, const Pack24Masks& masks, int swap) {
  if (swap) {
    pixels = swap32_step(pixels, masks.green, masks.red_blue);
  }
  return _mm_or_si128(_mm_and_si128(pixels, masks.even), _mm_srli_epi64(_mm_and_si128(pixels, masks.odd), 8));
}

// One step's 12 bytes from its two pairs: pair 2-3 joins pair 0-1 at byte 6, so that the first 8 bytes
// are pixel 0, pixel 1 and pixel 2's low two bytes, the next 4 the rest of pixels 2 and 3.
[[gnu::always_inline]] inline __m128i pack24_join(__m128i pairs, const Pack24Masks& masks) {
  return _mm_or_si128(_mm_move_epi64(pairs), _mm_srli_si128(_mm_and_si128(pairs, masks.high_pair), 2));
}

// Two steps, eight pixels to 24 bytes. Bytes 16 to 23 are the last two of the second step's low pair,
// then its high pair; the low pair's top two bytes are zero, so the 6-byte shift brings in nothing else.
[[gnu::always_inline]] inline void pack24_two_steps(uint8_t* destination, const uint32_t* source,
                                                    const Pack24Masks& masks, int swap) {
  const __m128i a = pack24_pairs(load4(source), masks, swap);
  const __m128i b = pack24_pairs(load4(source + 4), masks, swap);
  store16_bytes(destination, _mm_or_si128(pack24_join(a, masks), _mm_slli_si128(b, 12)));
  store8(destination + 16, _mm_or_si128(_mm_srli_epi64(b, 32), _mm_srli_si128(b, 6)));
}

// The 24-bit kernel for both channel orders.
// Forced inline so that each entry gets its own loop with `swap` fixed.
[[gnu::always_inline]] inline void pack24_kernel(uint8_t* destination, const uint32_t* source, int pixels, int swap) {
  const Pack24Masks masks = pack24_masks();
  int steps = pixels / 4;
  const int rest = pixels % 4;
  // Four steps at a time, each two of them going out as one 16-byte and one 8-byte store.
  for (; steps >= 4; steps -= 4) {
    pack24_two_steps(destination, source, masks, swap);
    pack24_two_steps(destination + 24, source + 8, masks, swap);
    source += 16;
    destination += 48;
  }
  // The steps left over: one 8-byte and one 4-byte store each.
  for (; steps > 0; steps--) {
    const __m128i a = pack24_join(pack24_pairs(load4(source), masks, swap), masks);
    store8(destination, a);
    store4(destination + 8, _mm_srli_si128(a, 8));
    source += 4;
    destination += 12;
  }
  for (int i = 0; i < rest; i++) {
    store_pixel24(destination + 3 * i, swap ? swapped_word(source[i]) : source[i]);
  }
}

// The 565 kernel's constants: the top six bits of green and the top five of blue and of red.
struct Pack565Masks {
  __m128i green6, blue5, red5;
};

// Two steps' operands to eight 565 words. For each pixel the green part (G & 0xFC at bits 10-15) ORed
// with the low channel's top five bits moved to bits 5-9, moved down by 5, is the low 11 bits of its
// word; these lanes pack into 16-bit words (signed saturation, never reached). The high channel's top
// five bits, kept at bits 19-23, pack into bytes (unsigned saturation, never reached), landing in the
// high byte of each word. `swap` 0 puts red in the high five bits, 1 blue.
[[gnu::always_inline]] inline __m128i pack565_two_steps(__m128i a, __m128i b, const Pack565Masks& masks, int swap) {
  __m128i low_a;
  __m128i low_b;
  __m128i high_a;
  __m128i high_b;
  if (swap) {
    low_a = _mm_srli_epi32(_mm_and_si128(a, masks.red5), 14);
    low_b = _mm_srli_epi32(_mm_and_si128(b, masks.red5), 14);
    high_a = _mm_slli_epi32(_mm_and_si128(a, masks.blue5), 16);
    high_b = _mm_slli_epi32(_mm_and_si128(b, masks.blue5), 16);
  } else {
    low_a = _mm_slli_epi32(_mm_and_si128(a, masks.blue5), 2);
    low_b = _mm_slli_epi32(_mm_and_si128(b, masks.blue5), 2);
    high_a = _mm_and_si128(a, masks.red5);
    high_b = _mm_and_si128(b, masks.red5);
  }
  low_a = _mm_srli_epi32(_mm_or_si128(_mm_and_si128(a, masks.green6), low_a), 5);
  low_b = _mm_srli_epi32(_mm_or_si128(_mm_and_si128(b, masks.green6), low_b), 5);
  return _mm_or_si128(_mm_packs_epi32(low_a, low_b), _mm_packus_epi16(high_a, high_b));
}

// The shared 565 kernel: `swap` 0 puts red in the high five bits, 1 blue.
// Forced inline so that each entry gets its own loop with `swap` fixed.
[[gnu::always_inline]] inline void pack565_kernel(uint8_t* destination, const uint32_t* source, int pixels, int swap) {
  const Pack565Masks masks = {lanes(0x0000FC00), lanes(0x000000F8), lanes(0x00F80000)};
  int steps = pixels / 4;
  const int rest = pixels % 4;
  // Four steps at a time, then the ones left over.
  for (; steps >= 4; steps -= 4) {
    store16_bytes(destination, pack565_two_steps(load4(source), load4(source + 4), masks, swap));
    store16_bytes(destination + 16, pack565_two_steps(load4(source + 8), load4(source + 12), masks, swap));
    source += 16;
    destination += 32;
  }
  // A step on its own fills both halves with its words and stores the first.
  for (; steps > 0; steps--) {
    const __m128i a = load4(source);
    store8(destination, pack565_two_steps(a, a, masks, swap));
    source += 4;
    destination += 8;
  }
  for (int i = 0; i < rest; i++) {
    store16(destination + 2 * i, swap ? pixel565_swap(source[i]) : pixel565(source[i]));
  }
}

// Four pixels to their 15-bit words in four 32-bit lanes.
__m128i pack555_lanes(__m128i v, __m128i red_blue5, __m128i green5, __m128i multipliers) {
  const __m128i red_blue = _mm_madd_epi16(_mm_and_si128(v, red_blue5), multipliers);
  return _mm_srli_epi32(_mm_or_si128(red_blue, _mm_and_si128(v, green5)), 6);
}

// One step: eight pixels to their eight 15-bit words.
[[gnu::always_inline]] inline __m128i pack555_step(const uint32_t* source, __m128i red_blue5, __m128i green5,
                                                   __m128i multipliers) {
  return _mm_packs_epi32(pack555_lanes(load4(source), red_blue5, green5, multipliers),
                         pack555_lanes(load4(source + 4), red_blue5, green5, multipliers));
}

#endif

// The one 555 kernel behind both entries; they differ only in the multiplier pair they load.
void pack555_kernel(uint8_t* destination, const uint32_t* source, int pixels, uint32_t multiplier_pair) {
  int rest = pixels;
#if defined(__SSE2__)
  const __m128i red_blue5 = lanes(0x00F800F8);
  const __m128i green5 = lanes(0x0000F800);
  const __m128i multipliers = lanes(multiplier_pair);
  int steps = pixels / 8;
  rest = pixels % 8;
  // Two steps at a time, then one left over; each step's four operands pack, two by two, into words
  // (signed saturation, never reached) and go out as 16 bytes.
  for (; steps >= 2; steps -= 2) {
    store16_bytes(destination, pack555_step(source, red_blue5, green5, multipliers));
    store16_bytes(destination + 16, pack555_step(source + 8, red_blue5, green5, multipliers));
    source += 16;
    destination += 32;
  }
  if (steps == 1) {
    store16_bytes(destination, pack555_step(source, red_blue5, green5, multipliers));
    source += 8;
    destination += 16;
  }
#endif
  for (int i = 0; i < rest; i++) {
    const uint32_t v = source[i];
    store16(destination + 2 * i, multiplier_pair == multipliers_red_high ? pixel555(v) : pixel555_swap(v));
  }
}

} // namespace

void copy_bytes_mmx(uint8_t* destination, const uint8_t* source, int bytes) {
  int rest = bytes;
#if defined(__SSE2__)
  int blocks = bytes / 64;
  rest = bytes % 64;
  // Two blocks at a time, then one left over.
  for (; blocks >= 2; blocks -= 2) {
    copy_block64(destination, source);
    copy_block64(destination + 64, source + 64);
    source += 128;
    destination += 128;
  }
  if (blocks == 1) {
    copy_block64(destination, source);
    source += 64;
    destination += 64;
  }
#endif
  for (int i = 0; i < rest; i++) {
    destination[i] = source[i];
  }
}

void swap32_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
  int rest = pixels;
#if defined(__SSE2__)
  const __m128i green = lanes(0x0000FF00);
  const __m128i red_blue = lanes(0x00FF00FF);
  int steps = pixels / 4;
  rest = pixels % 4;
  // Four steps at a time, then the ones left over.
  for (; steps >= 4; steps -= 4) {
    store16_bytes(destination, swap32_step(load4(source), green, red_blue));
    store16_bytes(destination + 16, swap32_step(load4(source + 4), green, red_blue));
    store16_bytes(destination + 32, swap32_step(load4(source + 8), green, red_blue));
    store16_bytes(destination + 48, swap32_step(load4(source + 12), green, red_blue));
    source += 16;
    destination += 64;
  }
  for (; steps > 0; steps--) {
    store16_bytes(destination, swap32_step(load4(source), green, red_blue));
    source += 4;
    destination += 16;
  }
#endif
  for (int i = 0; i < rest; i++) {
    const uint32_t word = swapped_word(source[i]);
    destination[4 * i] = static_cast<uint8_t>(word);
    destination[4 * i + 1] = static_cast<uint8_t>(word >> 8);
    destination[4 * i + 2] = static_cast<uint8_t>(word >> 16);
    destination[4 * i + 3] = 0;
  }
}

void pack24_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
#if defined(__SSE2__)
  pack24_kernel(destination, source, pixels, 0);
#else
  for (int i = 0; i < pixels; i++) {
    store_pixel24(destination + 3 * i, source[i]);
  }
#endif
}

void pack24_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
#if defined(__SSE2__)
  pack24_kernel(destination, source, pixels, 1);
#else
  for (int i = 0; i < pixels; i++) {
    store_pixel24(destination + 3 * i, swapped_word(source[i]));
  }
#endif
}

void pack565_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
#if defined(__SSE2__)
  pack565_kernel(destination, source, pixels, 0);
#else
  for (int i = 0; i < pixels; i++) {
    store16(destination + 2 * i, pixel565(source[i]));
  }
#endif
}

void pack565_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
#if defined(__SSE2__)
  pack565_kernel(destination, source, pixels, 1);
#else
  for (int i = 0; i < pixels; i++) {
    store16(destination + 2 * i, pixel565_swap(source[i]));
  }
#endif
}

void pack555_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
  pack555_kernel(destination, source, pixels, multipliers_red_high);
}

void pack555_swap_mmx(uint8_t* destination, const uint32_t* source, int pixels) {
  pack555_kernel(destination, source, pixels, multipliers_blue_high);
}
