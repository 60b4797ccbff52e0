// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The value of a position for the computer: the difference of the stores,
// computer minus opponent, by minimax to a given depth.
#pragma once

#include "computer/plateaux.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

// Program-wide: true when the computer is player 1 (row 2, GrainsJ1).
extern bool joueurCPU;

// The value of `jeu` searched `profondeur` plies deep, with the computer to
// move when `estMax` is true. Every call returns exactly what a full-width
// minimax gives; the search only reaches it faster. Reads joueurCPU. `gagne`
// receives an outcome code along the way; callers ignore it.
int32_t ValeurMinMax(const T_TableauJeu& jeu, int32_t profondeur, bool estMax, int32_t& gagne);

// The same for an explicit computer side, with no program-wide read.
// `arret`, when given and set, makes the search give up early; the value
// returned is then meaningless and must be thrown away.
int32_t valeurMinMax(const T_TableauJeu& jeu, int32_t profondeur, bool estMax, bool cpuEstJoueur1,
                     const std::atomic<bool>* arret = nullptr);

} // namespace pelumar
