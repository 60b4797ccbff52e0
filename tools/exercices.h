// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's "solve" and "exercises": one position's only move, and
// exercises made from games between the computer's levels.
#pragma once

#include "computer/hasard.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelumar {

// A position of a game and its side to move.
struct PositionJouee {
    T_TableauJeu jeu;
    int32_t joueur;
};

// A game between two exact levels drawn from `hasard` (depths 2 to 8,
// difficulties 40 to 100), after two random plies: every position it goes
// through, in order.
std::vector<PositionJouee> partieEntreNiveaux(Hasard& hasard, TableTransposition& table);
// The same game's positions in an order drawn from `hasard` too, so that
// what is picked from a game is not all from its first moves.
std::vector<PositionJouee> positionsMelangees(Hasard& hasard, TableTransposition& table);

// "<hole> margin <seeds> | line <holes...>" when the side to move has an
// only good move, else "none".
std::string repondreSolve(const T_TableauJeu& jeu, bool cpuEstJoueur1, TableTransposition& table,
                          std::array<int32_t, 2> profondeurs);

// Both check an only move at `profondeurs` (plies with the move).
// Plays `parties` games between exact levels drawn from `graine` and hands
// `ecrire` each exercise line as it is found; the answer is the summary line
// "# <n> exercises from <g> games: ...".
std::string repondreExercices(int32_t parties, uint64_t graine, TableTransposition& table,
                              std::array<int32_t, 2> profondeurs,
                              const std::function<void(const std::string&)>& ecrire);

} // namespace pelumar
