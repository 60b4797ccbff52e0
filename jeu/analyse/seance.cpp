// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/seance.h"

#include <algorithm>

namespace pelumar {

void T_PartiesEtudiees::etudiee(const T_PartieEnregistree& partie, const std::string& chemin)
{
    if (partie.trous.empty())
        return;
    // Erased before the insertion, so a game studied again moves to the front without taking a
    // second place: studying C in A, B, C gives C, A, B.
    std::erase_if(entrees_, [&](const Entree& e) { return e.partie == partie; });
    entrees_.insert(entrees_.begin(), {partie, chemin});
    if (entrees_.size() > Capacite)
        entrees_.resize(Capacite);
}

} // namespace pelumar
