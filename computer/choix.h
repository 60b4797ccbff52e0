// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of hole: every legal hole scored by minimax, then a
// random pick among the best, or with a probability set by the difficulty,
// among the second best.
#pragma once

#include "computer/compte.h"
#include "computer/coups.h"
#include "computer/hasard.h"
#include "computer/transposition.h"
#include "rules/affichage.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace pelumar {

// Program-wide settings of a game against the computer.
extern int32_t difficulte; // 0..100
extern int32_t profondeur; // 1..10

struct TCoupEval {
    uint8_t coup = 0;
    int32_t valeur = 0;
};

// The computer's holes scored: the candidates in list order with their
// scores, the best and second-best scores and the holes that have them, in
// list order, all 1-based.
struct EvaluationCPU {
    tcoups coupsPossibles_;
    std::array<TCoupEval, 10> tableauCoups{};
    double max = -999999.0;
    double max2 = -999999.0;
    std::array<uint8_t, 65> meilleursCoups{};
    std::array<uint8_t, 65> meilleursCoups2{};
    uint8_t nb_meilleursCoups = 0;
    uint8_t nb_meilleursCoups2 = 0;
};

// How much of the scores the choice needs: every value exact (for analysis),
// or only enough to build the two lists, which lets the search skip holes
// that cannot reach them. Their `valeur` is then only an upper bound.
enum class Precision { ToutesLesValeurs, DeuxMeilleursScores };

// Scores the computer's holes on `jeu`. Pure: no program-wide state, no
// random draw, safe off the GUI thread. With `arret` set the search stops
// early and the result must be thrown away.
// `compte`, when given, receives what the search did (nodes, cut-offs); `table`
// replaces the program's shared transposition table; `fils` is the number of
// threads (0: one per core). The scores never depend on `table` or `fils`.
EvaluationCPU evaluerCoupsCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur,
                              Precision precision = Precision::DeuxMeilleursScores,
                              const std::atomic<bool>* arret = nullptr, CompteRecherche* compte = nullptr,
                              TableTransposition* table = nullptr, int fils = 0);

// Sets max, the best score, max2, the best score below it (-999999 when all
// are equal), and the two lists of holes that have them, from tableauCoups.
void classerCoupsCPU(EvaluationCPU& evaluation);

// The difficulty draw (0..99), then the draw of an index in the chosen list:
// always exactly these two draws. The second list is used when the first
// draw says so and it is not empty. The evaluation must list at least one
// hole.
uint8_t choisirCoupCPU(const EvaluationCPU& evaluation, int32_t difficulte, Hasard& hasard);

// Chances in 100 that the best list is used at this difficulty.
int32_t chancesMeilleurCoup(int32_t difficulte);

inline constexpr const char* MessageCPUBloque = "L'ordinateur ne peut pas jouer ! A vous !";

// What the computer plays once its holes are scored: with no hole, nothing
// (trou 0), no draw, and the message to show; otherwise the hole drawn by
// choisirCoupCPU. The one rule of the computer's move, for JouerCPU and for
// the board window, which searches off the GUI thread and decides here.
struct DecisionCPU {
    uint8_t trou = 0;              // 0: nothing to play
    const char* message = nullptr; // to show when trou is 0
};
DecisionCPU deciderCoupCPU(const EvaluationCPU& evaluation, int32_t difficulte, Hasard& hasard);

// The computer's hole on TableauJeu (1..9), or 0 with the message
// "L'ordinateur ne peut pas jouer ! A vous !" through affichageJeu() when it
// has none. Reads joueurCPU, profondeur, difficulte; draws from hasardJeu().
uint8_t JouerCPU();

} // namespace pelumar
