# fonts.cmake -- builds the font pictures from their glyph drawings.
add_tool(make_font tools/pictures/make_font.cpp)

set(text_font_sources assets/text_font/bold.txt assets/text_font/regular.txt)
make_asset(OUTPUT ${GENERATED}/text_font.bitmap ${GENERATED}/text_font.rgb
  COMMAND make_font text ${text_font_sources} ${GENERATED}/text_font
  DEPENDS ${text_font_sources})
embed_picture(assets/text_font.h text_font)

make_asset(OUTPUT ${GENERATED}/big_font.bitmap ${GENERATED}/big_font.rgb
  COMMAND make_font big assets/big_font/glyphs.txt ${GENERATED}/big_font
  DEPENDS assets/big_font/glyphs.txt)
embed_picture(assets/big_font.h big_font)
