// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's rating by Glicko-2: a rating on the Elo scale, its deviation
// (how uncertain it is) and its volatility (how much it is expected to move),
// updated once per rating period from the games of that period against
// opponents of known ratings.
#pragma once

#include <span>

namespace pelumar {

struct T_CoteGlicko {
    double cote = 1500;       // on the Elo scale
    double deviation = 350;   // on the same scale; 350 for a new player
    double volatilite = 0.06; // of the rating, on Glicko-2's own scale
};

// One game of the period: the opponent's rating and deviation, and the
// player's score (1 a win, 0.5 a draw, 0 a loss).
struct T_ResultatGlicko {
    double coteAdversaire = 1500;
    double deviationAdversaire = 0;
    double score = 0;
};

// The system constant: how much the volatility may change in a period.
inline constexpr double TauGlicko = 0.5;

// The rating after one period. A period without games only widens the
// deviation, by the volatility.
T_CoteGlicko periodeGlicko(const T_CoteGlicko& joueur, std::span<const T_ResultatGlicko> resultats,
                           double tau = TauGlicko);

} // namespace pelumar
