// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The threats on a person's row, for the board window's "Menaces": the
// holes the opponent could take if he moved now, with the seeds at stake,
// the holes where he could make his tuz, and, from the judge's line, in how
// many plies the row can be emptied, each move read as the reasons read it
// (ligne_lue.h). No Qt.
#pragma once

#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pelumar {

struct T_Menace {
    int32_t prise = 0; // the most seeds one move of the opponent takes here (0: none)
    bool tuz = false;  // one move of the opponent makes his tuz here
    bool operator==(const T_Menace&) const = default;
};

// By hole 1..9 of the row of `joueur` (index 0 unused): what each of the
// opponent's legal moves on `jeu` would do there.
std::array<T_Menace, NbTrous + 1> menacesSur(const T_TableauJeu& jeu, int32_t joueur);

// `ligne` played from `jeu`, `aJouer` to move first, sides alternating: the
// number of plies after which the row of `joueur` lies empty and the game
// ends on it; 0 when it never does along the line (or the line stops being
// legal).
int32_t rangeeVideeEn(const T_TableauJeu& jeu, int32_t aJouer, const std::vector<int32_t>& ligne, int32_t joueur);

} // namespace pelumar
