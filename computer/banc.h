// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's benchmark: a fixed set of positions, each scored as the
// computer's choice would score it. Its node total is a signature of the
// search: it changes only when the search changes.
#pragma once

#include "computer/choix.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pelumar {

struct PositionBanc {
    T_TableauJeu jeu;
    bool cpuEstJoueur1;
};

// The start position for both sides, then positions of random games, the
// computer to move on each; written out in banc.cpp, one line each.
std::vector<PositionBanc> positionsBanc();

struct ResultatBanc {
    double millisecondes;
    CompteRecherche compte;
    uint8_t coupMeilleur; // first hole of the best list, 0 when none
};

// Scores every position at `profondeur` with `fils` threads and the given
// precision, clearing `table` before each; `parPosition` is told of each
// result as it comes. With one thread the node counts are the same on every
// run.
std::vector<ResultatBanc> lancerBanc(int32_t profondeur, int fils, TableTransposition& table,
                                     Precision precision = Precision::DeuxMeilleursScores,
                                     const std::function<void(size_t, const ResultatBanc&)>& parPosition = {});

// The signature of the search: the bench's node total with one thread at
// ProfondeurSignature, on a table of 2^BitsTableSignature buckets (the
// engine tool's). A test holds the search to it; a change to the search that
// moves it updates it here, and gives the new number in its commit message.
inline constexpr int32_t ProfondeurSignature = 8;
inline constexpr int BitsTableSignature = 18;
inline constexpr uint64_t NoeudsSignature = 1020258;

// The master's bench: every position searched by the master level, one
// thread, `profondeur` plies deep (it may stop sooner on a proven value),
// from a cleared table. The node counts are the same on every run.
std::vector<ResultatBanc> lancerBancMaitre(int32_t profondeur, TableTransposition& table,
                                           const std::function<void(size_t, const ResultatBanc&)>& parPosition = {});

// The signature of the master's search and judgement: its bench's node total
// at ProfondeurSignatureMaitre, on a table of 2^BitsTableSignature buckets.
// Held by a test as NoeudsSignature is; a change to the master's search or
// weights that moves it updates it here and gives it in its commit message.
inline constexpr int32_t ProfondeurSignatureMaitre = 8;
inline constexpr uint64_t NoeudsSignatureMaitre = 1259988;

} // namespace pelumar
