# skins.cmake -- renders the two skin drawings with rsvg-convert and reduces each to its palette.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pkg_check_modules(SKIN_LIBRARIES REQUIRED IMPORTED_TARGET libpng imagequant)
add_tool(make_skin tools/pictures/make_skin.cpp)
target_link_libraries(make_skin PRIVATE PkgConfig::SKIN_LIBRARIES)

# add_skin(NAME DRAWING ENTRIES GROUND): the picture uses ENTRIES palette entries; GROUND (RRGGBB) is the
# colour in which the drawing paints the center panel and the text area.
function(add_skin name drawing entries ground)
  set(built ${GENERATED}/${name})
  make_asset(OUTPUT ${built}.png COMMAND ${RSVG_CONVERT} -o ${built}.png ${drawing} DEPENDS ${drawing})
  make_asset(OUTPUT ${built}.bitmap ${built}.rgb
    COMMAND make_skin ${built}.png ${entries} ${ground} ${built}
    DEPENDS ${built}.png)
  embed_picture(assets/skins.h ${name})
endfunction()

add_skin(skin1 assets/skins/grunge.svg 256 000000)
add_skin(skin2 assets/skins/carbon.svg 254 040204)
