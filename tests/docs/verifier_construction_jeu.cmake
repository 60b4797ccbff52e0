# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run.sh builds the `jeu` preset: the game and its rules document, and
# nothing of the tests, fuzz replays or benchmarks, so that a fresh clone
# opens the window without building them first. Ninja lists every command
# that those targets need, whether or not they are up to date.
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCES}/CMakePresets.json" presets)
string(JSON n LENGTH "${presets}" buildPresets)
math(EXPR dernier "${n} - 1")
set(cibles "")
foreach(i RANGE ${dernier})
  string(JSON nom GET "${presets}" buildPresets ${i} name)
  if(nom STREQUAL "jeu")
    string(JSON m LENGTH "${presets}" buildPresets ${i} targets)
    math(EXPR derniere "${m} - 1")
    foreach(j RANGE ${derniere})
      string(JSON cible GET "${presets}" buildPresets ${i} targets ${j})
      list(APPEND cibles ${cible})
    endforeach()
  endif()
endforeach()
if(NOT cibles)
  message(FATAL_ERROR "CMakePresets.json n'a pas de préréglage de construction « jeu » avec ses cibles")
endif()

file(READ "${SOURCES}/run.sh" script)
if(NOT script MATCHES "--build --preset jeu")
  message(FATAL_ERROR "run.sh ne construit pas le préréglage « jeu »")
endif()

execute_process(COMMAND "${NINJA}" -C "${ARBRE}" -t commands ${cibles}
                OUTPUT_VARIABLE commandes RESULT_VARIABLE code ERROR_VARIABLE erreurs)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ninja -t commands ${cibles} : ${erreurs}")
endif()
foreach(attendu " -o ui/pelumar " "/regles.pdf")
  string(FIND "${commandes}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "« ${attendu} » manque aux commandes de ${cibles}")
  endif()
endforeach()
string(REGEX MATCHALL " -o (tests|bench)/[^ ]+| -o [^ ]*(gtest|benchmark)[^ ]*" superflus "${commandes}")
if(superflus)
  message(FATAL_ERROR "le préréglage « jeu » construit aussi :${superflus}")
endif()
