# `make package`: a Debian package of everything `cmake --install` puts in place, under /usr
# in the Debian layout for games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quib)
set(CPACK_PACKAGE_VENDOR "The Quib developers")
set(CPACK_PACKAGE_CONTACT "The Quib developers")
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
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are drawn in DejaVu Sans, which no library link reveals.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
