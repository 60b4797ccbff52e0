# The manual pages: groff reads them without a warning, and the engine tool's
# page describes every command that `pelumar-engine --help` lists.
cmake_minimum_required(VERSION 3.25)
if(NOT GROFF OR NOT EXISTS "${GROFF}")
  message(FATAL_ERROR "groff introuvable : installer groff-base (scripts/installer-dependances.sh)")
endif()

foreach(page pelumar pelumar-engine)
  execute_process(COMMAND "${GROFF}" -K utf-8 -man -Tutf8 -ww -P-cbou "${DOSSIER}/${page}.6"
                  OUTPUT_VARIABLE texte_${page} ERROR_VARIABLE avis RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT avis STREQUAL "")
    message(FATAL_ERROR "groff lit mal ${page}.6 :\n${avis}")
  endif()
endforeach()
if(NOT texte_pelumar MATCHES "--version" OR NOT texte_pelumar MATCHES "/usr/share/pelumar/regles.pdf")
  message(FATAL_ERROR "pelumar.6 ne parle ni de --version ni de regles.pdf :\n${texte_pelumar}")
endif()

execute_process(COMMAND "${MOTEUR}" --help OUTPUT_VARIABLE aide RESULT_VARIABLE code)
string(REGEX MATCHALL "\n  [a-z]+" commandes "${aide}")
list(LENGTH commandes n)
if(NOT code EQUAL 0 OR n LESS 5)
  message(FATAL_ERROR "pelumar-engine --help ne donne pas ses commandes :\n${aide}")
endif()
foreach(commande IN LISTS commandes)
  string(STRIP "${commande}" commande)
  # Each command heads an entry of the COMMANDES section.
  if(NOT texte_pelumar-engine MATCHES "\n       ${commande}( |\n)")
    message(FATAL_ERROR "la commande « ${commande} » manque à pelumar-engine.6 :\n${texte_pelumar-engine}")
  endif()
endforeach()
