# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# pelumar_regles_pdf refuses what it cannot turn into the rules document: it
# says why, fails, and writes no PDF, so the build stops instead of shipping a
# wrong or empty regles.pdf.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}")

# "Règles" in Latin-1: the byte E8 alone is not UTF-8.
string(ASCII 232 e_grave)
file(WRITE "${DOSSIER}/latin1.md" "# R${e_grave}gles\n")
file(WRITE "${DOSSIER}/vide.md" "")
file(WRITE "${DOSSIER}/bon.md" "# Règles\n")

# case | input | output
set(cas
  "fichier absent|${DOSSIER}/absent.md|${DOSSIER}/absent.pdf"
  "fichier en Latin-1|${DOSSIER}/latin1.md|${DOSSIER}/latin1.pdf"
  "fichier vide|${DOSSIER}/vide.md|${DOSSIER}/vide.pdf"
  "dossier de sortie absent|${DOSSIER}/bon.md|${DOSSIER}/absent/regles.pdf")
foreach(un_cas IN LISTS cas)
  string(REPLACE "|" ";" champs "${un_cas}")
  list(GET champs 0 nom)
  list(GET champs 1 entree)
  list(GET champs 2 sortie)
  execute_process(COMMAND "${OUTIL}" "${entree}" "${sortie}" RESULT_VARIABLE code ERROR_VARIABLE erreurs)
  if(code EQUAL 0)
    message(FATAL_ERROR "${nom} : accepté au lieu d'être refusé")
  endif()
  if(NOT erreurs MATCHES "pelumar_regles_pdf : ")
    message(FATAL_ERROR "${nom} : refusé sans dire pourquoi (${erreurs})")
  endif()
  if(EXISTS "${sortie}")
    message(FATAL_ERROR "${nom} : ${sortie} écrit malgré le refus")
  endif()
endforeach()

execute_process(COMMAND "${OUTIL}" "${DOSSIER}/bon.md" RESULT_VARIABLE code ERROR_VARIABLE erreurs)
if(code EQUAL 0 OR NOT erreurs MATCHES "usage")
  message(FATAL_ERROR "sans fichier de sortie : ${code} ${erreurs}")
endif()
