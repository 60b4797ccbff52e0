// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the board surface: the eighteen holes and the
// two stores, each with its name and count ("Trou 3 du joueur 1 : 12
// graines") and what marks it ("Tuz du joueur 2").
#pragma once

#include <QString>

namespace pelumar {

// Installs the surface's accessible interface; once is enough.
void installerAccessibilitePlateau();

// Name and description of hole `trou` (1..9) of row `rangee` (1..2), or of a
// store with trou 0, on TableauJeu as painted now.
QString nomAccessible(int rangee, int trou);
QString descriptionAccessible(int rangee, int trou);

} // namespace pelumar
