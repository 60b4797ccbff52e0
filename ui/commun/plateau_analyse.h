// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board of the position under study in the analysis window: the game's
// own painter, scaled to the widget, with the tuz and the computer's mark as
// the board window draws them, each side's name above its end of the
// board, the side to move's in red, its best hole ringed, and each hole's
// number beside it. A press on
// a hole is told, for the windows that play on it (the exercises).
#pragma once

#include "rules/tableau.h"
#include "ui/commun/peintre.h"

#include <QWidget>

namespace pelumar {

class T_PlateauAnalyse : public QWidget {
    Q_OBJECT
public:
    explicit T_PlateauAnalyse(QWidget* parent = nullptr);

    // `trait`: the side to move (1 or 2), 0 once the game is over;
    // `meilleur`: its best hole, ringed in green as the advice rings it
    // (0: not known).
    void montrer(const T_TableauJeu& jeu, const T_MarqueCPU& marque, int32_t trait, int32_t meilleur = 0);

    const T_TableauJeu& jeu() const { return jeu_; }
    const T_MarqueCPU& marque() const { return marque_; }
    int32_t trait() const { return trait_; }
    int32_t meilleur() const { return meilleur_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largeur) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A left press on hole `trou` of row `rangee` (1 top, 2 bottom).
    void trouPresse(int32_t rangee, int32_t trou);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    // Where the designed board lies in the widget, scaled to fit.
    double echelle() const;
    QPointF origine() const;

    T_TableauJeu jeu_ = positionDepart();
    T_MarqueCPU marque_{};
    int32_t trait_ = 1;
    int32_t meilleur_ = 0;
};

} // namespace pelumar
