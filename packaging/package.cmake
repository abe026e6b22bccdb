# The Debian package that `cpack -G DEB` makes from a release build: its name, version, dependencies
# and description. Included last from the top-level CMakeLists.txt, after every install rule.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quickspy)
set(CPACK_PACKAGE_VENDOR "The Quickspy developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the dot hidden in a random texture")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quickspy is a single-player visual-search game. Each round a freshly generated"
  "pixel texture fills most of the window, a small coloured dot hides in it, and"
  "the player has five seconds to find it and click it."
  "A game has fifteen rounds; runs of consecutive hits score from a steep table,"
  "and the Hard difficulty mutes the dot's colours for six times the points.")
set(CPACK_PACKAGE_VERSION ${QUICKSPY_PACKAGE_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: Qt's X11 platform plugin to show a window at all, Qt SQL's SQLite driver
# for the player's record, and the metric twins of the faces the screens are drawn in; Wayland, a
# sound server and Qt's own catalogues (its dialogs in the user's language) are wanted, not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, pulseaudio | pipewire-pulse, qt6-translations-l10n")

include(CPack)
