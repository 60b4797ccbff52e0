// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: each move of a game played from the start position,
// with what it lost against the best hole of that moment, as the computer
// would score both for the side that played. The analysis does the work.
#pragma once

#include "computer/transposition.h"
#include "jeu/analyse/analyse.h"
#include "jeu/enregistrement/rejeu.h"
#include "rules/tableau.h"

#include <cstdint>
#include <vector>

namespace pelumar {

using T_CoupRevu = T_AnalyseCoup;

struct T_Revue {
    std::vector<T_CoupRevu> coups;
    T_TableauJeu fin;
};

// Replays `trous` from the start position, player 1 first and sides
// alternating, each hole 1..9 in the row of the side that plays it, and
// analyses every move at `profondeur` plies on `table` (the program's shared
// table when none is given). Throws T_CoupIllegal for the first move that
// cannot be played, before any search.
T_Revue revoir(int32_t profondeur, const std::vector<int32_t>& trous, TableTransposition* table = nullptr);

} // namespace pelumar
