// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record, beside the board: every move with what it did and the
// stores after it, and "Copier", which puts the record on the clipboard as
// the line the engine tool's review reads.
#pragma once

#include "jeu/partie/historique.h"

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace pelumar {

class T_FenetreReleve : public QWidget {
    Q_OBJECT
public:
    // A tool window of `plateau`: it stays usable while the board is modal.
    explicit T_FenetreReleve(QWidget* plateau);

    void montrer(const T_Historique& historique, bool contreLOrdinateur);
    // Where it never covers the board: below it, else beside it, else the
    // board moves to the top of the screen and the record takes the room
    // left below it.
    void placer();

    // Frames on a screen whose free area is `ecran`: the board's as it is,
    // and the record's at its size `taille` (frame included). The record
    // goes below the board when at least `hauteurMin` is left there, else
    // beside it where it fits whole, else the board goes to the top of the
    // screen and the record below it takes what is left.
    struct Placement {
        QRect plateau;
        QRect releve;
    };
    static Placement placement(const QRect& plateau, const QSize& taille, int hauteurMin, const QRect& ecran);

    static constexpr int Ecart = 8;
    static constexpr int HauteurMin = 200;
    static constexpr QSize TailleParDefaut{560, 440};

    QTreeWidget* liste;
    QPushButton* boutonCopier;

private:
    std::vector<T_CoupNote> coups_;
    std::string ligne_;
    bool contreLOrdinateur_ = false;
};

} // namespace pelumar
