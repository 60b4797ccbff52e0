# `cmake --install` makes Pelumar a desktop program: the rules document, the
# icon and a valid menu entry that starts the program in the folder of
# regles.pdf, where "Aide ?" looks for it. The entry names the folder of the
# final prefix, also when a packager stages the files under DESTDIR.
cmake_minimum_required(VERSION 3.25)
if(NOT VALIDER OR NOT EXISTS "${VALIDER}")
  message(FATAL_ERROR "desktop-file-validate introuvable : installer desktop-file-utils (scripts/installer-dependances.sh)")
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
                          ${CMAKE_COMMAND} --install "${ARBRE}" --prefix "${prefixe}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${nom} : cmake --install a échoué :\n${sortie}")
  endif()

  set(fichiers
    share/pelumar/regles.pdf
    share/icons/hicolor/scalable/apps/pelumar.svg
    share/applications/pelumar.desktop)
  if(AVEC_PROGRAMME)
    list(APPEND fichiers bin/pelumar)
  endif()
  foreach(fichier IN LISTS fichiers)
    if(NOT EXISTS "${racine}/${fichier}")
      message(FATAL_ERROR "${nom} : ${fichier} n'est pas installé sous ${racine}")
    endif()
  endforeach()

  set(entree "${racine}/share/applications/pelumar.desktop")
  file(READ "${entree}" contenu)
  foreach(attendue
      "Name=Pelumar" "Exec=pelumar" "Icon=pelumar" "Path=${prefixe}/share/pelumar")
    string(FIND "\n${contenu}" "\n${attendue}\n" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "${nom} : « ${attendue} » manque dans pelumar.desktop :\n${contenu}")
    endif()
  endforeach()
  # Apart: a list item cannot hold the semicolons.
  if(NOT contenu MATCHES "\nCategories=Game;BoardGame;\n")
    message(FATAL_ERROR "${nom} : pelumar.desktop n'est pas rangé dans Jeux, jeux de plateau :\n${contenu}")
  endif()
  if(NOT contenu MATCHES "\nComment=[^\n]*(é|è|à)")
    message(FATAL_ERROR "${nom} : pelumar.desktop n'a pas de commentaire en français")
  endif()

  execute_process(COMMAND "${VALIDER}" "${entree}" RESULT_VARIABLE code OUTPUT_VARIABLE avis ERROR_VARIABLE avis)
  if(NOT code EQUAL 0 OR avis MATCHES "error")
    message(FATAL_ERROR "${nom} : desktop-file-validate refuse pelumar.desktop :\n${avis}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIXE}")
