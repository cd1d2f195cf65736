# The Debian package of the seven programs, made by cpack from the install rules:
#   cmake --build build/default && (cd build/default && cpack)
# gives build/default/zorvik_<version>_<arch>.deb. Its dependencies are worked out from the
# programs themselves by dpkg-shlibdeps.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zorvik")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zorvik developers")
set(CPACK_PACKAGE_CONTACT "The Zorvik developers <games@zorvik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hidden-number games with a magnifying lens")
set(CPACK_PACKAGE_DESCRIPTION
"Seven small games, one program per episode. The numbers 1 to 20 hide in a
picture, each tinted like its surroundings, turned and slanted; a magnifying
lens follows the mouse at twice the size, and only clicks seen through the
lens count. Three levels against the clock, pause, sound and tips, and a
game-over page that submits the score online.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/ProgramsToGames.cmake")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVIK_WEB_SITE_URL}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# gzip: the programs are mostly their pictures and sounds, already compressed; xz made the
# package a fifth smaller (19 against 23 MB) and took three times as long to make it.
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")
# The faces the pages are drawn in are Debian's font packages, named in the font table: the
# package depends on each, and on the broad fallback face.
file(READ "${PROJECT_SOURCE_DIR}/content/fonts/fonts.json" font_table)
string(JSON face_count LENGTH "${font_table}" faces)
math(EXPR last_face "${face_count} - 1")
set(font_packages fontconfig fonts-dejavu-core)
foreach(i RANGE ${last_face})
  string(JSON font_package ERROR_VARIABLE no_package GET "${font_table}" faces ${i} package)
  if(NOT no_package)
    list(APPEND font_packages "${font_package}")
  endif()
endforeach()
list(REMOVE_DUPLICATES font_packages)
list(JOIN font_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# On a Wayland desktop the toolkit's own Wayland support draws the windows natively; without it
# they run through the desktop's X11 compatibility.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Installed folders are world-readable; cpack would otherwise keep the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
