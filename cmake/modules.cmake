# modules.cmake -- makes the four XM modules from their scores.
add_tool(make_module
  tools/modules/make_module.cpp
  tools/modules/score_instrument.cpp
  tools/modules/score_parse.cpp
  tools/modules/score_phrase.cpp
  tools/modules/score_text.cpp
  tools/modules/score_track.cpp
  tools/modules/synth_drum.cpp
  tools/modules/synth_sample.cpp
  tools/modules/synth_tone.cpp
  tools/modules/xm_write.cpp)

foreach(name module1 module2 module3 module4)
  make_asset(OUTPUT ${GENERATED}/${name}.xm
    COMMAND make_module assets/modules/${name}.score ${GENERATED}/${name}.xm
    DEPENDS assets/modules/${name}.score)
  list(APPEND module_files ${GENERATED}/${name}.xm)
endforeach()
embed_asset(assets/modules.h xm_image ${module_files})
