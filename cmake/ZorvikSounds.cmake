# zorvik_episode_sounds(EPISODE n DIRECTORY dir FILES_VAR var [TARGET name])
# Generates episode n's sounds into `dir` at build time:
#   dir/clicksnd.flac   the click (class clicksnd)
#   dir/bgsnd.flac      the background loop (class bgsnd)
#   dir/loader.flac     the loader tune
# Sets `var` in the caller to those three paths (in that order) for the movie packer, and
# makes a target (default zorvik_sounds_epN) that builds them. Call it from the directory
# whose targets use the files.
function(zorvik_episode_sounds)
  cmake_parse_arguments(ARG "" "EPISODE;DIRECTORY;FILES_VAR;TARGET" "" ${ARGN})
  if(NOT ARG_EPISODE OR NOT ARG_DIRECTORY OR NOT ARG_FILES_VAR)
    message(FATAL_ERROR "zorvik_episode_sounds: EPISODE, DIRECTORY and FILES_VAR are required")
  endif()
  if(NOT ARG_TARGET)
    set(ARG_TARGET zorvik_sounds_ep${ARG_EPISODE})
  endif()
  set(files "${ARG_DIRECTORY}/clicksnd.flac" "${ARG_DIRECTORY}/bgsnd.flac" "${ARG_DIRECTORY}/loader.flac")
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_DIRECTORY}"
    COMMAND $<TARGET_FILE:soundgen> episode ${ARG_EPISODE} "${ARG_DIRECTORY}"
    DEPENDS soundgen
    COMMENT "Generating the sounds of episode ${ARG_EPISODE}"
    VERBATIM)
  add_custom_target(${ARG_TARGET} DEPENDS ${files})
  set(${ARG_FILES_VAR} ${files} PARENT_SCOPE)
endfunction()
