# `make package`: a Debian package of everything `cmake --install` puts in place, under /usr
# in the Debian layout for games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quib)
set(CPACK_PACKAGE_VENDOR "The Quib developers")
set(CPACK_PACKAGE_CONTACT ${QUIB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUIB_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board-and-dice game: steer the Quib past the chips")
# The long description, wrapped as Debian's control files want it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quib is a board-and-dice game for one player, in German or in English.\n"
    "You steer the red Quib from the bottom row of a nine by nine board to the\n"
    "top row while three dice push nine blue chips down towards it.\n"
    "\n"
    "The package also holds quib-sim, which replays scripts of the game and\n"
    "plays many games with simulated players.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs stripped as Debian strips them: their symbols, and the compiler's notes.
find_program(QUIB_STRIP NAMES ${CMAKE_STRIP} strip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/strip_programs.cmake.in strip_programs.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/strip_programs.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are drawn in DejaVu Sans, which no library link reveals.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
