// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/termes_maitre.h"

namespace pelumar {

// Sums both rows in one pass over the holes, then adds the stores and the tuz places, all seen
// from the side to move, so that valeurTermes can weigh them.
TermesPosition termesPosition(const PlateauOctets& p, int32_t joueur) noexcept
{
    TermesPosition t;
    // Player 1's row is ring indices 0..8, player 2's 9..17; a player's tuz
    // lies in the other's row.
    const int32_t chezMoi = joueur == 1 ? 0 : NbTrous, chezLui = NbTrous - chezMoi;
    int32_t rangeeMoi = 0, rangeeLui = 0;
    for (int32_t k = 0; k < NbTrous; ++k) {
        const int32_t moi = static_cast<int32_t>(p.octet(chezMoi + k)),
                      lui = static_cast<int32_t>(p.octet(chezLui + k));
        rangeeMoi += moi;
        rangeeLui += lui;
        // Adds 1 when only my hole has seeds, -1 when only his has, else 0.
        t.termes[Mobilite] += (moi != 0) - (lui != 0);
        t.termes[CiblesLui] += lui & 1;
        t.termes[CiblesMoi] += moi & 1;
    }
    const int32_t kazanMoi = joueur == 1 ? p.grainsJ1() : p.grainsJ2();
    const int32_t kazanLui = joueur == 1 ? p.grainsJ2() : p.grainsJ1();
    t.kazans = kazanMoi - kazanLui;
    t.grainsEnJeu = rangeeMoi + rangeeLui;
    t.termes[Rangees] = rangeeMoi - rangeeLui;
    // Stores of 65 and 58 give 5 - 0 = 5.
    t.termes[Approche] = approche(kazanMoi, kazanLui);
    const int32_t tuzMoi = joueur == 1 ? p.tuzJ1() : p.tuzJ2();
    const int32_t tuzLui = joueur == 1 ? p.tuzJ2() : p.tuzJ1();
    // Both -1 and 0 name no hole, so tuzMoi then keeps its default -1.
    if (tuzMoi >= 1)
        t.tuzMoi = T_Tableau::indice(joueur, tuzMoi) - chezLui;
    // 3 - joueur swaps players 1 and 2.
    if (tuzLui >= 1)
        t.tuzLui = T_Tableau::indice(3 - joueur, tuzLui) - chezMoi;
    return t;
}

} // namespace pelumar
