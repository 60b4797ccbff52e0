// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of Pelumar and what must happen before any font
// or window is made.
#pragma once

#include "ui/commun/demarrage.h"

#include <QApplication>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pelumar {

// Stand-ins for the designed fonts where they are missing: Comic Neue for
// "Comic Sans MS", Open Sans for "Segoe UI". Call before any font is made.
void installerPolicesDeRemplacement();

// Pelumar's icon at the sizes drawn for it, from 16 to 256 pixels.
QIcon iconePelumar();

// Centres `fenetre` on the free area of its screen (both windows are
// centred when shown).
void centrerSurEcran(QWidget& fenetre);

// The application speaks French whatever the session's language. Qt's system
// locale, which its own dialogs use for dates and sizes, is read from the
// environment once, while Qt's application object is made: this base, made
// just before, gives it French dates and numbers, and rendre() gives the
// environment back once it is read, for the programs Pelumar starts. The
// characters' encoding (LC_CTYPE) stays the session's.
class T_LocaleFrancaise {
public:
    T_LocaleFrancaise();
    void rendre();

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> avant_;
};

// The display is watched while Qt opens it (hence the first base). Every
// window carries Pelumar's icon, and Qt's own words (context menus,
// standard buttons, the file dialog's dates and sizes) are in French, like
// the rest of the program.
//
// An exception that escapes an event handler (an index out of range in the
// rules, say) aborts that handler only: it is shown in an error box and the
// program goes on, instead of unwinding through Qt's event loop.
class T_Application : private T_SurveillanceAffichage, private T_LocaleFrancaise, public QApplication {
public:
    T_Application(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;

    // How the error is shown; tests record it instead.
    std::function<void(const QString&)> signalerErreur;
};

} // namespace pelumar
