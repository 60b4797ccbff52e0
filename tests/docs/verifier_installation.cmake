# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install --strip` makes Pelumar a desktop program: the game in
# <prefix>/games and the engine tool in <prefix>/bin, both without debug
# information, the rules document, the icon, the metainfo, the manual pages
# and a valid menu entry that starts the game by its absolute path, the path
# of the final prefix also when a packager stages the files under DESTDIR.
include(${CMAKE_CURRENT_LIST_DIR}/outils_installation.cmake)
if(NOT VALIDER OR NOT EXISTS "${VALIDER}")
  message(FATAL_ERROR "desktop-file-validate introuvable : installer desktop-file-utils (scripts/installer_dependances.sh)")
endif()

# case | prefix given to --install | DESTDIR (empty: none)
set(cas
  "préfixe|${PREFIXE}/direct|"
  "DESTDIR|/opt/pelumar-essai|${PREFIXE}/paquet")
foreach(un_cas IN LISTS cas)
  string(REPLACE "|" ";" champs "${un_cas}")
  list(GET champs 0 nom)
  list(GET champs 1 prefixe)
  list(LENGTH champs n)
  set(destdir "")
  if(n GREATER 2)
    list(GET champs 2 destdir)
  endif()
  set(racine "${destdir}${prefixe}")
  file(REMOVE_RECURSE "${PREFIXE}")

  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
                          ${CMAKE_COMMAND} --install "${ARBRE}" --prefix "${prefixe}" --strip
                  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${nom} : cmake --install a échoué :\n${sortie}")
  endif()

  foreach(fichier IN LISTS fichiers_installes)
    if(NOT EXISTS "${racine}/${fichier}")
      message(FATAL_ERROR "${nom} : ${fichier} n'est pas installé sous ${racine}")
    endif()
  endforeach()
  verifier_sans_debogage("${racine}/games/pelumar")
  verifier_sans_debogage("${racine}/bin/pelumar-engine")
  verifier_entree("${racine}/share/applications/pelumar.desktop"
    "Name=Pelumar" "Exec=${prefixe}/games/pelumar %f" "Icon=pelumar")
endforeach()
file(REMOVE_RECURSE "${PREFIXE}")
