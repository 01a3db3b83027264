# What "cmake --install" puts in place: both programs, the tool's man page and bash completion, the
# README and the new-game template; with the window, its man page, desktop entry, AppStream
# metadata, file type and icons.
include(GNUInstallDirs)

# The name the desktop knows the program by: the desktop entry, its icon and the file type's
# package are named after it, and the window tells it to the compositor.
set(PIONVERT_ID_BUREAU fr.pionvert.Pionvert3)
set(PIONVERT_DONNEES_DIR ${CMAKE_INSTALL_DATAROOTDIR}/pionvert3)

target_compile_definitions(pionvert-cli PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}")
install(TARGETS pionvert-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian keeps man pages compressed.
function(pionvert_manuel nom section)
  configure_file(data/${nom}.${section}.in ${nom}.${section} @ONLY)
  set(manuel ${CMAKE_CURRENT_BINARY_DIR}/manuel/${nom}.${section}.gz)
  add_custom_command(
    OUTPUT ${manuel}
    COMMAND ${CMAKE_COMMAND} -E make_directory manuel
    COMMAND ${CMAKE_COMMAND} -E copy ${nom}.${section} manuel/${nom}.${section}
    COMMAND gzip -9nf manuel/${nom}.${section}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${nom}.${section}
    VERBATIM)
  add_custom_target(manuel_${nom} ALL DEPENDS ${manuel})
  install(FILES ${manuel} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
pionvert_manuel(pionvert-cli 1)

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

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pionvert3)
install(FILES assets/start.sch DESTINATION ${PIONVERT_DONNEES_DIR})

if(PIONVERT_UI)
  target_compile_definitions(pionvert PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}"
                                              PIONVERT_ID_BUREAU="${PIONVERT_ID_BUREAU}")
  install(TARGETS pionvert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES data/${PIONVERT_ID_BUREAU}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES data/${PIONVERT_ID_BUREAU}.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
  pionvert_manuel(pionvert 6)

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
