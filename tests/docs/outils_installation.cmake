# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the install and package checks (cmake -P scripts).
cmake_minimum_required(VERSION 3.25)

# An installed program carries no debug information.
function(verifier_sans_debogage programme)
  execute_process(COMMAND "${READELF}" -S --wide "${programme}"
                  OUTPUT_VARIABLE sections RESULT_VARIABLE code ERROR_VARIABLE erreurs)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "readelf ${programme} : ${erreurs}")
  endif()
  if(sections MATCHES "\\.debug_")
    message(FATAL_ERROR "${programme} est installé avec ses informations de débogage")
  endif()
endfunction()

# The menu entry passes desktop-file-validate and holds each expected line.
function(verifier_entree entree)
  file(READ "${entree}" contenu)
  foreach(attendue IN LISTS ARGN)
    string(FIND "\n${contenu}" "\n${attendue}\n" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "« ${attendue} » manque dans ${entree} :\n${contenu}")
    endif()
  endforeach()
  # Apart: a list item cannot hold the semicolons.
  if(NOT contenu MATCHES "\nCategories=Game;BoardGame;\n")
    message(FATAL_ERROR "${entree} n'est pas rangé dans Jeux, jeux de plateau :\n${contenu}")
  endif()
  if(NOT contenu MATCHES "\nMimeType=application/x-pelumar;\n")
    message(FATAL_ERROR "${entree} n'ouvre pas les parties enregistrées (MimeType) :\n${contenu}")
  endif()
  if(NOT contenu MATCHES "\nComment=[^\n]*(é|è|à)")
    message(FATAL_ERROR "${entree} n'a pas de commentaire en français")
  endif()
  execute_process(COMMAND "${VALIDER}" "${entree}" RESULT_VARIABLE code OUTPUT_VARIABLE avis ERROR_VARIABLE avis)
  if(NOT code EQUAL 0 OR avis MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate refuse ${entree} :\n${avis}")
  endif()
endfunction()

# The files that make Pelumar a desktop program, under an install root.
set(fichiers_installes
  games/pelumar
  bin/pelumar-engine
  share/pelumar/regles.pdf
  share/applications/pelumar.desktop
  share/metainfo/io.github.pelumar.Pelumar.metainfo.xml
  share/mime/packages/pelumar.xml
  share/icons/hicolor/scalable/apps/pelumar.svg
  share/icons/hicolor/16x16/apps/pelumar.png
  share/icons/hicolor/32x32/apps/pelumar.png
  share/icons/hicolor/48x48/apps/pelumar.png
  share/icons/hicolor/256x256/apps/pelumar.png
  share/man/man6/pelumar.6
  share/man/man6/pelumar-engine.6
  share/man/fr/man6/pelumar.6
  share/man/fr/man6/pelumar-engine.6)

# The shared-mime-info package installed under `racine` (a usr tree) is read
# by update-mime-database, which then gives *.pelumar the type
# application/x-pelumar.
function(verifier_type_mime racine dossier)
  if(NOT MIME OR NOT EXISTS "${MIME}")
    message(FATAL_ERROR "update-mime-database introuvable : installer shared-mime-info (scripts/installer_dependances.sh)")
  endif()
  file(REMOVE_RECURSE "${dossier}")
  file(COPY "${racine}/share/mime/packages" DESTINATION "${dossier}")
  # Looked for there, the folder draws no note on the search path.
  get_filename_component(parent "${dossier}" DIRECTORY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${parent} "${MIME}" "${dossier}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE avis ERROR_VARIABLE avis)
  if(NOT code EQUAL 0 OR NOT avis STREQUAL "")
    message(FATAL_ERROR "update-mime-database refuse share/mime/packages/pelumar.xml :\n${avis}")
  endif()
  file(READ "${dossier}/globs2" globs)
  if(NOT globs MATCHES "application/x-pelumar:\\*\\.pelumar")
    message(FATAL_ERROR "*.pelumar n'est pas du type application/x-pelumar :\n${globs}")
  endif()
  file(REMOVE_RECURSE "${dossier}")
endfunction()
