# tunes.cmake -- assembles the C64 tunes with acme, wraps each in a PSID header and compiles them in
find_program(ACME_EXECUTABLE acme)
if(NOT ACME_EXECUTABLE)
  message(FATAL_ERROR "The C64 tunes are assembled with acme, which was not found: install the Debian package acme (setup.sh does).")
endif()

add_executable(make_psid tools/make_psid.cpp)
target_compile_options(make_psid PRIVATE ${ORVANTE_WARNINGS})
add_executable(tunes_embed tools/tunes_embed.cpp)
target_compile_options(tunes_embed PRIVATE ${ORVANTE_WARNINGS})
add_executable(render_tune tools/render_tune.cpp)
target_compile_options(render_tune PRIVATE ${ORVANTE_WARNINGS})
target_link_libraries(render_tune PRIVATE PkgConfig::SIDPLAYFP)

set(TUNES_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/tunes)
set(TUNES_BUILD_DIR ${ORVANTE_GENERATED}/tunes)
file(MAKE_DIRECTORY ${TUNES_BUILD_DIR})
set(TUNES_SHARED ${TUNES_SOURCE_DIR}/driver.a ${TUNES_SOURCE_DIR}/notes.a ${TUNES_SOURCE_DIR}/waves.a)

set(TUNES_SID_FILES)
set(TUNES_EMBED_ARGS)
foreach(n RANGE 1 12)
  if(n LESS 10)
    set(name tune0${n})
  else()
    set(name tune${n})
  endif()
  if(NOT EXISTS ${TUNES_SOURCE_DIR}/${name}.a)
    continue()
  endif()
  add_custom_command(OUTPUT ${TUNES_BUILD_DIR}/${name}.prg
    COMMAND ${ACME_EXECUTABLE} -f cbm -o ${TUNES_BUILD_DIR}/${name}.prg -l ${TUNES_BUILD_DIR}/${name}.sym ${name}.a
    WORKING_DIRECTORY ${TUNES_SOURCE_DIR}
    DEPENDS ${TUNES_SOURCE_DIR}/${name}.a ${TUNES_SHARED}
    COMMENT "Assembling ${name}.a"
    VERBATIM)
  add_custom_command(OUTPUT ${TUNES_BUILD_DIR}/${name}.sid
    COMMAND make_psid ${TUNES_SOURCE_DIR}/${name}.psid.txt ${TUNES_BUILD_DIR}/${name}.prg ${TUNES_BUILD_DIR}/${name}.sid
    DEPENDS make_psid ${TUNES_SOURCE_DIR}/${name}.psid.txt ${TUNES_BUILD_DIR}/${name}.prg
    COMMENT "Writing ${name}.sid"
    VERBATIM)
  list(APPEND TUNES_SID_FILES ${TUNES_BUILD_DIR}/${name}.sid)
  list(APPEND TUNES_EMBED_ARGS ${n}=${TUNES_BUILD_DIR}/${name}.sid)
endforeach()

add_custom_command(OUTPUT ${ORVANTE_GENERATED}/tunes_data.cpp
  COMMAND tunes_embed ${ORVANTE_GENERATED}/tunes_data.cpp ${TUNES_EMBED_ARGS}
  DEPENDS tunes_embed ${TUNES_SID_FILES}
  COMMENT "Embedding the C64 tunes"
  VERBATIM)
target_sources(orvante_core PRIVATE ${ORVANTE_GENERATED}/tunes_data.cpp)
