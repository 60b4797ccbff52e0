// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The judge's search: every legal move of a position valued exactly by the
// master's search (its evaluation, its table), deepening one ply at a time
// until the time is up, each move with its own line. Unlike the master, which
// only needs the best move and bounds the others, the judge needs each
// move's value at each depth, so that a move's loss, and whether the last two
// depths agree on it, can be told.
#pragma once

#include "computer/echeance.h"
#include "computer/livre.h"
#include "computer/maitre.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelumar {

struct ValeurRacine {
    int32_t trou = 0;
    // For the side that plays the move, in the master's units: at
    // `profondeur`, and at the depth before (when there was one).
    int32_t valeur = 0;
    int32_t valeurPrecedente = 0;
    bool aPrecedente = false;
    // Every line after the move was searched to the game's end: the value is
    // the game's, and the move is searched no deeper.
    bool prouvee = false;
    int32_t profondeur = 0;     // plies, the move included
    std::vector<int32_t> ligne; // the move, then the best replies
};

struct JugeRacine {
    std::vector<ValeurRacine> coups; // every legal move, in hole order
    int32_t profondeur = 0;          // the deepest depth completed
    uint64_t noeuds = 0;
    // The values, depths and proofs are the opening book's (the lines still
    // the search's): the position is in it.
    bool duLivre = false;
};

// Judges `jeu` with `joueur` to move until `echeance` (the depths up to
// ProfondeurMaitreMin are always completed), every move proven, or
// `profondeurMax`. `fils` threads share the moves of each depth (0: both
// cores). A position of `livre` takes its values from it, judged far longer
// than any search here; the search still gives each move's line. Nothing
// when `arret` was set. Boards with a count above 255, which no game
// reaches, are refused (std::invalid_argument).
std::optional<JugeRacine> jugerRacine(const T_TableauJeu& jeu, int32_t joueur, const Echeance& echeance,
                                      TableTransposition& table, const std::atomic<bool>* arret = nullptr, int fils = 0,
                                      int32_t profondeurMax = ProfondeurMaitreMax,
                                      const Livre* livre = &livreOuvertures());

// A book position's values as the search would give them, without lines:
// every legal move, in hole order.
JugeRacine jugeDuLivre(const PositionLivre& position);

} // namespace pelumar
