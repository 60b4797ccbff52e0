// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole saved game judged as the analysis window judges it by default: the
// position before each move for a time, from a new table; the time of the
// first result and of the whole game, and what the judge found. By default
// the format's example, a game of 120 plies, at 500 ms a move on two threads.
//
//     pelumar_juger_partie [--fils N] [game.pelumar] [milliseconds...]
#include "bench/partie_au_banc.h"
#include "jeu/analyse/analyse_juge.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace pelumar;

int main(int argc, char** argv)
{
    const auto banc = partieAuBanc(argc, argv, {500});
    if (!banc)
        return 1;
    const T_PartieRejouee& partie = banc->partie;
    for (const int32_t ms : banc->reglages) {
        TableTransposition table;
        const Chronometre chrono;
        double premier = 0;
        int32_t profondeurs = 0, prouves = 0, surs = 0;
        std::vector<std::optional<T_JugementCoup>> jugements(partie.trous.size());
        jugerPartie(
            partie, ms, table,
            [&](size_t k, const T_JugementCoup& c) {
                if (k == 0)
                    premier = chrono.secondes();
                profondeurs += c.jugement.profondeur;
                prouves += c.joue.prouvee;
                surs += c.joue.issueSure;
                jugements[k] = c;
            },
            nullptr, 0, banc->fils);
        const double total = chrono.secondes();
        const T_BilanJuge un = bilanJuge(jugements, 1), deux = bilanJuge(jugements, 2);
        const double n = std::max<size_t>(1, partie.trous.size());
        std::printf("%d ms threads %d plies %zu: first result %.2f s, total %.1f s; mean depth %.1f, moves played "
                    "proven %d, outcome certain %d; mistakes %d + %d (not firm: %d + %d), mean loss %.1f / %.1f\n",
                    ms, banc->fils, partie.trous.size(), premier, total, profondeurs / n, prouves, surs, un.erreurs,
                    deux.erreurs, un.douteux, deux.douteux, un.perteMoyenne(), deux.perteMoyenne());
        std::fflush(stdout);
    }
    return 0;
}
