# The text font: tools/make_text_font turns the glyph sources into a C++ image at build time.
add_executable(make_text_font ${CMAKE_SOURCE_DIR}/tools/make_text_font.cpp)
target_compile_options(make_text_font PRIVATE ${ORVANTE_WARNINGS})

set(TEXT_FONT_SOURCES
  ${CMAKE_SOURCE_DIR}/assets/text_font/bold.txt
  ${CMAKE_SOURCE_DIR}/assets/text_font/regular.txt)
set(TEXT_FONT_OUTPUT ${ORVANTE_GENERATED}/text_font_data.cpp)
add_custom_command(
  OUTPUT ${TEXT_FONT_OUTPUT}
  COMMAND make_text_font ${TEXT_FONT_SOURCES} ${TEXT_FONT_OUTPUT}
  DEPENDS make_text_font ${TEXT_FONT_SOURCES}
  COMMENT "Building the text font from assets/text_font"
  VERBATIM)
target_sources(orvante_core PRIVATE ${TEXT_FONT_OUTPUT})
