// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/place_fenetre.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace pelumar {

QSettings reglages() { return QSettings(QStringLiteral("pelumar"), QStringLiteral("pelumar")); }

// The window is the parent, so it deletes this object with itself and `fenetre_` needs no check.
T_PlaceRetenue::T_PlaceRetenue(QWidget* fenetre, QString nom)
    : QObject(fenetre), fenetre_(fenetre), cle_(QStringLiteral("fenetres/") + nom)
{
    fenetre->installEventFilter(this);
}

bool T_PlaceRetenue::restaurer()
{
    const QByteArray geometrie = reglages().value(cle_).toByteArray();
    // A missing key gives an empty array, which counts as nothing kept.
    return !geometrie.isEmpty() && fenetre_->restoreGeometry(geometrie);
}

bool T_PlaceRetenue::eventFilter(QObject* objet, QEvent* evenement)
{
    // A spontaneous hide comes from the window system, as when minimising, and writes nothing.
    if (objet == fenetre_ && evenement->type() == QEvent::Hide && !evenement->spontaneous())
        reglages().setValue(cle_, fenetre_->saveGeometry());
    // The event is only watched: returning true would keep it from the window.
    return false;
}

} // namespace pelumar
