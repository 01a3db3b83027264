# SPDX-License-Identifier: GPL-3.0-or-later
# "cpack" in the build folder makes the Debian package pionvert3_<version>-<revision>_<arch>.deb of
# what "cmake --install" puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pionvert3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

# The Debian changelog's latest entry gives the package's revision, for the project's version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/changelog.Debian)
file(STRINGS data/changelog.Debian premiere_ligne LIMIT_COUNT 1)
if(NOT premiere_ligne MATCHES "^pionvert3 \\(([^-]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "data/changelog.Debian : la première ligne « ${premiere_ligne} » ne donne pas la version du paquet")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog.Debian : sa dernière entrée est la version ${CMAKE_MATCH_1}, le projet la version ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(CPACK_PACKAGE_CONTACT "Les développeurs de Pionvert3 <pionvert3@pionvert.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "échiquier pour les parties d'échecs par correspondance")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Chaque coup voyage dans un fichier de partie : on ouvre le fichier reçu de\n"
    "l'adversaire, on voit l'échiquier de son côté, on joue un demi-coup (seules\n"
    "les cases légales sont proposées) et Pionvert3 écrit le fichier suivant, à\n"
    "envoyer soi-même. pionvert-cli lit et joue les mêmes fichiers sans fenêtre.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, found by dpkg-shlibdeps; the file type needs the MIME database,
# the menu's file associations and xdg-open their tools, the window's look its font, Qt's own
# dialogs their French texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "desktop-file-utils, xdg-utils, hicolor-icon-theme, fonts-comic-neue, qt6-translations-l10n")
# An analysis engine, run only when the player asks for one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "stockfish")
include(CPack)
