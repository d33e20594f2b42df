# fonts.cmake -- builds the font pictures from their glyph drawings.
add_tool(make_text_font tools/pictures/make_text_font.cpp)

set(text_font_sources assets/text_font/bold.txt assets/text_font/regular.txt)
make_asset(OUTPUT ${GENERATED}/text_font.bitmap ${GENERATED}/text_font.rgb
  COMMAND make_text_font ${text_font_sources} ${GENERATED}/text_font
  DEPENDS ${text_font_sources})
embed_picture(assets/text_font.h text_font)
