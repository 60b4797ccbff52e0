// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a whole saved game, timed as the analysis window meets it:
// every move at each depth asked, from a new table, the time of the first
// result and of the whole game. By default the format's example, a game of
// 120 plies, at depths 10, 12 and 14 on two threads.
//
//     pelumar_analyse_partie [--fils N] [game.pelumar] [depth...]
#include "bench/partie_au_banc.h"
#include "jeu/analyse/analyse.h"

#include <algorithm>
#include <cstdio>

using namespace pelumar;

int main(int argc, char** argv)
{
    const auto banc = partieAuBanc(argc, argv, {10, 12, 14});
    if (!banc)
        return 1;
    const T_PartieRejouee& partie = banc->partie;
    for (const int32_t profondeur : banc->reglages) {
        TableTransposition table;
        const Chronometre chrono;
        double premier = 0, precedent = 0, pire = 0;
        int32_t perte = 0;
        analyserPartie(
            partie, profondeur, table,
            [&](size_t k, const T_AnalyseCoup& a) {
                const double t = chrono.secondes();
                if (k == 0)
                    premier = t;
                pire = std::max(pire, t - precedent);
                precedent = t;
                perte += a.perte;
            },
            nullptr, 0, banc->fils);
        std::printf("depth %2d threads %d plies %zu: first result %.2f s, slowest move %.2f s, total %.1f s "
                    "(losses %d)\n",
                    profondeur, banc->fils, partie.trous.size(), premier, pire, chrono.secondes(), perte);
        std::fflush(stdout);
    }
    return 0;
}
