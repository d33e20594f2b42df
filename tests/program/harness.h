// harness.h -- the program on the fake platform and the fake players, and a user's hands to work it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "window/frame_buffer.h"

using Lines = std::vector<std::string>;

// Every table and variable as at the start of a run, with the display not yet open.
void reset_program();
// The same with the display open and active, the backdrops and the big font built, and an empty log.
void open_program();

struct ProgramTest : testing::Test {
  void SetUp() override { open_program(); }
};

// Runs reader frames.
void run_frames(int count);
// Each runs the one frame whose poll sees the change; the reader acts on it in the next.
void move_to(int x, int y);
void press_at(int x, int y);
void release();
// A press and a release: two frames, the second of which acts.
void click_at(int x, int y);
// The key reads as newly pressed at the next query, and as up after that.
void strike(int vk);

// The slot whose text is in the page view; 0 for none.
int page_on_show();

inline uint32_t pixel_at(int x, int y) { return screen[y * screen_width + x] & 0xFFFFFF; }
// Gives all of screen one colour.
void paint_screen(uint32_t colour);
// The smallest box around the pixels that are not of that colour: left, top, right, bottom; empty for none.
std::vector<int> box_of_other_pixels(uint32_t colour);
