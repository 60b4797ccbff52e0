// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A judge for the analysis window's worker that costs little and says the
// same on any machine: the real judge's search at 4 plies, each move of one
// side held a firm mistake.
#pragma once

#include "computer/juge_racine.h"
#include "jeu/analyse/analyse_juge.h"
#include "ui/analyse/analyse_fond.h"

namespace pelumar::test {

inline T_AnalyseFond::Jugement jugeCourt(int32_t enErreur)
{
    return [enErreur](const T_AnalyseFond::Tache& t, int32_t, TableTransposition& table, const std::atomic<bool>*) {
        const auto r = jugerRacine(t.avant, t.joueur, Echeance(), table, nullptr, 1, 4);
        T_JugementCoup j = lireJugement(t.avant, jugementDe(*r, t.joueur), t.trou);
        j.erreur = t.joueur == enErreur;
        return std::optional(j);
    };
}

} // namespace pelumar::test
