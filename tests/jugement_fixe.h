// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Judgements written by hand for the tests: each move's value, line and
// firmness, the best the highest value. What reads a judgement (the
// reasons, the exercises' rule, the review items) reads nothing else.
#pragma once

#include "computer/maitre.h"
#include "jeu/analyse/juge.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pelumar::test {

struct VerdictFixe {
    int32_t trou;
    int32_t valeur;                  // tenths of a seed, or ValeurGagnee + margin
    std::vector<int32_t> ligne = {}; // empty: the move alone
    bool ferme = true;
    bool prouvee = false;
};

inline T_Jugement jugementFixe(int32_t joueur, const std::vector<VerdictFixe>& verdicts)
{
    T_Jugement j;
    j.joueur = joueur;
    for (const VerdictFixe& f : verdicts) {
        T_Verdict v;
        v.trou = f.trou;
        v.valeur = f.valeur;
        v.ferme = f.ferme;
        v.prouvee = f.prouvee;
        v.issueSure = f.prouvee || std::abs(f.valeur) >= ValeurGagnee;
        v.ligne = f.ligne.empty() ? std::vector<int32_t>{f.trou} : f.ligne;
        j.coups.push_back(v);
        if (!j.meilleur() || v.valeur > j.meilleur()->valeur)
            j.meilleurTrou = v.trou;
    }
    return j;
}

} // namespace pelumar::test
