# modules.cmake -- builds make_modules and runs it on the four scores to make the compiled-in XM modules
add_executable(make_modules
  ${CMAKE_SOURCE_DIR}/tools/make_modules.cpp
  ${CMAKE_SOURCE_DIR}/tools/modules/score_parse.cpp
  ${CMAKE_SOURCE_DIR}/tools/modules/sample_synth.cpp
  ${CMAKE_SOURCE_DIR}/tools/modules/xm_write.cpp)
target_include_directories(make_modules PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_compile_options(make_modules PRIVATE ${ORVANTE_WARNINGS})

set(ORVANTE_MODULE_SCORES
  ${CMAKE_SOURCE_DIR}/assets/modules/module1.score
  ${CMAKE_SOURCE_DIR}/assets/modules/module2.score
  ${CMAKE_SOURCE_DIR}/assets/modules/module3.score
  ${CMAKE_SOURCE_DIR}/assets/modules/module4.score)
add_custom_command(OUTPUT ${ORVANTE_GENERATED}/modules_data.cpp
  COMMAND make_modules --cpp ${ORVANTE_GENERATED}/modules_data.cpp ${ORVANTE_MODULE_SCORES}
  DEPENDS make_modules ${ORVANTE_MODULE_SCORES}
  COMMENT "Composing the XM modules from their scores"
  VERBATIM)
target_sources(orvante_core PRIVATE ${ORVANTE_GENERATED}/modules_data.cpp)

# For listening: render_module IN.xm OUT.wav SECONDS (make_modules --xm writes one module to a file).
add_executable(render_module ${CMAKE_SOURCE_DIR}/tools/render_module.cpp)
target_compile_options(render_module PRIVATE ${ORVANTE_WARNINGS})
target_link_libraries(render_module PRIVATE PkgConfig::XMP)

# The tool must refuse faulty scores with a message that points at the line, and exit non-zero.
set(ORVANTE_SCORE_DATA ${CMAKE_SOURCE_DIR}/tests/data/modules)
set(ORVANTE_SCORE_FAULTS
  "bad_note|bad_note.score:9: error: cannot read 'H-4'"
  "short_channel|short_channel.score:9: error: channel 2 of pattern 'a' fills 60 rows, the pattern has 64"
  "long_channel|long_channel.score:8: error: channel 1 of pattern 'a' runs past its 64 rows"
  "unknown_instrument|unknown_instrument.score:9: error: unknown instrument 'lead'"
  "note_range|note_range.score:9: error: note 'B-7' transposed by 1 leaves the range"
  "unknown_pattern|unknown_pattern.score:11: error: unknown pattern 'b' in the order list"
  "bad_setting|bad_setting.score:5: error: unknown instrument setting 'colour'"
  "no_instrument|no_instrument.score:8: error: note 'C-4' before any instrument")
foreach(fault ${ORVANTE_SCORE_FAULTS})
  string(FIND "${fault}" "|" bar)
  string(SUBSTRING "${fault}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${fault}" ${start} -1 expected)
  string(REPLACE "(" "\\(" expected "${expected}")
  string(REPLACE ")" "\\)" expected "${expected}")
  add_test(NAME make_modules.refuses_${name}
    COMMAND sh -c "\"$0\" --check \"$1\" 2>&1; echo \"exit=$?\"" $<TARGET_FILE:make_modules> ${ORVANTE_SCORE_DATA}/${name}.score)
  set_tests_properties(make_modules.refuses_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}.*exit=1")
endforeach()
add_test(NAME make_modules.reads_tiny_score
  COMMAND sh -c "\"$0\" --check \"$1\" 2>&1; echo \"exit=$?\"" $<TARGET_FILE:make_modules> ${ORVANTE_SCORE_DATA}/tiny.score)
set_tests_properties(make_modules.reads_tiny_score PROPERTIES
  PASS_REGULAR_EXPRESSION "\"Tiny Song\" by Tester: 3 instruments, 3 patterns, 3 orders, 19.2 s.*exit=0")
