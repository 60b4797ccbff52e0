# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, in French (man/fr) and in English (man/en): groff reads
# them without a warning, for a printer (-z, which warns of a byte it cannot
# set) as for a terminal; the engine tool's pages describe every command,
# every error reason and every option that `pelumar-engine --help` lists; the
# tool tells its version as the game does.
cmake_minimum_required(VERSION 3.25)
if(NOT GROFF OR NOT EXISTS "${GROFF}")
  message(FATAL_ERROR "groff introuvable : installer groff-base (scripts/installer_dependances.sh)")
endif()

set(langues fr en)
# The release's month as each page names it, "décembre 2026".
string(REGEX MATCH "^([0-9]+)-([0-9]+)" _ "${DATE_DE_SORTIE}")
set(annee ${CMAKE_MATCH_1})
math(EXPR mois "${CMAKE_MATCH_2} - 1")
set(noms_fr janvier février mars avril mai juin juillet août septembre octobre novembre décembre)
set(noms_en January February March April May June July August September October November December)
foreach(langue IN LISTS langues)
  list(GET noms_${langue} ${mois} mois_${langue})
endforeach()
foreach(langue IN LISTS langues)
  foreach(page pelumar pelumar-engine)
    set(fichier "${DOSSIER}/${langue}/${page}.6")
    execute_process(COMMAND "${GROFF}" -K utf-8 -man -ww -z "${fichier}"
                    ERROR_VARIABLE avis RESULT_VARIABLE code)
    execute_process(COMMAND "${GROFF}" -K utf-8 -man -Tutf8 -ww -P-cbou "${fichier}"
                    OUTPUT_VARIABLE texte_${langue}_${page} ERROR_VARIABLE avis_terminal RESULT_VARIABLE code_terminal)
    if(NOT code EQUAL 0 OR NOT code_terminal EQUAL 0 OR NOT "${avis}${avis_terminal}" STREQUAL "")
      message(FATAL_ERROR "groff lit mal ${fichier} :\n${avis}${avis_terminal}")
    endif()
    # Dated by the release's month, in the page's language.
    file(STRINGS "${fichier}" titre REGEX "^\\.TH " ENCODING UTF-8)
    if(NOT titre MATCHES "\"${mois_${langue}} ${annee}\"")
      message(FATAL_ERROR "${fichier} n'est pas daté de ${mois_${langue}} ${annee} : ${titre}")
    endif()
  endforeach()
  if(NOT texte_${langue}_pelumar MATCHES "--version" OR NOT texte_${langue}_pelumar MATCHES "/usr/share/pelumar/regles.pdf"
     OR NOT texte_${langue}_pelumar MATCHES "pelumar.conf" OR NOT texte_${langue}_pelumar MATCHES "parties.sqlite")
    message(FATAL_ERROR "${langue}/pelumar.6 ne nomme pas --version, regles.pdf et les fichiers du joueur :\n${texte_${langue}_pelumar}")
  endif()
endforeach()

execute_process(COMMAND "${MOTEUR}" --help OUTPUT_VARIABLE aide RESULT_VARIABLE code)
string(FIND "${aide}" "\nCommands:" debut)
string(FIND "${aide}" "\nErrors:" fin)
math(EXPR longueur "${fin} - ${debut}")
string(SUBSTRING "${aide}" ${debut} ${longueur} partie_commandes)
string(SUBSTRING "${aide}" ${fin} -1 partie_erreurs)
string(REGEX MATCHALL "\n  [a-z]+" commandes "${partie_commandes}")
list(LENGTH commandes n)
if(NOT code EQUAL 0 OR n LESS 5)
  message(FATAL_ERROR "pelumar-engine --help ne donne pas ses commandes :\n${aide}")
endif()
foreach(commande IN LISTS commandes)
  string(STRIP "${commande}" commande)
  # Each command heads an entry of the commands' section.
  foreach(langue IN LISTS langues)
    if(NOT texte_${langue}_pelumar-engine MATCHES "\n       ${commande}( |\n)")
      message(FATAL_ERROR "la commande « ${commande} » manque à ${langue}/pelumar-engine.6 :\n${texte_${langue}_pelumar-engine}")
    endif()
  endforeach()
endforeach()

# Each reason heads an entry of the ERREURS section, its <...> parts in
# the page's own words.
string(FIND "${partie_erreurs}" "\n\n" fin)
string(SUBSTRING "${partie_erreurs}" 0 ${fin} partie_erreurs)
string(REGEX MATCHALL "\n  [^\n]+" raisons "${partie_erreurs}")
list(LENGTH raisons n)
if(n LESS 10)
  message(FATAL_ERROR "pelumar-engine --help ne donne pas ses erreurs :\n${aide}")
endif()
foreach(raison IN LISTS raisons)
  string(STRIP "${raison}" raison)
  string(REGEX REPLACE "([][.*+?|()^$\\])" "\\\\\\1" motif "${raison}")
  string(REGEX REPLACE "<[^>]*>" "[^\n]+" motif "${motif}")
  foreach(langue IN LISTS langues)
    if(NOT texte_${langue}_pelumar-engine MATCHES "\n       ${motif}\n")
      message(FATAL_ERROR "la raison « ${raison} » manque à ${langue}/pelumar-engine.6 :\n${texte_${langue}_pelumar-engine}")
    endif()
  endforeach()
endforeach()

foreach(option --help --version)
  foreach(langue IN LISTS langues)
    if(NOT aide MATCHES "\n  ${option}" OR NOT texte_${langue}_pelumar-engine MATCHES "\n       ${option}")
      message(FATAL_ERROR "l'option ${option} manque à l'aide ou à ${langue}/pelumar-engine.6")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND "${MOTEUR}" --version OUTPUT_VARIABLE annonce RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT annonce STREQUAL "Pelumar ${VERSION}\n")
  message(FATAL_ERROR "pelumar-engine --version : code ${code}, « ${annonce} »")
endif()
