// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The terms of the master's judgement of a position, seen by the side to
// move ("moi"; "lui" the other): what a linear judgement weighs, each term
// weighted by two numbers, one with all the seeds still in the holes and one
// with none, and in between by the seeds left. The search's last ply works
// the same terms out from what each move leaves (maitre.cpp); here they are
// read from a whole board, for the fit of the weights and for the horizon.
#pragma once

#include "rules/octets.h"
#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace pelumar {

enum Terme : int32_t {
    Rangees,   // seeds in my row minus seeds in his
    Mobilite,  // my holes with seeds (my legal moves) minus his
    CiblesLui, // his holes with an odd count: a last seed of mine there captures
    CiblesMoi, // my holes with an odd count, his targets
    Approche,  // my store's seeds beyond SeuilApproche minus his: the game is won at 81
    NbTermesLineaires,
    // A tuz on the k-th hole of the other's row, counted the way the seeds
    // go round (Tuz1 the first a sowing from one's own row reaches; the last
    // hole cannot be one): 1 for mine, -1 for his.
    Tuz1 = NbTermesLineaires,
    NbTermes = Tuz1 + NbTrous - 1
};

inline constexpr std::array<std::string_view, NbTermes> NomsTermes = {
    "rangees", "mobilite", "cibleslui", "ciblesmoi", "approche", "tuz1", "tuz2",
    "tuz3",    "tuz4",     "tuz5",      "tuz6",      "tuz7",     "tuz8"};

inline constexpr int32_t SeuilApproche = 60;

struct TermesPosition {
    int32_t kazans = 0;      // my store minus his: a seed is worth 10, the unit of the master's values
    int32_t grainsEnJeu = 0; // seeds left in the holes, 0..162
    std::array<int32_t, NbTermesLineaires> termes{};
    int32_t tuzMoi = -1, tuzLui = -1; // the tuz's k - 1 (0..7; 8 on a board no game reaches), -1 for none
};

// The weights of the terms, in hundredths of a seed: `debut` with all 162
// seeds in the holes, `fin` with none.
struct PoidsMaitre {
    std::array<int32_t, NbTermes> debut{}, fin{};
    bool operator==(const PoidsMaitre&) const = default;
};

// The judgement in tenths of a seed: the stores, then each term at the
// weight the seeds left give it.
inline int32_t valeurTermes(const TermesPosition& t, const PoidsMaitre& poids) noexcept
{
    int32_t debut = 0, fin = 0;
    for (int32_t k = 0; k < NbTermesLineaires; ++k) {
        debut += t.termes[k] * poids.debut[k];
        fin += t.termes[k] * poids.fin[k];
    }
    // A tuz on the last hole cannot be made in play; a board handed in may
    // hold one all the same, and it weighs nothing.
    if (t.tuzMoi >= 0 && t.tuzMoi < NbTermes - Tuz1) {
        debut += poids.debut[Tuz1 + t.tuzMoi];
        fin += poids.fin[Tuz1 + t.tuzMoi];
    }
    if (t.tuzLui >= 0 && t.tuzLui < NbTermes - Tuz1) {
        debut -= poids.debut[Tuz1 + t.tuzLui];
        fin -= poids.fin[Tuz1 + t.tuzLui];
    }
    return 10 * t.kazans + (debut * t.grainsEnJeu + fin * (GrainsTotal - t.grainsEnJeu)) / (10 * GrainsTotal);
}

// The value of term k in `t` (1, 0 or -1 for a tuz).
inline int32_t valeurDuTerme(const TermesPosition& t, int32_t k) noexcept
{
    if (k < NbTermesLineaires)
        return t.termes[k];
    return (t.tuzMoi == k - Tuz1) - (t.tuzLui == k - Tuz1);
}

// Seeds beyond SeuilApproche in each store, mine minus his.
constexpr int32_t approche(int32_t kazanMoi, int32_t kazanLui) noexcept
{
    return (kazanMoi > SeuilApproche ? kazanMoi - SeuilApproche : 0)
           - (kazanLui > SeuilApproche ? kazanLui - SeuilApproche : 0);
}

// The terms of board `p` with `joueur` to move.
TermesPosition termesPosition(const PlateauOctets& p, int32_t joueur) noexcept;

} // namespace pelumar
