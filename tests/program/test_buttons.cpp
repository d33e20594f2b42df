// test_buttons.cpp -- the skins' backdrops, translucent boxes, the button bar and the pointer.
#include <algorithm>

#include "assets/skins.h"
#include "content/menu_and_texts.h"
#include "program/harness.h"
#include "reader/buttons.h"
#include "reader/input.h"
#include "reader/pointer.h"
#include "reader/skins.h"
#include "reader/status_scroll.h"

using Skins = ProgramTest;
using Buttons = ProgramTest;
using Pointer = ProgramTest;

// QUIT, CHARTS, ARTICLES, RULES, HELP; MUTE; MUSIC 1 to 4.
static std::string pressed() {
  // Ten digits with a space after the fifth and the sixth: "00100 0 1000" is ARTICLES and MUSIC 1
  // pressed, MUTE off.
  std::string text;
  for (int button = 1; button <= 10; button++) {
    text += std::to_string(btn_state[button]) + (button == 5 || button == 6 ? " " : "");
  }
  return text;
}

TEST_F(Skins, TheKeysChooseWhichPictureIsCopied) {
  // Each case starts from the skin the one before it left: without keys it is the starting skin,
  // and F1 has to bring that back after F2. With both keys struck, F2 decides.
  struct Case {
    std::vector<int> keys;
    Asset bitmap, rgb;
  } cases[] = {{{}, skin1_bitmap, skin1_rgb},
               {{VK_F2}, skin2_bitmap, skin2_rgb},
               {{VK_F1}, skin1_bitmap, skin1_rgb},
               {{VK_F1, VK_F2}, skin2_bitmap, skin2_rgb}};
  for (const Case& c : cases) {
    std::ranges::for_each(c.keys, strike);
    handle_buttons();
    copy_backdrop();
    for (int i = 0; i < 480000; i++) {
      // A palette entry is three bytes, red first, so index 5 begins at byte 15.
      const uint8_t* entry = &c.rgb[3 * c.bitmap[i]];
      ASSERT_EQ(screen[i], entry[0] * 65536u + entry[1] * 256 + entry[2]) << "pixel " << i;
    }
  }
}

TEST_F(Skins, BlendingRoundsEachChannelDownAndIncludesBothEnds) {
  // Worked for the first case: 125 * 125 / 256 is 61.04, 70 * 125 / 256 is 34.18 and 20 * 125 /
  // 256 is 9.77, which must give 61, 34 and 9, not 10.
  struct Case {
    uint32_t before;
    int alpha, r, g, b;
    uint32_t after;
  } cases[] = {{0x000000, 125, 125, 70, 20, pack_rgb(61, 34, 9)},
               {0xFFFFFF, 125, 125, 70, 20, pack_rgb(191, 164, 140)},
               {0x0A141E, 80, 100, 150, 250, pack_rgb(38, 60, 98)}};
  for (const Case& c : cases) {
    paint_screen(c.before);
    blend_rect(35, 40, 88, 19, c.alpha, c.r, c.g, c.b);
    // The far corner, 35 + 88 and 40 + 19, is blended too.
    EXPECT_EQ(pixel_at(123, 59), c.after);
    EXPECT_EQ(box_of_other_pixels(c.before), (std::vector{35, 40, 123, 59}));
  }
}

TEST_F(Buttons, EachCoversItsRectangleAndIsHitOnlyInsideIt) {
  // By skin, then by button 1 to 10: x, y, w and h as blend_rect takes them, so column x + w and
  // row y + h still belong to the box.
  const int rects[2][10][4] = {{{35, 40, 88, 19},
                                {35, 65, 88, 19},
                                {35, 90, 88, 19},
                                {672, 65, 88, 19},
                                {672, 90, 88, 19},
                                {672, 40, 88, 19},
                                {9, 132, 57, 19},
                                {73, 132, 57, 19},
                                {665, 132, 57, 19},
                                {729, 132, 57, 19}},
                               {{25, 49, 76, 19},
                                {25, 73, 76, 19},
                                {25, 97, 76, 19},
                                {698, 73, 76, 19},
                                {698, 97, 76, 19},
                                {698, 49, 76, 19},
                                {18, 137, 43, 8},
                                {79, 137, 44, 8},
                                {669, 137, 44, 8},
                                {733, 137, 43, 8}}};
  const uint32_t pressed_on_black[] = {pack_rgb(61, 34, 9), pack_rgb(37, 55, 92)};
  for (int i = 0; i < 20; i++) {
    // For example, i = 13 is button 4 in skin 2, the rectangle {698, 73, 76, 19}.
    skin = 1 + i / 10;
    int button = 1 + i % 10;
    auto [x, y, w, h] = rects[i / 10][i % 10];
    SCOPED_TRACE(testing::Message() << "skin " << skin << " button " << button);
    std::ranges::fill(btn_state, 0);
    // Pointer position and the look expected there. The edge pixels are painted but do not count
    // as a hit: the first button covers columns 35 to 123 and reacts from 36 to 122.
    const int probes[][3] = {{x + 1, y + 1, 2}, {x + w - 1, y + h - 1, 2}, {x, y + 1, 1},
                             {x + 1, y, 1},     {x + w, y + 1, 1},         {x + 1, y + h, 1}};
    for (auto [px, py, look] : probes) {
      mouse_x = px;
      mouse_y = py;
      draw_buttons();
      EXPECT_EQ(cursor_look, look) << px << "," << py;
    }
    // The probes inside the rectangle raised the glow, which would be blended into the pressed
    // colour. The last probe left the pointer on the edge, so it does not rise again.
    std::ranges::fill(btn_glow, 0);
    btn_state[button] = 1;
    paint_screen(0);
    draw_buttons();
    EXPECT_EQ(box_of_other_pixels(0), (std::vector{x, y, x + w, y + h}));
    EXPECT_EQ(pixel_at(x, y), pressed_on_black[i / 10]);
  }
}

TEST_F(Buttons, ThePageGroupFollowsItsClicks) {
  // The steps build on each other. RULES and HELP light up beside the menu's button and replace
  // each other; a change to ARTICLES puts them out. A click on a button that is already lit opens
  // nothing, hence the 0 for "RULES again".
  struct Step {
    const char* what;
    int x, y;
    const char* pressed;
    int menu, new_page;
  } steps[] = {{"CHARTS", 80, 75, "01000 0 1000", 1, 0},       {"RULES", 700, 75, "01010 0 1000", 1, 12},
               {"RULES again", 700, 75, "01010 0 1000", 1, 0}, {"HELP", 700, 100, "01001 0 1000", 1, 10},
               {"CHARTS again", 80, 75, "01001 0 1000", 1, 0}, {"ARTICLES", 80, 100, "00100 0 1000", 2, 0},
               {"QUIT", 80, 50, "10100 0 1000", 2, 0}};
  EXPECT_EQ(pressed(), "00100 0 1000");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Looked at before each click, so a step that sets it too early is caught by the next one.
    EXPECT_EQ(quit_flag, 0);
    fake.flips = 0;
    click_at(step.x, step.y);
    EXPECT_EQ(pressed(), step.pressed);
    EXPECT_EQ(current_menu, step.menu);
    // A click is two frames and so two flips; a new page adds 150 for its wipes.
    EXPECT_EQ(fake.flips, step.new_page != 0 ? 152 : 2);
    if (step.new_page != 0) {
      EXPECT_EQ(page_on_show(), step.new_page);
      // A page opened by RULES or HELP leaves no menu entry marked.
      EXPECT_EQ(std::ranges::count(item_active, 1), 0);
    }
  }
  EXPECT_EQ(quit_flag, 1);
}

TEST_F(Buttons, MuteAndTheMusicGroupWorkThePlayer) {
  auto start = [](const std::string& song) {
    return Lines{"music module_stop", "music module_free", "music module_load " + song, "music module_play"};
  };
  // MUTE stops the module and later plays it again without loading it. Choosing the current song
  // does nothing, even while muted, but another song goes through the whole `start` sequence and,
  // as the last step shows, ends the muting.
  struct Step {
    int x, y;
    const char* pressed;
    int song;
    Lines calls;
  } steps[] = {{700, 50, "00100 1 1000", 1, {"music module_stop"}}, {30, 140, "00100 1 1000", 1, {}},
               {700, 50, "00100 0 1000", 1, {"music module_play"}}, {100, 140, "00100 0 0100", 2, start("2")},
               {700, 50, "00100 1 0100", 2, {"music module_stop"}}, {750, 140, "00100 0 0001", 4, start("4")}};
  for (const Step& step : steps) {
    fake.log.clear();
    // Set anew for each step, because the line moves a pixel per frame. The five frames below take
    // the offset from 1 to 6, which must not pass glyph_w, or status_pos would leave 50 without a
    // restart.
    status_pos = 50;
    status_offset = 1;
    press_at(step.x, step.y);
    run_frames(3); // a held press acts once
    release();
    EXPECT_EQ(pressed(), step.pressed);
    EXPECT_EQ(xm_song, step.song);
    EXPECT_EQ(fake_log_lines("music"), step.calls);
    EXPECT_EQ(status_pos, step.calls.size() == 4 ? 1 : 50) << "only a new song restarts the status line";
  }
}

TEST_F(Buttons, APressThatBeganElsewhereNeitherClicksNorLightsThem) {
  press_at(400, 400);
  // The button is still held when the pointer reaches QUIT.
  move_to(80, 50);
  run_frames(3);
  EXPECT_EQ(quit_flag, 0);
  EXPECT_EQ(btn_glow[button_quit], 0);
}

TEST_F(Buttons, TheGlowRisesBySevenRestsAt122AndFallsByThree) {
  // Every call is also a step of the animation: draw_buttons shows the glow as it stood and then
  // changes it for the next call.
  auto expect_alpha = [](int alpha) {
    paint_screen(0);
    draw_buttons();
    EXPECT_EQ(pixel_at(35, 40), pack_rgb(30 * alpha / 256, 50 * alpha / 256, 125 * alpha / 256)) << alpha;
  };
  move_to(80, 50);
  // The first draw still shows 0. Frame 17 shows 119, and frame 18 shows 122 instead of 126, which
  // then holds.
  for (int frame = 0; frame < 22; frame++) {
    expect_alpha(std::min(7 * frame, 122));
  }
  mouse_x = 400;
  // The first draw after the pointer has left still shows 122; frame 40 shows 2, and from frame 41
  // on it stays at 0.
  for (int frame = 0; frame < 44; frame++) {
    expect_alpha(std::max(122 - 3 * frame, 0));
  }
}

TEST_F(Pointer, IsAnArrowInTwoLooks) {
  const uint32_t colours[2][4] = {{0x111133, 0x8888AA, 0xCCCCEE, 0x555577}, {0x221100, 0xDDBB77, 0xFFEEAA, 0x995522}};
  for (int look : {1, 2}) {
    // The colour 7 occurs in neither look, so each pixel the arrow covers can be told apart.
    paint_screen(7);
    cursor_look = look;
    // Must draw nothing, since the tip has to lie past column 0 and row 0; the box below would
    // otherwise begin at the top left.
    draw_cursor(0, 0);
    draw_cursor(789, 589);
    EXPECT_EQ(box_of_other_pixels(7), (std::vector{789, 589, 799, 599}));
    EXPECT_EQ(pixel_at(789, 589), colours[look - 1][0]);
    EXPECT_EQ(pixel_at(790, 590), colours[look - 1][1]);
    EXPECT_EQ(pixel_at(791, 590), colours[look - 1][2]);
    EXPECT_EQ(pixel_at(790, 591), colours[look - 1][3]);
    EXPECT_EQ(pixel_at(791, 596), 7u) << "the notch is transparent";
  }
}

TEST_F(Pointer, StaysInsideTheFrame) {
  // The pointer is held to columns 1 to 789 and rows 1 to 589: at 789 the 11 pixels of the arrow
  // end at 799, the last column, and at 0 draw_cursor would leave it out.
  move_to(799, 0);
  EXPECT_EQ(std::pair(mouse_x, mouse_y), std::pair(789, 1));
  move_to(0, 599);
  EXPECT_EQ(std::pair(mouse_x, mouse_y), std::pair(1, 589));
}
