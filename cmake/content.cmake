# content.cmake -- compiles the page sources of content/pages/ into the generated page data.
add_executable(make_content ${CMAKE_SOURCE_DIR}/tools/make_content.cpp)
target_compile_options(make_content PRIVATE ${ORVANTE_WARNINGS})

file(GLOB ORVANTE_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/pages/*.txt)
list(SORT ORVANTE_PAGE_SOURCES)
# The tool names the files as the person editing them sees them, relative to the repository.
set(ORVANTE_PAGE_ARGS "")
foreach(page ${ORVANTE_PAGE_SOURCES})
  file(RELATIVE_PATH page_rel ${CMAKE_SOURCE_DIR} ${page})
  list(APPEND ORVANTE_PAGE_ARGS ${page_rel})
endforeach()
add_custom_command(
  OUTPUT ${ORVANTE_GENERATED}/content_pages.cpp
  COMMAND make_content ${ORVANTE_GENERATED}/content_pages.cpp ${ORVANTE_PAGE_ARGS}
  DEPENDS make_content ${ORVANTE_PAGE_SOURCES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Compiling the page sources"
  VERBATIM)
target_sources(orvante_core PRIVATE ${ORVANTE_GENERATED}/content_pages.cpp)

# The tool's checks: each faulty page source must stop it with its file, line and reason
# ("sources|expected message", sources separated by commas).
set(ORVANTE_PAGE_FAULTS
  "bad_overlong.txt|bad_overlong.txt:3: error: the line has 81 characters"
  "bad_colour_markup.txt|bad_colour_markup.txt:3: error: unknown colour code {V}"
  "bad_colour_directive.txt|bad_colour_directive.txt:2: error: @colour needs one colour code"
  "bad_font.txt|bad_font.txt:2: error: unknown font code {f3}"
  "bad_decor.txt|bad_decor.txt:4: error: @bar needs a decoration style"
  "bad_character.txt|bad_character.txt:2: error: character U[+]00E9 [(]CP437 code 130[)] is outside"
  "bad_code.txt|bad_code.txt:2: error: bad character code {#300}"
  "bad_marker.txt|bad_marker.txt:3: error: a line beginning with <END>"
  "bad_no_end.txt|bad_no_end.txt:2: error: the page has no @end"
  "bad_directive.txt|bad_directive.txt:2: error: unknown directive @bold"
  "bad_brace.txt|bad_brace.txt:2: error: '{' without a closing '}'"
  "bad_slot.txt|bad_slot.txt:1: error: slots 0 and 18 stay empty"
  "bad_word.txt|bad_word.txt:3: error: a word of 21 characters does not fit"
  "bad_tab.txt|bad_tab.txt:2: error: a tab character"
  "duplicate_slot_a.txt,duplicate_slot_b.txt|duplicate_slot_b.txt:2: error: slot 5 is already written by .*duplicate_slot_a.txt")
foreach(fault ${ORVANTE_PAGE_FAULTS})
  string(FIND "${fault}" "|" bar)
  string(SUBSTRING "${fault}" 0 ${bar} fault_list)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${fault}" ${bar} -1 fault_regex)
  string(REPLACE "," ";" fault_parts "${fault_list}")
  list(GET fault_parts 0 fault_first)
  get_filename_component(fault_name ${fault_first} NAME_WE)
  set(fault_files "")
  foreach(file ${fault_parts})
    list(APPEND fault_files ${CMAKE_SOURCE_DIR}/tests/content_pages/${file})
  endforeach()
  add_test(NAME content_tool.${fault_name}
    COMMAND make_content ${CMAKE_BINARY_DIR}/content_tool_${fault_name}.cpp ${fault_files})
  set_tests_properties(content_tool.${fault_name} PROPERTIES PASS_REGULAR_EXPRESSION "${fault_regex}")
endforeach()
# Every form of the format at once must compile.
add_test(NAME content_tool.good_all_forms
  COMMAND make_content ${CMAKE_BINARY_DIR}/content_tool_good.cpp
          ${CMAKE_SOURCE_DIR}/tests/content_pages/good_all_forms.txt)
