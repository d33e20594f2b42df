// make_skin.cpp -- reduces a rendered skin to a picture that uses an exact number of palette entries.
//
// Pixels of the ground colour, and only those, become entry 0. They are kept from the quantiser, so that
// the large empty areas stay exact and all other entries go to the artwork.
#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/tool_io.h"
#include "tools/pictures/picture.h"

static constexpr png_uint_32 picture_w = 800;
static constexpr png_uint_32 picture_h = 600;
static constexpr uint8_t opaque = 255;

using Colours = std::vector<liq_color>;

// The pixels that are not ground, in reading order, and the palette entry that each one got.
struct Artwork {
  Colours pixels;
  std::vector<uint8_t> entry_of;
  Colours palette;
};

static SourcePlace source;

static int colour_distance(liq_color a, liq_color b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

static Colours read_pixels() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, source.file.c_str())) {
    tool_fail(source, image.message);
  }
  if (image.width != picture_w || image.height != picture_h) {
    png_image_free(&image);
    tool_fail(source, "a skin must be 800 by 600 pixels");
  }
  image.format = PNG_FORMAT_RGBA;
  Colours pixels(picture_w * picture_h);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    tool_fail(source, image.message);
  }
  if (std::ranges::any_of(pixels, [](liq_color pixel) { return pixel.a != opaque; })) {
    tool_fail(source, "a skin must be opaque everywhere");
  }
  return pixels;
}

// No dithering: the materials have a grain of their own, and the lettering stays clean.
static void quantise(Artwork& art, int entries) {
  art.entry_of.resize(art.pixels.size());
  liq_attr* settings = liq_attr_create();
  liq_set_max_colors(settings, entries);
  liq_image* row = liq_image_create_rgba(settings, art.pixels.data(), static_cast<int>(art.pixels.size()), 1, 0);
  liq_result* result = nullptr;
  if (row == nullptr || liq_image_quantize(row, settings, &result) != LIQ_OK ||
      liq_set_dithering_level(result, 0) != LIQ_OK ||
      liq_write_remapped_image(result, row, art.entry_of.data(), art.entry_of.size()) != LIQ_OK) {
    tool_fail(source, "the picture's colours cannot be reduced");
  }
  const liq_palette* palette = liq_get_palette(result);
  art.palette.assign(palette->entries, palette->entries + palette->count);
  art.palette.resize(entries);
  liq_result_destroy(result);
  liq_image_destroy(row);
  liq_attr_destroy(settings);
}

static liq_color worst_served_colour(const Artwork& art) {
  liq_color worst{};
  int worst_error = 0;
  for (size_t i = 0; i < art.pixels.size(); i++) {
    int error = colour_distance(art.pixels[i], art.palette[art.entry_of[i]]);
    if (error > worst_error) {
      worst = art.pixels[i];
      worst_error = error;
    }
  }
  if (worst_error == 0) {
    tool_fail(source, "the picture has too few colours to use every palette entry");
  }
  return worst;
}

// The quantiser may leave entries idle: each goes to the colour that is served worst. That can leave
// another entry idle, hence the fresh start; the error only ever shrinks, so it ends.
static void use_every_entry(Artwork& art) {
  for (size_t entry = 0; entry < art.palette.size();) {
    if (std::ranges::find(art.entry_of, entry) != art.entry_of.end()) {
      entry++;
      continue;
    }
    art.palette[entry] = worst_served_colour(art);
    for (size_t i = 0; i < art.pixels.size(); i++) {
      if (colour_distance(art.pixels[i], art.palette[entry]) == 0) {
        art.entry_of[i] = static_cast<uint8_t>(entry);
      }
    }
    entry = 0;
  }
}

static void write_skin(const std::string& stem, const Colours& pixels, liq_color ground, const Artwork& art) {
  std::vector<uint8_t> bitmap;
  auto next_entry = art.entry_of.begin();
  for (liq_color pixel : pixels) {
    bitmap.push_back(colour_distance(pixel, ground) == 0 ? 0 : 1 + *next_entry++);
  }
  std::vector<uint8_t> rgb{ground.r, ground.g, ground.b};
  for (liq_color colour : art.palette) {
    rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
  }
  write_picture(stem, bitmap, rgb);
}

int main(int argc, char** argv) {
  int entries = argc == 5 ? tool_parse_int(argv[2]).value_or(0) : 0;
  int rgb = argc == 5 ? tool_parse_int(argv[3], 16).value_or(-1) : -1;
  if (entries < 3 || entries > 256 || rgb < 0 || rgb > 0xFFFFFF) {
    tool_usage("make_skin PICTURE.png ENTRIES(3..256) GROUND(RRGGBB) OUT");
  }
  source.file = argv[1];
  liq_color ground{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), opaque};

  Colours pixels = read_pixels();
  Artwork art;
  art.pixels = pixels;
  if (std::erase_if(art.pixels, [&](liq_color pixel) { return colour_distance(pixel, ground) == 0; }) == 0) {
    tool_fail(source, std::string("no pixel has the ground colour ") + argv[3]);
  }
  quantise(art, entries - 1);
  use_every_entry(art);
  write_skin(argv[4], pixels, ground, art);
}
