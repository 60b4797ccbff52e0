// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/derniere_partie.h"

#include <utility>

namespace pelumar {

// Keeps a single game: retenirPartie replaces it, then raises the counter, so even an identical
// game counts as new.
std::optional<T_PartieEnregistree> dernierePartie;
uint64_t numeroDernierePartie = 0;

void retenirPartie(T_PartieEnregistree partie)
{
    dernierePartie = std::move(partie);
    ++numeroDernierePartie;
}

} // namespace pelumar
