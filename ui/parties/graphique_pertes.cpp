// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parties/graphique_pertes.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pelumar {

namespace {

// Draws a loss curve that montrer stores and paintEvent lays out afresh from the widget's present
// size. One scale, from 0 to a rounded maximum, serves the grid, the points and the average line.
const QColor CouleurPoints{30, 90, 200};
const QColor CouleurMoyenne{190, 130, 0};
const QColor CouleurGrille{200, 200, 200};

} // namespace

T_GraphiquePertes::T_GraphiquePertes(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Perte moyenne par coup, partie après partie"));
}

void T_GraphiquePertes::montrer(T_CourbePertes courbe)
{
    courbe_ = std::move(courbe);
    update();
}

void T_GraphiquePertes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics m(font());
    // The margins hold the axis figures on the left, as wide as "00,0", and one line of text
    // below.
    const QRectF zone =
        QRectF(rect()).adjusted(m.horizontalAdvance(QStringLiteral("00,0")) + 8, 8, -8, -m.height() - 6);
    const size_t n = courbe_.pertes.size();
    if (n == 0) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Aucune partie analysée"));
        return;
    }
    // The loss axis from 0 to a round value above the largest loss.
    const double plusGrande = *std::max_element(courbe_.pertes.begin(), courbe_.pertes.end());
    // Never below 1, which keeps point from dividing by zero when no game has a loss: 0 gives 1,
    // 2.3 gives 3.
    const double haut = std::max(1.0, std::ceil(plusGrande));
    // A single game is centred, as n - 1 would be zero. With 5 games, k = 2 falls at half the
    // width.
    const auto point = [&](size_t k, double v) {
        const double x = n == 1 ? zone.center().x() : zone.left() + zone.width() * double(k) / double(n - 1);
        return QPointF(x, zone.bottom() - zone.height() * v / haut);
    };
    p.setPen(CouleurGrille);
    const QLocale francais(QLocale::French);
    for (double v : {0.0, haut / 2, haut}) {
        p.drawLine(QPointF(zone.left(), point(0, v).y()), QPointF(zone.right(), point(0, v).y()));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(0, point(0, v).y() - m.height() / 2.0, zone.left() - 4, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, francais.toString(v, 'f', 1));
        p.setPen(CouleurGrille);
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(zone.left(), zone.bottom() + 4, zone.width(), m.height()), Qt::AlignCenter,
               QStringLiteral("%1 partie%2 analysée%2").arg(n).arg(n > 1 ? "s" : ""));

    p.setPen(Qt::NoPen);
    p.setBrush(CouleurPoints);
    for (size_t k = 0; k < n; ++k)
        p.drawEllipse(point(k, courbe_.pertes[k]), 3, 3);
    QPainterPath moyenne;
    // Shares the index k with the points, so each average stands at the x of its game.
    for (size_t k = 0; k < courbe_.moyenne.size(); ++k)
        k == 0 ? moyenne.moveTo(point(k, courbe_.moyenne[k])) : moyenne.lineTo(point(k, courbe_.moyenne[k]));
    // Otherwise the path would be filled with the points' colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(CouleurMoyenne, 2));
    p.drawPath(moyenne);
}

} // namespace pelumar
