// tunes.h -- the twelve C64 tunes compiled in as PSID files, built from assets/tunes/*.a
#pragma once

// The PSID file of tune n (1 to 12); element 0 is unused. Read by the set-up and the tune switch.
extern const unsigned char* const sid_image[13];

// The byte length of each file in sid_image; element 0 is 0. Read by the set-up to fill sid_size.
extern const int sid_image_bytes[13];
