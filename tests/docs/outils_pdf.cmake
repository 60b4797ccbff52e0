# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the PDF checks (cmake -P scripts).
cmake_minimum_required(VERSION 3.25)

function(outil_requis variable nom)
  if(NOT ${variable} OR NOT EXISTS "${${variable}}")
    message(FATAL_ERROR "${nom} introuvable : installer poppler-utils (scripts/installer_dependances.sh)")
  endif()
endfunction()

# Text of the PDF (or of one page), its white space made single spaces, so that
# a phrase is found whatever the line breaks.
function(texte_pdf pdf sortie)
  set(pages "")
  if(ARGC GREATER 2)
    set(pages -f ${ARGV2} -l ${ARGV2})
  endif()
  execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 ${pages} "${pdf}" -
                  OUTPUT_VARIABLE texte RESULT_VARIABLE code ERROR_VARIABLE erreurs)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pdftotext ${pdf} : ${erreurs}")
  endif()
  string(ASCII 12 saut_de_page)
  string(REGEX REPLACE "[ \t\r\n${saut_de_page}]+" " " texte "${texte}")
  set(${sortie} "${texte}" PARENT_SCOPE)
endfunction()

function(info_pdf pdf sortie)
  execute_process(COMMAND "${PDFINFO}" -enc UTF-8 "${pdf}"
                  OUTPUT_VARIABLE info RESULT_VARIABLE code ERROR_VARIABLE erreurs)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pdfinfo ${pdf} : ${erreurs}")
  endif()
  set(${sortie} "${info}" PARENT_SCOPE)
endfunction()

function(nombre_de_pages pdf sortie)
  info_pdf("${pdf}" info)
  string(REGEX MATCH "Pages: *([0-9]+)" trouve "${info}")
  set(${sortie} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
