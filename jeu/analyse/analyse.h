// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game: for each move, the best hole and its score, the
// hole played and its score, what it lost; the best line from a position.
// A hole's score is what the engine tool's `score` gives it for the side
// that played: the value after the move, searched `profondeur` plies
// further, that side's store minus the other's. The review of a game
// (revoir) is built on it.
//
// Threads: nothing here touches program-wide state, and every call may run
// on any thread. A call searches with `fils` threads (0: one per core) on the
// table it is given, which it must have to itself meanwhile: give a worker
// thread its own TableTransposition. Setting `arret` from any thread makes
// the call give up soon: a stopped call gives no result, never a wrong one,
// and leaves the table fit for the next call.
#pragma once

#include "computer/choix.h"
#include "computer/transposition.h"
#include "jeu/enregistrement/rejeu.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelumar {

struct T_AnalyseCoup {
    int32_t trou = 0;          // the hole played
    int32_t meilleurTrou = 0;  // the first in list order of the best holes
    int32_t meilleurScore = 0; // the best holes' score
    int32_t scoreJoue = 0;     // the hole played's score
    int32_t perte = 0;         // meilleurScore - scoreJoue, 0 or more
    int32_t valeurJ1 = 0;      // the value after the move for player 1: scoreJoue, negated for player 2

    bool operator==(const T_AnalyseCoup&) const = default;
};

// The computer's evaluation for `joueur` to move, `profondeur` plies after
// each hole: the best score and the best list are exact, and so is the second
// list. Nothing when stopped.
std::optional<EvaluationCPU> evaluerCamp(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                         TableTransposition& table, const std::atomic<bool>* arret = nullptr,
                                         int fils = 0);

// The move `trou` of `joueur` (1 or 2) on `avant`, scored at `profondeur`
// (0 or more). The hole must be one `joueur` can play on `avant`
// (std::invalid_argument otherwise). Nothing when stopped.
std::optional<T_AnalyseCoup> analyserCoup(const T_TableauJeu& avant, int32_t joueur, int32_t trou, int32_t profondeur,
                                          TableTransposition& table, const std::atomic<bool>* arret = nullptr,
                                          int fils = 0);

// Analyses the moves of `partie` from index `premier` (from 0) on, one after
// the other, and tells `resultat` each one as soon as it is known. Returns
// false when stopped (the move under way is then not told).
bool analyserPartie(const T_PartieRejouee& partie, int32_t profondeur, TableTransposition& table,
                    const std::function<void(size_t indice, const T_AnalyseCoup&)>& resultat,
                    const std::atomic<bool>* arret = nullptr, size_t premier = 0, int fils = 0);

// The holes of a best line, by default.
inline constexpr int32_t PlisVariante = 8;

// The best line from `jeu` with `joueur` to move: the best hole at
// `profondeur`, then at the board after it the other side's best hole at
// `profondeur` - 1, and so on, up to `plis` holes; shorter when the depth
// runs out or a side has no move. Nothing when stopped.
std::optional<std::vector<int32_t>> variantePrincipale(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                                       TableTransposition& table,
                                                       const std::atomic<bool>* arret = nullptr,
                                                       int32_t plis = PlisVariante, int fils = 0);

// A move that loses this much or more is a mistake.
inline constexpr int32_t SeuilErreur = 5;

// One side's account over the moves analysed so far (unknown ones are left out).
struct T_Bilan {
    int32_t coups = 0;   // moves of the side analysed
    int32_t perte = 0;   // their losses added up
    int32_t erreurs = 0; // those that lose SeuilErreur or more

    double perteMoyenne() const { return coups > 0 ? static_cast<double>(perte) / coups : 0.0; }
};
T_Bilan bilanCamp(const std::vector<std::optional<T_AnalyseCoup>>& analyses, int32_t joueur,
                  int32_t seuil = SeuilErreur);

} // namespace pelumar
