# What "cmake --install" puts in place: both programs, the man page, the README and the new-game
# template; with the window, its desktop entry, file type and icons.
include(GNUInstallDirs)

# The name the desktop knows the program by: the desktop entry, its icon and the file type's
# package are named after it, and the window tells it to the compositor.
set(PIONVERT_ID_BUREAU fr.pionvert.Pionvert3)
set(PIONVERT_DONNEES_DIR ${CMAKE_INSTALL_DATAROOTDIR}/pionvert3)

target_compile_definitions(pionvert-cli PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}")
install(TARGETS pionvert-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian keeps man pages compressed.
configure_file(data/pionvert-cli.1.in pionvert-cli.1 @ONLY)
set(manuel ${CMAKE_CURRENT_BINARY_DIR}/manuel/pionvert-cli.1.gz)
add_custom_command(
  OUTPUT ${manuel}
  COMMAND ${CMAKE_COMMAND} -E make_directory manuel
  COMMAND ${CMAKE_COMMAND} -E copy pionvert-cli.1 manuel/pionvert-cli.1
  COMMAND gzip -9nf manuel/pionvert-cli.1
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pionvert-cli.1
  VERBATIM)
add_custom_target(pionvert_manuel ALL DEPENDS ${manuel})
install(FILES ${manuel} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pionvert3)
install(FILES assets/start.sch DESTINATION ${PIONVERT_DONNEES_DIR})

if(PIONVERT_UI)
  target_compile_definitions(pionvert PRIVATE PIONVERT_VERSION="${PROJECT_VERSION}"
                                              PIONVERT_ID_BUREAU="${PIONVERT_ID_BUREAU}")
  install(TARGETS pionvert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES data/${PIONVERT_ID_BUREAU}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES data/${PIONVERT_ID_BUREAU}.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)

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
