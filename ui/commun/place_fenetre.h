// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The size and place of the analysis, Parties and Exercices windows, kept in
// the settings file from one run to the next.
#pragma once

#include <QObject>
#include <QString>

class QSettings;
class QWidget;

namespace pelumar {

// Pelumar's settings file, ~/.config/pelumar/pelumar.conf.
QSettings reglages();

// Watches `fenetre`: each time it is hidden or closed, its geometry is
// written under `nom`. `restaurer`, called as the window is first shown,
// puts it back as it was, on the screen it was on when that screen is
// still there (else Qt brings it onto one that is); false when nothing was
// kept, and the window keeps the size and place it was given.
class T_PlaceRetenue : public QObject {
public:
    T_PlaceRetenue(QWidget* fenetre, QString nom);
    bool restaurer();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* fenetre_;
    QString cle_;
};

} // namespace pelumar
