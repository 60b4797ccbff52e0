// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What every board of a game holds, checked in one place for every test
// that plays: each function returns "" when the board is sound, otherwise
// the first invariant it breaks, in words fit for a failure message.
#pragma once

#include "rules/tableau.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace pelumar::test {

// The seeds: `grains` in all (162 in a game), none negative.
inline std::string grainsRompus(const T_TableauJeu& jeu, int64_t grains = GrainsTotal)
{
    if (totalGrains(jeu) != grains)
        return "seeds in all: " + std::to_string(totalGrains(jeu)) + ", not " + std::to_string(grains);
    const auto& a = jeu.tableau.anneau;
    if (jeu.GrainsJ1 < 0 || jeu.GrainsJ2 < 0 || std::any_of(a.begin(), a.end(), [](int32_t n) { return n < 0; }))
        return "a negative count";
    return "";
}

// The tuz: none, or a hole of the opponent's row that is not his last
// (player 1's in row 1 holes 2..9, player 2's in row 2 holes 1..8); never
// both in one column; always empty. With `avant`, the board before the move
// that gave `jeu`: a tuz, once claimed, stays.
inline std::string tuzRompus(const T_TableauJeu& jeu, const T_TableauJeu* avant = nullptr)
{
    const bool tuz1 = jeu.tuzPlayer1 >= 2 && jeu.tuzPlayer1 <= NbTrous;
    const bool tuz2 = jeu.tuzPlayer2 >= 1 && jeu.tuzPlayer2 <= NbTrous - 1;
    if (!tuz1 && jeu.tuzPlayer1 != PasDeTuz)
        return "player 1's tuz is " + std::to_string(jeu.tuzPlayer1) + ": none (-1), or hole 2..9 of row 1";
    if (!tuz2 && jeu.tuzPlayer2 != PasDeTuz)
        return "player 2's tuz is " + std::to_string(jeu.tuzPlayer2) + ": none (-1), or hole 1..8 of row 2";
    if (tuz1 && tuz2 && jeu.tuzPlayer1 == jeu.tuzPlayer2)
        return "the two tuz face each other in column " + std::to_string(jeu.tuzPlayer1);
    if (tuz1 && jeu.tableau(1, jeu.tuzPlayer1) != 0)
        return "player 1's tuz hole holds seeds";
    if (tuz2 && jeu.tableau(2, jeu.tuzPlayer2) != 0)
        return "player 2's tuz hole holds seeds";
    if (avant && avant->tuzPlayer1 != PasDeTuz && jeu.tuzPlayer1 != avant->tuzPlayer1)
        return "player 1's tuz moved from hole " + std::to_string(avant->tuzPlayer1);
    if (avant && avant->tuzPlayer2 != PasDeTuz && jeu.tuzPlayer2 != avant->tuzPlayer2)
        return "player 2's tuz moved from hole " + std::to_string(avant->tuzPlayer2);
    return "";
}

// Every invariant of a board in play: the seeds, then the tuz.
inline std::string invariantRompu(const T_TableauJeu& jeu, const T_TableauJeu* avant = nullptr)
{
    std::string rompu = grainsRompus(jeu);
    return rompu.empty() ? tuzRompus(jeu, avant) : rompu;
}

} // namespace pelumar::test
