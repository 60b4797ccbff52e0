// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a curve, drawn with the painter: after every ply, the
// difference of the stores and, once the analysis has it, the exact value
// for player 1; the mistakes marked, the ply under study ringed by a line.
// A click picks the nearest ply.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace pelumar {

// One ply of the game, 0 the start position.
struct T_PointCourbe {
    int32_t kazans = 0;            // GrainsJ1 - GrainsJ2 after the ply
    std::optional<int32_t> valeur; // the exact value for player 1 after it, once known
    bool erreur = false;           // the move that led there was a mistake
    bool operator==(const T_PointCourbe&) const = default;
};

class T_CourbePartie : public QWidget {
    Q_OBJECT
public:
    explicit T_CourbePartie(QWidget* parent = nullptr);

    void montrer(std::vector<T_PointCourbe> points);
    void selectionner(int pli);
    const std::vector<T_PointCourbe>& points() const { return points_; }
    int selection() const { return selection_; }

    // Where ply `pli` with value `valeur` is drawn, and the ply nearest to
    // a point of the widget.
    QPointF versEcran(int pli, double valeur) const;
    int pliSous(QPointF point) const;

    QSize sizeHint() const override { return {800, 200}; }
    QSize minimumSizeHint() const override { return {300, 120}; }

signals:
    void choisi(int pli);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    QRectF zone() const;   // the plotting area, inside the axes' labels
    int32_t borne() const; // the value axis runs from -borne to +borne

    std::vector<T_PointCourbe> points_{T_PointCourbe{}};
    int selection_ = 0;
};

} // namespace pelumar
