# One program per episode. The episode's identity is read from its package source,
# content/epN/episode.json, which is the one place it is written down.
include(GNUInstallDirs)

# zorvik_embed_container(target container [DEPENDS ...]): links the container file into the
# target as the Qt resource ":/TFORM_MAIN", the game window's movie. The file goes through
# rcc's two-pass mode: rcc patches the bytes straight into an object file, so a movie of
# several megabytes is never compiled as a C++ array.
function(zorvik_embed_container target container)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}_movie.qrc")
  file(CONFIGURE OUTPUT "${qrc}" CONTENT
"<RCC><qresource prefix=\"/\"><file alias=\"TFORM_MAIN\">${container}</file></qresource></RCC>
")
  # Stored as it is: the movie's pictures are compressed already, and the program reads
  # the bytes straight from its image.
  qt_add_big_resources(objects "${qrc}" OPTIONS --no-compress)
  if(ARG_DEPENDS)
    get_filename_component(name "${qrc}" NAME_WE)
    add_dependencies(big_resources_${name} ${ARG_DEPENDS})
  endif()
  target_sources(${target} PRIVATE ${objects})
endfunction()

# zorvik_embed_movie(target movie [DEPENDS ...]): wraps the movie file into the embedded-movie
# container with the standard player settings, and embeds that.
function(zorvik_embed_movie target movie)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(container "${CMAKE_CURRENT_BINARY_DIR}/${target}.container")
  add_custom_command(OUTPUT "${container}"
    COMMAND moviecontainer "${movie}" "${container}"
    DEPENDS moviecontainer "${movie}" ${ARG_DEPENDS}
    COMMENT "Wrapping the movie of ${target}"
    VERBATIM)
  add_custom_target(${target}_container DEPENDS "${container}")
  zorvik_embed_container(${target} "${container}" DEPENDS ${target}_container)
endfunction()

function(zorvik_add_episode episode)
  set(package "${PROJECT_SOURCE_DIR}/content/ep${episode}/episode.json")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${package}")
  file(READ "${package}" json)
  string(JSON number GET "${json}" episode)
  string(JSON title_word GET "${json}" titleWord)
  string(JSON intro_spaces GET "${json}" introSpaces)
  if(NOT number EQUAL episode)
    message(FATAL_ERROR "${package}: field 'episode' is ${number}, expected ${episode}")
  endif()

  set(target Zorvik_${episode})
  set(ZORVIK_EPISODE ${episode})
  set(ZORVIK_TITLE "Зорвик ${episode} - ${title_word}")
  set(ZORVIK_INTRO_SPACES ${intro_spaces})
  set(gen_dir "${CMAKE_CURRENT_BINARY_DIR}/episode${episode}")
  configure_file("${PROJECT_SOURCE_DIR}/shell/EpisodeIdentity.h.in" "${gen_dir}/EpisodeIdentity.h" @ONLY)

  add_executable(${target} "${PROJECT_SOURCE_DIR}/shell/main.cpp")
  target_include_directories(${target} PRIVATE "${gen_dir}")
  target_link_libraries(${target} PRIVATE zorvik_shell)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

  # Its entry in the desktop's menus, under the same title as its windows.
  set(ZORVIK_PROGRAM ${target})
  set(entry "${gen_dir}/zorvik-${episode}.desktop")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/zorvik.desktop.in" "${entry}" @ONLY)
  install(FILES "${entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

  # Its manual page, compressed as Debian keeps them.
  set(manual "${gen_dir}/${target}.6")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/zorvik.6.in" "${manual}" @ONLY)
  add_custom_command(OUTPUT "${manual}.gz"
    COMMAND gzip -9nc "${manual}" > "${manual}.gz"
    DEPENDS "${manual}"
    COMMENT "Compressing the manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}_manual ALL DEPENDS "${manual}.gz")
  install(FILES "${manual}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

  # What a software centre shows of it; its screenshot is published on the web site
  # (target zorvik_screenshots renders them).
  set(ZORVIK_COMPONENT_ID "example.zorvik.Zorvik${episode}")
  set(metainfo "${gen_dir}/${ZORVIK_COMPONENT_ID}.metainfo.xml")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/zorvik.metainfo.xml.in" "${metainfo}" @ONLY)
  install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  # The episode's movie, painted and packed by the build (content/), wrapped and embedded.
  get_target_property(movie zorvik_movie_${episode} ZORVIK_MOVIE_FILE)
  zorvik_embed_movie(${target} "${movie}" DEPENDS zorvik_movie_${episode})
endfunction()
