// sdl_internal.h -- what the files of the SDL platform layer share among themselves.
#pragma once
#include <SDL.h>

// The program's window; null while there is none.
SDL_Window* sdl_window();
// The size of the frame that the window shows, which mouse positions are given in.
SDL_Point sdl_frame_size();
// True when SDL runs on the named video driver.
bool sdl_driver_is(const char* name);

// A renderer for the window: on the GPU where there is one, else the cheapest without.
SDL_Renderer* sdl_create_renderer(SDL_Window* window);

// Drops the presses and wheel turns that have piled up, as they were meant for a message box.
void sdl_discard_presses();
// Forgets the activation, mouse and key states when the display closes.
void sdl_events_reset();
