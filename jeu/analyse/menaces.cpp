// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/menaces.h"

#include "jeu/analyse/ligne_lue.h"

#include <algorithm>

namespace pelumar {

std::array<T_Menace, NbTrous + 1> menacesSur(const T_TableauJeu& jeu, int32_t joueur)
{
    std::array<T_Menace, NbTrous + 1> menaces{};
    for (int32_t trou = 1; trou <= NbTrous; ++trou) {
        const auto p = lirePli(jeu, 3 - joueur, trou);
        if (!p)
            continue;
        // His tuz and his captures lie in the row of `joueur`.
        if (p->tuz)
            menaces[size_t(p->tuz)].tuz = true;
        else if (p->prise > 0)
            menaces[size_t(p->trouPrise)].prise = std::max(menaces[size_t(p->trouPrise)].prise, p->prise);
    }
    return menaces;
}

int32_t rangeeVideeEn(const T_TableauJeu& jeu, int32_t aJouer, const std::vector<int32_t>& ligne, int32_t joueur)
{
    const std::vector<T_PliLu> plis = lireLigne(jeu, aJouer, ligne);
    if (plis.empty() || !plis.back().fin)
        return 0;
    // The rows once sown, before the sweep sends them to their owners.
    const T_PliLu& fin = plis.back();
    return fin.rangee[size_t(joueur)] == 0 && fin.rangee[size_t(3 - joueur)] > 0 ? int32_t(plis.size()) : 0;
}

} // namespace pelumar
