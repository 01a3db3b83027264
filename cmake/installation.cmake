# SPDX-License-Identifier: GPL-3.0-or-later
# What "cmake --install" puts in place: both programs, the tool's man page and bash completion, the
# README, the licence, the changelogs and the new-game template; with the window, its man page,
# desktop entry, AppStream metadata, file type and icons.
include(GNUInstallDirs)

# A game, as Debian files its games: the programs in games/ beside bin/, their man pages in section 6.
set(PIONVERT_PROGRAMMES_DIR games)
set(PIONVERT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pionvert3)

# The name the desktop knows the program by: the desktop entry, its icon and the file type's
# package are named after it, and the window tells it to the compositor.
set(PIONVERT_ID_BUREAU fr.pionvert.Pionvert3)
set(PIONVERT_DONNEES_DIR ${CMAKE_INSTALL_DATAROOTDIR}/pionvert3)

target_compile_definitions(pionvert-cli PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}")
install(TARGETS pionvert-cli RUNTIME DESTINATION ${PIONVERT_PROGRAMMES_DIR})

# Debian keeps man pages, changelogs and documents over 4 kB compressed, without the name and
# date gzip would store.
# Usage: pionvert_gzip(SOURCE INSTALLED_NAME DESTINATION)
function(pionvert_gzip source nom destination)
  set(dossier ${CMAKE_CURRENT_BINARY_DIR}/gzip/${destination})
  add_custom_command(
    OUTPUT ${dossier}/${nom}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dossier}/${nom}
    COMMAND gzip -9nf ${dossier}/${nom}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${destination}/${nom} cible)
  add_custom_target(pionvert_gzip_${cible} ALL DEPENDS ${dossier}/${nom}.gz)
  install(FILES ${dossier}/${nom}.gz DESTINATION ${destination})
endfunction()

# The tool's completion for bash, where bash-completion loads it on first use; under the install
# prefix, at the place bash-completion's own prefix gives it.
set(completions ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_get_variable(completions_bash bash-completion completionsdir)
  pkg_get_variable(prefixe_bash bash-completion prefix)
  if(prefixe_bash AND completions_bash MATCHES "^${prefixe_bash}/(.+)$")
    set(completions ${CMAKE_MATCH_1})
  endif()
endif()
install(FILES data/pionvert-cli.bash DESTINATION ${completions} RENAME pionvert-cli)

configure_file(data/pionvert-cli.6.in pionvert-cli.6 @ONLY)
pionvert_gzip(${CMAKE_CURRENT_BINARY_DIR}/pionvert-cli.6 pionvert-cli.6 ${CMAKE_INSTALL_MANDIR}/man6)
pionvert_gzip(${CMAKE_CURRENT_SOURCE_DIR}/data/changelog.Debian changelog.Debian ${PIONVERT_DOC_DIR})
pionvert_gzip(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md changelog ${PIONVERT_DOC_DIR})
pionvert_gzip(${CMAKE_CURRENT_SOURCE_DIR}/README.md README.md ${PIONVERT_DOC_DIR})

install(FILES data/copyright DESTINATION ${PIONVERT_DOC_DIR})
install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME pionvert3)
install(FILES assets/start.sch DESTINATION ${PIONVERT_DONNEES_DIR})

if(PIONVERT_UI)
  target_compile_definitions(pionvert PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}"
                                              PIONVERT_ID_BUREAU="${PIONVERT_ID_BUREAU}")
  install(TARGETS pionvert RUNTIME DESTINATION ${PIONVERT_PROGRAMMES_DIR})
  # The desktop entry starts the program by its installed path, made at install time (cpack
  # installs into /usr): a session's PATH may leave /usr/games out.
  set(entree ${CMAKE_CURRENT_BINARY_DIR}/${PIONVERT_ID_BUREAU}.desktop)
  install(CODE "set(PIONVERT_PROGRAMME \"\${CMAKE_INSTALL_PREFIX}/${PIONVERT_PROGRAMMES_DIR}/pionvert\")
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/${PIONVERT_ID_BUREAU}.desktop.in ${entree} @ONLY)")
  install(FILES ${entree} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES data/${PIONVERT_ID_BUREAU}.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
  configure_file(data/pionvert.6.in pionvert.6 @ONLY)
  pionvert_gzip(${CMAKE_CURRENT_BINARY_DIR}/pionvert.6 pionvert.6 ${CMAKE_INSTALL_MANDIR}/man6)

  # What software centres show; the screenshots are those of docs/, published under this address.
  set(PIONVERT_URL_SITE "https://pionvert.fr/" CACHE STRING "The project's home page, in the AppStream metadata")
  set(PIONVERT_URL_CAPTURES "https://pionvert.fr/captures" CACHE STRING
      "Where the pictures of docs/ are published, for the AppStream screenshots")
  configure_file(data/${PIONVERT_ID_BUREAU}.metainfo.xml.in ${PIONVERT_ID_BUREAU}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PIONVERT_ID_BUREAU}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  # The theme's icons: the drawing itself, and pictures rendered from it for the fixed sizes.
  set(icones ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  install(FILES assets/icone.svg DESTINATION ${icones}/scalable/apps RENAME ${PIONVERT_ID_BUREAU}.svg)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(taille 48 128)
    set(image ${CMAKE_CURRENT_BINARY_DIR}/icones/${taille}/${PIONVERT_ID_BUREAU}.png)
    add_custom_command(
      OUTPUT ${image}
      COMMAND ${CMAKE_COMMAND} -E make_directory icones/${taille}
      COMMAND ${RSVG_CONVERT} --width ${taille} --height ${taille} --output ${image}
              ${CMAKE_CURRENT_SOURCE_DIR}/assets/icone.svg
      DEPENDS assets/icone.svg
      VERBATIM)
    list(APPEND images ${image})
    install(FILES ${image} DESTINATION ${icones}/${taille}x${taille}/apps)
  endforeach()
  add_custom_target(pionvert_icones ALL DEPENDS ${images})
endif()

# Stripped as Debian strips its programs: the compilers' notes in .comment and .note go too.
set(programmes pionvert-cli)
if(PIONVERT_UI)
  list(APPEND programmes pionvert)
endif()
foreach(programme ${programmes})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                            \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PIONVERT_PROGRAMMES_DIR}/${programme}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()
