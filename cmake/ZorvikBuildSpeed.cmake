# What makes the build quicker without changing what it builds:
# - ccache, where installed, in front of the compiler: a rebuild of unchanged sources, another
#   clone of the tree or a switch of branch reuses the objects already compiled. The cache keys
#   are made relative to the source tree, so clones in other folders share them; the sloppiness
#   lets it cache sources compiled with the shared precompiled header (below).
# - mold, where installed, as the linker: the programs and test programs link in a fraction of
#   the time the default linker takes.
# scripts/bootstrap installs both. The presets also compile each target's sources in batches
# (CMAKE_UNITY_BUILD): the toolkit's headers are then parsed once a batch instead of once a file.
find_program(ZORVIK_CCACHE ccache)
if(ZORVIK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZORVIK_CCACHE})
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

# Both builds compile the test programs' own sources without optimisation: they are half of
# what a build compiles, and twice as quick to compile so; the libraries they test keep the
# build's optimisation (and in the sanitizer build the sanitizers check both alike).
# Checked calls need optimised code: unoptimised test code goes without them.
set(ZORVIK_TEST_CODE_OPTIONS -O0 -U_FORTIFY_SOURCE)

# The toolkit's and the standard library's headers, and the test framework's, are more than half
# of what each batch compiles. They are compiled once a build into a precompiled header that every
# target reaching the toolkit's Gui module shares; the test programs share one with the test
# framework in it as well. zorvik_share_precompiled_headers() runs once every target is defined.
set(ZORVIK_SHARED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional>
  <set> <stdexcept> <string> <utility> <vector>
  <QByteArray> <QColor> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QGuiApplication>
  <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QPainter> <QPainterPath>
  <QPointF> <QRectF> <QSize> <QString> <QStringList> <QTimer> <QTransform> <QUrl>)

# Whether <target> links <wanted>, itself or through the project's own libraries.
function(zorvik_reaches target wanted out)
  set(queue ${target})
  set(seen "")
  set(found FALSE)
  while(queue AND NOT found)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(linked ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS linked interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(item STREQUAL wanted)
        set(found TRUE)
      elseif(TARGET ${item})
        list(APPEND queue ${item})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zorvik_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS below)
    zorvik_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(zorvik_share_precompiled_headers)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  set(host_source "${PROJECT_BINARY_DIR}/zorvik_shared_headers.cpp")
  file(CONFIGURE OUTPUT "${host_source}" CONTENT "// Compiles the shared precompiled header.\n")
  add_library(zorvik_headers_gui STATIC "${host_source}")
  target_link_libraries(zorvik_headers_gui PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(zorvik_headers_gui PRIVATE ${ZORVIK_SHARED_HEADERS})
  set(hosts zorvik_headers_gui)
  if(TARGET GTest::gtest)
    add_library(zorvik_headers_test STATIC "${host_source}")
    target_link_libraries(zorvik_headers_test PRIVATE Qt6::Core Qt6::Gui GTest::gtest)
    target_compile_options(zorvik_headers_test PRIVATE ${ZORVIK_TEST_CODE_OPTIONS})
    target_precompile_headers(zorvik_headers_test PRIVATE ${ZORVIK_SHARED_HEADERS} <gtest/gtest.h>)
    list(APPEND hosts zorvik_headers_test)
  endif()

  get_property(common DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  set(common_test ${common} ${ZORVIK_TEST_CODE_OPTIONS})
  zorvik_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target IN_LIST hosts OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    zorvik_reaches(${target} Qt6::Gui gui)
    if(NOT gui)
      continue()
    endif()
    # The file that gathers the moc's output holds next to nothing: loading the header would be
    # most of its compiling.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    # A header is shared only by targets compiled with the options it was compiled with.
    get_target_property(options ${target} COMPILE_OPTIONS)
    zorvik_reaches(${target} GTest::gtest test)
    if(test AND TARGET zorvik_headers_test AND "${options}" STREQUAL "${common_test}")
      target_precompile_headers(${target} REUSE_FROM zorvik_headers_test)
    elseif("${options}" STREQUAL "${common}")
      target_precompile_headers(${target} REUSE_FROM zorvik_headers_gui)
    endif()
  endforeach()
endfunction()
