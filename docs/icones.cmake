# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Pelumar's icon as PNG files, drawn at build time from the SVG sources: the
# windows embed them and the desktop's menus take them from the icon theme,
# so that nothing needs SVG support at run time. The smallest sizes come
# from a simplified drawing that stays readable there. Included by ui/commun/,
# whose library embeds the files.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
include(GNUInstallDirs)

add_executable(pelumar_icones ${CMAKE_CURRENT_LIST_DIR}/svg_vers_png.cpp)
target_link_libraries(pelumar_icones PRIVATE Qt6::Gui Qt6::Svg)
pelumar_outil_de_construction(pelumar_icones)

set(PELUMAR_DOSSIER_ICONES ${CMAKE_CURRENT_BINARY_DIR}/icones)
set(tailles_petites 16 22 24)
set(tailles_grandes 32 48 64 128 256)
set(PELUMAR_ICONES_PNG "")
foreach(taille IN LISTS tailles_petites tailles_grandes)
  list(APPEND PELUMAR_ICONES_PNG ${PELUMAR_DOSSIER_ICONES}/pelumar-${taille}.png)
endforeach()

add_custom_command(
  OUTPUT ${PELUMAR_ICONES_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PELUMAR_DOSSIER_ICONES}
  COMMAND pelumar_icones ${CMAKE_CURRENT_LIST_DIR}/pelumar_petit.svg ${PELUMAR_DOSSIER_ICONES} ${tailles_petites}
  COMMAND pelumar_icones ${CMAKE_CURRENT_LIST_DIR}/pelumar.svg ${PELUMAR_DOSSIER_ICONES} ${tailles_grandes}
  DEPENDS pelumar_icones ${CMAKE_CURRENT_LIST_DIR}/pelumar_petit.svg ${CMAKE_CURRENT_LIST_DIR}/pelumar.svg
  COMMENT "Drawing Pelumar's icon at ${tailles_petites} ${tailles_grandes} pixels"
  VERBATIM)

set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pelumar.svg DESTINATION ${theme}/scalable/apps)
foreach(taille IN LISTS tailles_petites tailles_grandes)
  install(FILES ${PELUMAR_DOSSIER_ICONES}/pelumar-${taille}.png
          DESTINATION ${theme}/${taille}x${taille}/apps RENAME pelumar.png)
endforeach()
