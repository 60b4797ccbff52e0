// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's help, from any window: the rules (F1, "Aide ?"), in the
// desktop's PDF viewer when it has one for them, else in a window of the
// game, which shows the rules document's own text; the "Raccourcis clavier"
// page; the "À propos de Pelumar" box. Each window of help is made once
// and brought to the front when asked for again.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace pelumar {

// What is asked of the desktop; tests answer it themselves.
struct T_Bureau {
    // Tells `reponse` whether some program opens PDF files here (asked of
    // xdg-mime, in the background: the window never waits).
    std::function<void(QWidget* depuis, std::function<void(bool)> reponse)> lecteurPdf;
    // Opens the document (or an address) with the desktop's program for
    // it; false when it could not be started.
    std::function<bool(const QUrl&)> ouvrir;
};
T_Bureau& bureau();

// The rules at `pdf` (empty when the document was not found): in the
// viewer when there is one and the document is there, else in the game's
// own window of the rules.
void ouvrirRegles(QWidget* depuis, const QUrl& pdf);
// The same where cheminRegles() finds them.
void ouvrirRegles(QWidget* depuis);

QWidget* montrerFenetreRegles(QWidget* depuis);
QWidget* montrerRaccourcis(QWidget* depuis);
QWidget* montrerAPropos(QWidget* depuis);

// The text of the "À propos de Pelumar" box, as rich text.
QString texteAPropos();

} // namespace pelumar
