// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's last game: the last one played in the board window, finished
// or abandoned, or opened in the analysis window. In memory only, on the GUI
// thread; only the windows use it.
#pragma once

#include "jeu/enregistrement/fichier.h"

#include <cstdint>
#include <optional>

namespace pelumar {

extern std::optional<T_PartieEnregistree> dernierePartie;
// Counts the games that became the last one, for whoever shows it.
extern uint64_t numeroDernierePartie;
void retenirPartie(T_PartieEnregistree partie);

} // namespace pelumar
