// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/coups.h"

namespace pelumar {

// Counts the leaves reached by playing every move to a given depth, and the moves on the way that
// end the game, by adding up the counts of each child.
ResultatPerft perft(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    ResultatPerft total;
    if (profondeur <= 0) {
        total.feuilles = 1;
        return total;
    }
    const int32_t n = pourChaqueCoup(jeu, joueur, [&](const CoupLegal& c) {
        total.fins += c.gagne != PartieEnCours;
        const ResultatPerft sous = perft(c.jeu, 3 - joueur, profondeur - 1);
        total.feuilles += sous.feuilles;
        total.fins += sous.fins;
        return false;
    });
    // A side without a move counts as one leaf, even above the full depth.
    if (n == 0)
        total.feuilles = 1;
    return total;
}

} // namespace pelumar
