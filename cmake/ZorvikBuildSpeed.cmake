# What makes the build quicker without changing what it builds:
# - ccache, where installed, in front of the compiler: a rebuild of unchanged sources, another
#   clone of the tree or a switch of branch reuses the objects already compiled. The cache keys
#   are made relative to the source tree, so clones in other folders share them.
# - mold, where installed, as the linker: the programs and test programs link in a fraction of
#   the time the default linker takes.
# scripts/bootstrap installs both. The presets also compile each target's sources in batches
# (CMAKE_UNITY_BUILD): the toolkit's headers are then parsed once a batch instead of once a file.
find_program(ZORVIK_CCACHE ccache)
if(ZORVIK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${ZORVIK_CCACHE})
endif()

find_program(ZORVIK_MOLD mold)
if(ZORVIK_MOLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-fuse-ld=mold)
endif()

# Sources that share a batch badly (file-local names that clash with a neighbour's) are compiled
# on their own: zorvik_compile_alone(<target> <source>...), sources relative to the target's folder.
function(zorvik_compile_alone target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS ARGN)
    set_source_files_properties("${folder}/${source}" TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
