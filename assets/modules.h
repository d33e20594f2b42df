// modules.h -- the four compiled-in XM modules, built from assets/modules/*.score by tools/make_modules
#pragma once

// Module n (1 to 4) is xm_image[n], xm_image_bytes[n] bytes long; element 0 is unused (nullptr, 0).
// Read by the set-up for the module sizes and by start_module when a module is loaded.
extern const unsigned char* const xm_image[5];
extern const int xm_image_bytes[5];
