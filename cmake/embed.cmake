# embed.cmake -- what the rules of all assets share: declaring a tool, running it, embedding its result.
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED})

add_library(tool_common STATIC tools/common/tool_io.cpp)

# add_tool(NAME SOURCE...): a program that runs during the build.
function(add_tool name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tool_common)
endfunction()

# make_asset(OUTPUT FILE... COMMAND TOOL ARG... DEPENDS FILE... [DEPFILE FILE]): runs a tool from the
# repository's root, so that its error messages name the sources as an editor sees them.
function(make_asset)
  cmake_parse_arguments(PARSE_ARGV 0 asset "" "DEPFILE" "OUTPUT;COMMAND;DEPENDS")
  list(GET asset_COMMAND 0 tool)
  add_custom_command(OUTPUT ${asset_OUTPUT} COMMAND ${asset_COMMAND} DEPENDS ${tool} ${asset_DEPENDS}
    DEPFILE "${asset_DEPFILE}" WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endfunction()

add_tool(embed tools/common/embed.cpp)

# embed_asset(HEADER NAME FILE...): compiles the files in as NAME, which HEADER declares.
function(embed_asset header name)
  set(source ${GENERATED}/${name}.cpp)
  make_asset(OUTPUT ${source} COMMAND embed ${source} ${header} ${name} ${ARGN} DEPENDS ${ARGN})
  target_sources(orvante_core PRIVATE ${source})
endfunction()

# embed_picture(HEADER NAME): compiles the generated NAME.bitmap and NAME.rgb in as NAME_bitmap and NAME_rgb.
function(embed_picture header name)
  embed_asset(${header} ${name}_bitmap ${GENERATED}/${name}.bitmap)
  embed_asset(${header} ${name}_rgb ${GENERATED}/${name}.rgb)
endfunction()
