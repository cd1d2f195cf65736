# Fails when a source of a lower layer includes a header of a higher one, or when the
# runtime's sources name the game.
#   cmake -DSOURCE_DIR=<project> -P cmake/LayerCheck.cmake
#
# The layers, lowest first, and what each may include besides itself (README, "Layers"):
#   runtime   nothing else: it knows no game
#   content   runtime
#   engine    runtime
#   session   runtime, content, engine
#   shell     runtime, content, engine, session
#   tools     runtime, content, engine, session, shell
#   bench     runtime, content, engine, session, shell
# A header is known by its path below its layer's folder ("audio/Sound.h", "GameLoader.h");
# an include that names no source header (Qt, generated files) is no layer's.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<the project's source folder>")
endif()

set(layers runtime content engine session shell tools bench)
set(may_include_runtime "")
set(may_include_content runtime)
set(may_include_engine runtime)
set(may_include_session runtime content engine)
set(may_include_shell runtime content engine session)
set(may_include_tools runtime content engine session shell)
set(may_include_bench runtime content engine session shell)

# Every header's layer, under its file name and each path of folders below the layer.
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}/${layer}" "${SOURCE_DIR}/${layer}/*.h")
  foreach(header IN LISTS headers)
    set(suffix "${header}")
    while(TRUE)
      string(MAKE_C_IDENTIFIER "${suffix}" key)
      set(header_layers_${key} ${header_layers_${key}} ${layer})
      string(FIND "${suffix}" "/" slash)
      if(slash EQUAL -1)
        break()
      endif()
      math(EXPR slash "${slash} + 1")
      string(SUBSTRING "${suffix}" ${slash} -1 suffix)
    endwhile()
  endforeach()
endforeach()

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      string(MAKE_C_IDENTIFIER "${included}" key)
      set(owners ${header_layers_${key}})
      if(NOT owners OR layer IN_LIST owners)
        continue()
      endif()
      set(allowed FALSE)
      foreach(owner IN LISTS owners)
        if(owner IN_LIST may_include_${layer})
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        list(JOIN owners "/" owner_text)
        string(APPEND faults "  ${where} (${layer}) includes \"${included}\" of ${owner_text}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# The runtime could host another movie: none of its sources names this game.
file(GLOB_RECURSE runtime_sources "${SOURCE_DIR}/runtime/*.h" "${SOURCE_DIR}/runtime/*.cpp")
foreach(source IN LISTS runtime_sources)
  file(STRINGS "${source}" named REGEX "[Zz][Oo][Rr][Vv][Ii][Kk]")
  if(named)
    file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
    string(APPEND faults "  ${where} (runtime) names the game\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The layers are crossed:\n${faults}")
endif()
message(STATUS "Layers: every include points down")
