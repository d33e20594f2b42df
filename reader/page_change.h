// page_change.h -- going to another page behind a curtain of black stripes.
#pragma once

// Called by the menu, RULES and HELP: wipe_page_out, load_page, wipe_page_in.
void change_page(int page);

// Each presents 75 frames of its own, closing or opening the curtain, and polls no input.
void wipe_page_out();
void wipe_page_in();
