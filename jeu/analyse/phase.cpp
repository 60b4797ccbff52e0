// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/phase.h"

namespace pelumar {

namespace {

constexpr int32_t CoupsOuverture = 20;
constexpr int32_t GrainsFin = 54;

} // namespace

T_Phase phaseDuCoup(size_t indice, const T_TableauJeu& avant)
{
    // The move's number comes first: indices 0 to 19 are the opening even when captures have
    // already left 54 seeds or fewer.
    if (indice < CoupsOuverture)
        return T_Phase::Ouverture;
    int32_t surLePlateau = 0;
    for (int32_t graines : avant.tableau.anneau)
        surLePlateau += graines;
    return surLePlateau <= GrainsFin ? T_Phase::Fin : T_Phase::Milieu;
}

T_Phase phaseDe(const T_TableauJeu& jeu)
{
    // Both stores count together, whoever leads: 25 and 4 make 29, still the opening; 25 and 5 the
    // middle game.
    const int32_t kazans = jeu.GrainsJ1 + jeu.GrainsJ2;
    return kazans < 30 ? T_Phase::Ouverture : kazans < 100 ? T_Phase::Milieu : T_Phase::Fin;
}

} // namespace pelumar
