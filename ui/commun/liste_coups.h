// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A list of a game's moves, as the record and the analysis window show it:
// every column as wide as its contents, but the effect's, which takes the
// rest and wraps its text, so that nothing runs out sideways unless the
// list is narrower than the other columns together.
#pragma once

#include "jeu/partie/historique.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace pelumar {

void preparerListeCoups(QTreeWidget* liste, int colonneEffet);

// The stores as the lists write them, player 1's first: "12 – 30".
QString texteKazans(const T_TableauJeu& jeu);

// A row for move `numero` (from 1), whose player the list names `joueur`:
// the first five columns of every move list, the number, the player, the
// hole, the effect and the stores after the move.
QTreeWidgetItem* ajouterCoup(QTreeWidget* liste, int numero, const QString& joueur, const T_CoupNote& coup);

} // namespace pelumar
