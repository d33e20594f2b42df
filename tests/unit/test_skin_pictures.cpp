// test_skin_pictures.cpp -- the two skin pictures leave room for everything that the reader draws over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/skins.h"

namespace {

using Rgb = std::array<double, 3>;

struct Point {
  int x, y;
};

struct Area { // all four edges included
  int left, right, top, bottom;
};

// alpha is the overlay's share in 256ths: 0 leaves the pixel as it is and 122 mixes in a little
// under half of colour.
struct Overlay {
  int alpha;
  Rgb colour;
};

// What the tests expect of one skin. bitmap holds a palette index per pixel, 800 to a row, and rgb
// three bytes per index. entries is the number of different indexes in use, and ground is the
// colour of index 0. The assets are held by reference, so copying a Skin does not copy the
// pictures.
struct Skin {
  const char* name;
  const Asset& bitmap;
  const Asset& rgb;
  size_t entries;
  Rgb ground;
  std::vector<Area> plain_areas;
  Area channel;
  Overlay hovered, pressed, thumb;
};

// The text area, the center panel and, on Carbon, the panel's narrower rows between its curved corners.
const std::vector<Area> grunge_plain = {{19, 770, 192, 570}, {144, 651, 39, 147}};
// The last area covers rows 144 to 148 and is six columns narrower on each side than the panel
// above it.
const std::vector<Area> carbon_plain = {{21, 770, 193, 571}, {145, 652, 37, 143}, {151, 646, 144, 148}};

// The values are positional, so they must follow the field order of Skin. The list of plain areas
// is copied during start-up and has to stay defined above this.
const Skin grunge = {"Grunge",
                     skin1_bitmap,
                     skin1_rgb,
                     256,
                     {0, 0, 0},
                     grunge_plain,
                     {777, 789, 188, 577},
                     {122, {30, 50, 125}},
                     {125, {125, 70, 20}},
                     {80, {100, 150, 250}}};
const Skin carbon = {"Carbon",
                     skin2_bitmap,
                     skin2_rgb,
                     254,
                     {4, 2, 4},
                     carbon_plain,
                     {782, 792, 194, 576},
                     {122, {50, 100, 250}},
                     {95, {100, 150, 250}},
                     {80, {50, 150, 250}}};

struct Caption {
  std::string text;
  Area on_grunge, on_carbon;
};

// The Carbon MUSIC plates are 9 rows tall against 20 on Grunge. As the lettering must stay clear
// of the plate's edges, 7 rows are left for it there.
const Caption captions[] = {
    {"QUIT", {35, 123, 40, 59}, {25, 101, 49, 68}},          {"CHARTS", {35, 123, 65, 84}, {25, 101, 73, 92}},
    {"ARTICLES", {35, 123, 90, 109}, {25, 101, 97, 116}},    {"MUTE", {672, 760, 40, 59}, {698, 774, 49, 68}},
    {"RULES", {672, 760, 65, 84}, {698, 774, 73, 92}},       {"HELP", {672, 760, 90, 109}, {698, 774, 97, 116}},
    {"MUSIC 1", {9, 66, 132, 151}, {18, 61, 137, 145}},      {"MUSIC 2", {73, 130, 132, 151}, {79, 123, 137, 145}},
    {"MUSIC 3", {665, 722, 132, 151}, {669, 713, 137, 145}}, {"MUSIC 4", {729, 786, 132, 151}, {733, 776, 137, 145}},
};

constexpr Overlay no_overlay = {0, {}};
constexpr double ink_luminance = 0.4; // lettering is brighter than this, its plate darker

// The points come row by row from the top, and bounds relies on that order.
std::vector<Point> points_of(Area area) {
  std::vector<Point> points;
  for (int y = area.top; y <= area.bottom; y++) {
    for (int x = area.left; x <= area.right; x++) {
      points.push_back({x, y});
    }
  }
  return points;
}

int entry_at(const Skin& skin, Point at) { return skin.bitmap[at.y * 800 + at.x]; }

// Relative luminance, 0 to 1, of a pixel seen through an overlay.
double luminance(const Skin& skin, Point at, const Overlay& overlay = no_overlay) {
  // The weights add up to 1, so white gives 1 and black 0.
  constexpr Rgb weights = {0.2126, 0.7152, 0.0722};
  double sum = 0;
  for (int c = 0; c < 3; c++) {
    // The mix is made on the stored byte values, before they are turned into light. Carbon's
    // ground red of 4 under the hover overlay becomes 4 + 46 * 122 / 256, about 25.9.
    double seen = std::lerp<double>(skin.rgb[entry_at(skin, at) * 3 + c], overlay.colour[c], overlay.alpha / 256.0);
    // The power turns a stored value into light: a byte of 128 counts as about 0.22, not one half.
    sum += weights[c] * std::pow(seen / 255, 2.2);
  }
  return sum;
}

// points must not be empty: 0 / 0 gives not-a-number, and a contrast made from it fails its check.
double mean_luminance(const Skin& skin, const std::vector<Point>& points, const Overlay& overlay) {
  double sum = 0;
  for (Point at : points) {
    sum += luminance(skin, at, overlay);
  }
  return sum / points.size();
}

// The bright, or the other, pixels of an area.
std::vector<Point> pixels_of(const Skin& skin, Area area, bool bright) {
  std::vector<Point> points = points_of(area);
  // Pixels are sorted by their luminance without an overlay, so the same ink and plate pixels are
  // compared in every state. Exactly 0.4 counts as plate.
  std::erase_if(points, [&](Point at) { return (luminance(skin, at) > ink_luminance) != bright; });
  return points;
}

// Left and right need a search, but top and bottom are the first and last point, thanks to the row
// order. The list must not be empty.
Area bounds(const std::vector<Point>& points) {
  auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  return {left.x, right.x, points.front().y, points.back().y};
}

// Letters stand apart: each is one run of columns with ink.
long letter_count(const std::vector<Point>& ink) {
  std::set<int> columns;
  for (Point at : ink) {
    columns.insert(at.x);
  }
  // A run starts at a column whose left neighbour has no ink. Columns 3, 4, 5, 8 and 9 give two
  // letters, from 3 and 8.
  return std::ranges::count_if(columns, [&](int x) { return !columns.contains(x - 1); });
}

void expect_legible(const Skin& skin, const std::string& text, Area plate) {
  SCOPED_TRACE(std::string(skin.name) + " " + text);
  std::vector<Point> ink = pixels_of(skin, plate, true);
  // Spaces leave no ink: "MUSIC 1" has 7 characters and 6 letters. The assertion also keeps an
  // empty list away from bounds.
  ASSERT_EQ(letter_count(ink), std::ssize(text) - std::ranges::count(text, ' '));
  Area box = bounds(ink);
  EXPECT_TRUE(box.left > plate.left && box.right < plate.right && box.top > plate.top && box.bottom < plate.bottom);
  // The sums are twice the centres, so a difference of 2 allows the lettering to sit one pixel off
  // centre.
  EXPECT_NEAR(box.left + box.right, plate.left + plate.right, 2);
  EXPECT_NEAR(box.top + box.bottom, plate.top + plate.bottom, 2);
  for (const Overlay& overlay : {no_overlay, skin.hovered, skin.pressed}) {
    // The 0.05 keeps a black plate from dividing by zero. Ink of 0.75 on a plate of 0.15 gives
    // 0.80 / 0.20 = 4, just enough.
    double contrast = (mean_luminance(skin, ink, overlay) + 0.05) /
                      (mean_luminance(skin, pixels_of(skin, plate, false), overlay) + 0.05);
    EXPECT_GE(contrast, 4) << "under alpha " << overlay.alpha;
  }
}

TEST(SkinPictures, SizesAndPalettes) {
  for (const Skin& skin : {grunge, carbon}) {
    SCOPED_TRACE(skin.name);
    EXPECT_EQ(skin.bitmap.size(), 480000u);
    // 256 entries of three bytes. This must hold before the first three are read.
    ASSERT_EQ(skin.rgb.size(), 768u);
    EXPECT_TRUE(std::ranges::equal(skin.rgb.first(3), skin.ground));
    EXPECT_EQ(std::set(skin.bitmap.begin(), skin.bitmap.end()).size(), skin.entries);
  }
}

TEST(SkinPictures, TextAreaAndPanelArePlainGround) {
  for (const Skin& skin : {grunge, carbon}) {
    for (Area area : skin.plain_areas) {
      for (Point at : points_of(area)) {
        // The assertion stops at the first wrong pixel; Grunge's text area alone has 752 * 379 =
        // 285,008 that could each report.
        ASSERT_EQ(entry_at(skin, at), 0) << skin.name << " at " << at.x << ", " << at.y;
      }
    }
  }
}

TEST(SkinPictures, CarbonPanelHasCurvedLowerCorners) {
  // Two mirrored pairs of points, 145 with 652 and 148 with 649. They lie outside the narrower
  // rows, where the picture must already have left the ground.
  for (Point at : {Point{145, 146}, {652, 146}, {148, 148}, {649, 148}}) {
    EXPECT_NE(entry_at(carbon, at), 0) << at.x << ", " << at.y;
  }
}

TEST(SkinPictures, CaptionsAreCentredOnTheirPlatesAndLegibleInEveryState) {
  for (const Caption& caption : captions) {
    expect_legible(grunge, caption.text, caption.on_grunge);
    expect_legible(carbon, caption.text, caption.on_carbon);
  }
}

TEST(SkinPictures, ThumbIsBrighterThanAnyPixelOfTheChannel) {
  for (const Skin& skin : {grunge, carbon}) {
    // Both start at the far end of the luminance range. Comparing the extremes of the whole
    // channel means the thumb stands out wherever it is and whatever pattern lies beside it.
    double brightest_channel = 0;
    double darkest_thumb = 1;
    std::set<int> entries;
    for (Point at : points_of(skin.channel)) {
      brightest_channel = std::max(brightest_channel, luminance(skin, at));
      darkest_thumb = std::min(darkest_thumb, luminance(skin, at, skin.thumb));
      entries.insert(entry_at(skin, at));
    }
    EXPECT_GT(darkest_thumb, brightest_channel) << skin.name;
    EXPECT_GT(entries.size(), 1u) << skin.name << " has no pattern";
  }
}

TEST(SkinPictures, CarbonTitleFillsItsBox) {
  // The area searched is larger than the box expected, so lettering that spills over an edge is
  // noticed.
  std::vector<Point> ink = pixels_of(carbon, {270, 537, 10, 27}, true);
  ASSERT_FALSE(ink.empty());
  Area box = bounds(ink);
  EXPECT_EQ(std::vector({box.left, box.right, box.top, box.bottom}), std::vector({289, 518, 14, 23}));
}

} // namespace
