# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules document that the build wrote: an A4 PDF with its title, its fonts
# embedded, and the French text of the rules, accents intact.
include(${CMAKE_CURRENT_LIST_DIR}/outils_pdf.cmake)
outil_requis(PDFTOTEXT pdftotext)
outil_requis(PDFINFO pdfinfo)
outil_requis(PDFFONTS pdffonts)

if(NOT EXISTS "${PDF}")
  message(FATAL_ERROR "${PDF} manque : la construction doit l'écrire")
endif()

info_pdf("${PDF}" info)
foreach(attendu "Title: +Règles de Pelumar" "Page size: .*\\(A4\\)")
  if(NOT info MATCHES "${attendu}")
    message(FATAL_ERROR "pdfinfo ne donne pas « ${attendu} » :\n${info}")
  endif()
endforeach()

# A viewer without these fonts must still show the document as it was written.
execute_process(COMMAND "${PDFFONTS}" "${PDF}" OUTPUT_VARIABLE polices RESULT_VARIABLE code)
string(REGEX MATCHALL "\n[^\n]+ (yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+" lignes "${polices}")
if(NOT code EQUAL 0 OR NOT lignes)
  message(FATAL_ERROR "pdffonts ne lit pas ${PDF} :\n${polices}")
endif()
foreach(ligne IN LISTS lignes)
  if(NOT ligne MATCHES " yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$")
    message(FATAL_ERROR "police non incluse dans le PDF :${ligne}")
  endif()
endforeach()

texte_pdf("${PDF}" texte)

# What a player must find in it: the board, the sowing, captures, the tuz, the
# end, the messages of the program and the settings of the start window.
set(phrases
  "Règles de Pelumar"
  "162 graines" "9 dans chaque trou" "rangée du bas" "kazan de droite" "rangée du haut" "kazan de gauche"
  "Le joueur 1 commence"
  "sens inverse des aiguilles d'une montre"
  "le trou joué reste vide" "première graine retourne dans le trou joué" "19 graines ou plus"
  "nombre pair" "exactement 3 graines" "trou 1 du haut" "trou 9 du bas" "même colonne" "peint en rouge"
  "Toute graine qui arrive dans un tuz va directement dans le kazan de son propriétaire"
  "81 graines ou plus" "au propriétaire de leur rangée" "la partie est nulle"
  "Coup non autorisé" "Vous avez cliqué hors des trous !" "Ce n'est pas votre trou"
  "On ne clique pas sur un Tuz" "Votre trou est vide"
  "1 Joueur" "2 Joueurs" "Commencer" "Profondeur" "de 1 à 10" "Difficulté" "de 0 à 100 %"
  "deuxième meilleur score" "cyan" "Aide ?"
  "Cette marque reste d'une partie à l'autre" "en une fraction de seconde"
  "page 1 sur")
foreach(phrase IN LISTS phrases)
  string(FIND "${texte}" "${phrase}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "« ${phrase} » n'est pas dans ${PDF}")
  endif()
endforeach()

# No longer true: even at depth 10 the computer answers at once.
foreach(phrase "un long moment" "réfléchit longtemps")
  string(FIND "${texte}" "${phrase}" position)
  if(NOT position EQUAL -1)
    message(FATAL_ERROR "« ${phrase} » est encore dans ${PDF}")
  endif()
endforeach()

# UTF-8 read as Latin-1 gives "Ã¨"; a lost character gives U+FFFD.
foreach(casse "Ã" "�")
  string(FIND "${texte}" "${casse}" position)
  if(NOT position EQUAL -1)
    message(FATAL_ERROR "caractère abîmé « ${casse} » dans ${PDF}")
  endif()
endforeach()
