// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's loss per move over his analysed games, drawn with the
// painter: one point a game, oldest at the left, and the moving average as
// a line.
#pragma once

#include "jeu/bibliotheque/statistiques.h"

#include <QWidget>

namespace pelumar {

class T_GraphiquePertes : public QWidget {
    Q_OBJECT
public:
    explicit T_GraphiquePertes(QWidget* parent = nullptr);
    void montrer(T_CourbePertes courbe);
    const T_CourbePertes& courbe() const { return courbe_; }

    QSize sizeHint() const override { return {360, 160}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    T_CourbePertes courbe_;
};

} // namespace pelumar
