// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's evaluation written the plain way, move list first at every
// level and every line to the full depth, with no pruning and no memory.
// The fast search must give exactly these values.
#pragma once

#include "computer/choix.h"
#include "computer/coups.h"
#include "rules/jouer.h"

namespace pelumar::test {

inline int32_t valeurMinMaxReference(const T_TableauJeu& jeu, int32_t profondeur, bool estMax, bool cpuJ1)
{
    const int32_t joueurCpu = cpuJ1 ? 1 : 2;
    const int32_t aJouer = estMax ? joueurCpu : 3 - joueurCpu;
    const tcoups coups = coupsPossibles(jeu, aJouer);
    if (profondeur == 0 || coups.nb_coups == 0)
        return cpuJ1 ? jeu.GrainsJ1 - jeu.GrainsJ2 : jeu.GrainsJ2 - jeu.GrainsJ1;
    int32_t meilleurScore = estMax ? -2147483647 : 2147483647;
    for (int32_t k = 1; k <= coups.nb_coups; ++k) {
        const std::optional<T_TableauJeu> jeuTemp = jouerSilencieux(jeu, aJouer, coups.coups[k]);
        if (!jeuTemp)
            continue;
        const int32_t score = valeurMinMaxReference(*jeuTemp, profondeur - 1, !estMax, cpuJ1);
        if (estMax ? score > meilleurScore : score < meilleurScore)
            meilleurScore = score;
    }
    return meilleurScore;
}

// The computer's evaluation of its holes, every candidate scored in full by
// the plain minimax, then ranked into the best and second-best lists.
inline EvaluationCPU evaluationReference(const T_TableauJeu& jeu, bool cpuJ1, int32_t profondeur)
{
    EvaluationCPU e;
    const int32_t joueurCpu = cpuJ1 ? 1 : 2;
    e.coupsPossibles_ = coupsPossibles(jeu, joueurCpu);
    for (int32_t k = 1; k <= e.coupsPossibles_.nb_coups; ++k) {
        const uint8_t trou = e.coupsPossibles_.coups[k];
        const T_TableauJeu jeuTemp = *jouerSilencieux(jeu, joueurCpu, trou);
        e.tableauCoups[k] = {trou, valeurMinMaxReference(jeuTemp, profondeur, false, cpuJ1)};
    }
    classerCoupsCPU(e);
    return e;
}

} // namespace pelumar::test
