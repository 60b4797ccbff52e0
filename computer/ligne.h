// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A line of play walked from a position: each side's move in turn, as the
// caller chooses it, played through the rules. The judge's lines and the
// analysis' best line are both walked here.
#pragma once

#include "rules/jouer.h"
#include "rules/tableau.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pelumar {

// Plays on from `jeu`, `joueur` to move, sides alternating, the hole that
// `suivant(jeu, joueur, pli)` gives at each ply (counted from 0), which must
// be legal, and appends each one to `ligne`; the line ends at a hole 0 or
// after `plis` plies.
template <class Suivant>
void prolongerLigne(std::vector<int32_t>& ligne, T_TableauJeu jeu, int32_t joueur, int32_t plis, Suivant&& suivant)
{
    for (int32_t pli = 0; pli < plis; ++pli) {
        const int32_t trou = suivant(std::as_const(jeu), joueur, pli);
        if (trou == 0)
            return;
        ligne.push_back(trou);
        jeu = *jouerSilencieux(jeu, joueur, trou);
        joueur = 3 - joueur;
    }
}

} // namespace pelumar
