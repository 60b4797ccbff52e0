// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A game of random legal holes, for the tests of saved games and analysis.
#pragma once

#include "computer/coups.h"
#include "jeu/enregistrement/rejeu.h"
#include "rules/jouer.h"

#include <random>
#include <vector>

namespace pelumar::test {

// Random legal holes from the start, up to `plis` or the end of the game.
inline std::vector<int32_t> trousAuHasard(uint32_t graine, int plis)
{
    std::mt19937 alea(graine);
    std::vector<int32_t> trous;
    T_TableauJeu jeu = positionDepart();
    int32_t gagne = 0;
    for (int n = 0; n < plis && gagne == 0; ++n) {
        const int32_t joueur = joueurDuCoup(trous.size());
        const tcoups liste = coupsPossibles(jeu, joueur);
        trous.push_back(liste.coups[1 + alea() % liste.nb_coups]);
        bool bon;
        jeu = Jouer(trous.back(), 3 - joueur, joueur, jeu, true, gagne, bon);
    }
    return trous;
}

} // namespace pelumar::test
