// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/revue.h"

namespace pelumar {

// The moves are first replayed whole, then each analysis is appended as analyserPartie reports it.
// The callback ignores the index it is given, so the order of `coups` is the order of those
// reports.
T_Revue revoir(int32_t profondeur, const std::vector<int32_t>& trous, TableTransposition* table)
{
    const T_PartieRejouee partie = rejouerPartie(trous);
    if (partie.erreur)
        throw *partie.erreur;
    T_Revue revue;
    revue.coups.reserve(partie.trous.size());
    analyserPartie(partie, profondeur, table ? *table : tableTransposition(),
                   [&](size_t, const T_AnalyseCoup& a) { revue.coups.push_back(a); });
    revue.fin = partie.fin();
    return revue;
}

} // namespace pelumar
