// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box the game uses for everything it says.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace pelumar {

// Opens a box over `parent` (window-modal: the event loop goes on) with the
// caption "Pelumar", `texte` as plain text, one OK button and no icon; it is
// deleted once closed. Connect to its `finished` signal to go on.
QMessageBox* ouvrirMessage(QWidget* parent, const QString& texte);

// Space and Escape end a sowing at once; one meant for a sowing that ends
// (by itself or by that very key) as `boite` opens must not close it. The
// box ignores them when held down from before (a release or a repeat
// without its press in the box) and when pressed within `millisecondes` of
// its opening, too soon to have been meant for it.
void ignorerTouchesDuSemis(QMessageBox* boite, int millisecondes);
inline constexpr int DelaiTouchesDuSemisMs = 500;

} // namespace pelumar
