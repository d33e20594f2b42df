# tunes.cmake -- assembles the twelve C64 tunes with acme and gives each its PSID header.
find_program(ACME acme REQUIRED)
add_tool(make_psid tools/tunes/make_psid.cpp)
set(tune_shared driver.a names.a notation.a sounds.a voices.a)
list(TRANSFORM tune_shared PREPEND assets/tunes/)

foreach(number 01 02 03 04 05 06 07 08 09 10 11 12)
  set(source assets/tunes/tune${number})
  set(built ${GENERATED}/tune${number})
  make_asset(OUTPUT ${built}.prg
    COMMAND ${ACME} -I assets/tunes -f cbm -o ${built}.prg ${source}.a
    DEPENDS ${source}.a ${tune_shared})
  make_asset(OUTPUT ${built}.sid
    COMMAND make_psid ${source}.psid.txt ${built}.prg ${built}.sid
    DEPENDS ${source}.psid.txt ${built}.prg)
  list(APPEND tune_files ${built}.sid)
endforeach()
embed_asset(assets/tunes.h sid_image ${tune_files})
