// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analyse/courbe_partie.h"

#include "jeu/enregistrement/typographie.h"
#include "ui/commun/peintre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelumar {

namespace {

// Draws the game as a curve and turns clicks into plies. The points and the selected ply are the
// only state: `montrer` and `selectionner` keep at least one point and a selection within them,
// which the drawing relies on for its indexes. The geometry is worked out afresh from the font,
// the size and the points, `versEcran` placing everything on the plot and `pliSous` doing the
// reverse for the mouse. A click selects its ply first and then reports it.
const QColor CouleurValeur{30, 90, 200};
const QColor CouleurKazans{190, 130, 0};
const QColor CouleurGrille{200, 200, 200};

// Plies between two marks of the x axis: about one every 60 pixels.
int pasDesPlis(int plis, double largeur)
{
    // The first step whose marks fit at 60 pixels each: 80 plies over 700 pixels would need 960 at
    // step 5 but 480 at step 10, so the marks are 0, 10, 20 and so on.
    for (int pas : {1, 2, 5, 10, 20, 50, 100, 200, 500})
        if (plis / pas * 60.0 <= largeur)
            return pas;
    return 1000;
}

} // namespace

T_CourbePartie::T_CourbePartie(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Everything here is painted, so a screen reader has only this name to go by.
    setAccessibleName(QStringLiteral("Courbe de la partie"));
    setCursor(Qt::PointingHandCursor);
}

void T_CourbePartie::montrer(std::vector<T_PointCourbe> points)
{
    // Never empty: the clamps below need an upper bound of at least 0, and the selection must have
    // a point.
    if (points.empty())
        points.emplace_back();
    // The window rebuilds all the points at each result; an identical curve costs no repaint.
    if (points == points_)
        return;
    points_ = std::move(points);
    // A shorter game pulls the selection back to its end: ply 40 becomes 20 when 21 points are
    // left. `choisi` is not emitted for this.
    selection_ = std::clamp(selection_, 0, int(points_.size()) - 1);
    update();
}

void T_CourbePartie::selectionner(int pli)
{
    // `choisi` is not emitted here, so the owner can set the ply without hearing its own change
    // back.
    pli = std::clamp(pli, 0, int(points_.size()) - 1);
    if (pli == selection_)
        return;
    selection_ = pli;
    update();
}

QRectF T_CourbePartie::zone() const
{
    const QFontMetrics fm = fontMetrics();
    // Room for a sign and three digits, measured in the current font.
    const double gauche = fm.horizontalAdvance(QStringLiteral("−000")) + 10;
    const double haut = fm.height() + 8; // the legend
    const double bas = fm.height() + 6;  // the plies' numbers
    // At least one pixel each way, however small the widget: `pliSous` divides by the width.
    return QRectF(gauche, haut, std::max(1.0, width() - gauche - 12), std::max(1.0, height() - haut - bas));
}

// Round tens, at least 10: the axis is symmetric around 0, the even game.
int32_t T_CourbePartie::borne() const
{
    // The floor of 10 also keeps `versEcran` from dividing by 0 when all is level.
    int32_t plus = 10;
    for (const T_PointCourbe& p : points_) {
        plus = std::max(plus, std::abs(p.kazans));
        if (p.valeur)
            plus = std::max(plus, std::abs(*p.valeur));
    }
    // Rounds up to a ten: 23 gives 30 and 40 stays 40. Half of it is then a whole number, which
    // the axis labels use.
    return (plus + 9) / 10 * 10;
}

QPointF T_CourbePartie::versEcran(int pli, double valeur) const
{
    const QRectF z = zone();
    // A game without moves has a single point: counting one ply avoids a division by 0 and puts
    // the point at the left edge.
    const int plis = std::max(1, int(points_.size()) - 1);
    // Screen y grows downwards, hence the minus: with a bound of 20 and a height of 100, a value
    // of 10 lies 25 pixels above the centre.
    return {z.left() + z.width() * pli / plis, z.center().y() - z.height() / 2 * valeur / borne()};
}

int T_CourbePartie::pliSous(QPointF point) const
{
    const QRectF z = zone();
    const int plis = std::max(1, int(points_.size()) - 1);
    // Rounded to the nearest ply, then clamped, so that a click in the margins picks the first or
    // the last: with 40 plies over 400 pixels, 123 pixels from the left is 12.3, thus ply 12.
    return std::clamp(int(std::lround((point.x() - z.left()) / z.width() * plis)), 0, int(points_.size()) - 1);
}

void T_CourbePartie::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evenement);
    const int pli = pliSous(evenement->position());
    // Selected before the signal, so a listener that asks for `selection()` gets the new ply. The
    // signal is sent even for the ply already selected.
    selectionner(pli);
    emit choisi(pli);
}

void T_CourbePartie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF z = zone();
    const QFontMetrics fm = fontMetrics();
    const int32_t b = borne();
    const int dernier = int(points_.size()) - 1;

    // Value axis: 0, the bound and its half, each way.
    for (int32_t v : {-b, -b / 2, 0, b / 2, b}) {
        const double y = versEcran(0, v).y();
        p.setPen(QPen(v == 0 ? palette().color(QPalette::Mid) : CouleurGrille, 1));
        p.drawLine(QPointF(z.left(), y), QPointF(z.right(), y));
        p.setPen(palette().color(QPalette::Text));
        const QString texte = QString::fromStdString(nombreSigne(v));
        p.drawText(QRectF(0, y - fm.height() / 2.0, z.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   texte);
    }
    // Plies: a mark every few, numbered.
    const int pas = pasDesPlis(dernier, z.width());
    // The step is at least 1, so the loop ends; a game without moves gets the single mark 0.
    for (int pli = 0; pli <= dernier; pli += pas) {
        const double x = versEcran(pli, 0).x();
        p.setPen(QPen(CouleurGrille, 1));
        p.drawLine(QPointF(x, z.top()), QPointF(x, z.bottom()));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(x - 30, z.bottom() + 3, 60, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(pli));
    }

    // The ply under study.
    const double xSelection = versEcran(selection_, 0).x();
    p.setPen(QPen(couleurs::vert, 2));
    p.drawLine(QPointF(xSelection, z.top()), QPointF(xSelection, z.bottom()));

    // The stores' difference, known for every ply.
    QPainterPath kazans;
    for (int pli = 0; pli <= dernier; ++pli) {
        const QPointF point = versEcran(pli, points_[size_t(pli)].kazans);
        pli == 0 ? kazans.moveTo(point) : kazans.lineTo(point);
    }
    p.setPen(QPen(CouleurKazans, 2));
    // With a brush, `drawPath` would also fill the area under the line.
    p.setBrush(Qt::NoBrush);
    p.drawPath(kazans);

    // The values found so far: a line through consecutive ones, a dot on each.
    QPainterPath valeurs;
    // Tells whether the previous ply had a value. A gap starts a new stretch: values at plies 1, 2
    // and 4 give a line from 1 to 2 and only a dot at 4.
    bool suite = false;
    for (int pli = 0; pli <= dernier; ++pli) {
        const auto& v = points_[size_t(pli)].valeur;
        if (!v) {
            suite = false;
            continue;
        }
        const QPointF point = versEcran(pli, *v);
        suite ? valeurs.lineTo(point) : valeurs.moveTo(point);
        suite = true;
    }
    p.setPen(QPen(CouleurValeur, 2));
    p.drawPath(valeurs);
    // Set only once the line is drawn, to fill the dots and not the path.
    p.setBrush(CouleurValeur);
    for (int pli = 0; pli <= dernier; ++pli)
        if (const auto& v = points_[size_t(pli)].valeur; v && dernier <= 200)
            p.drawEllipse(versEcran(pli, *v), 2.0, 2.0);

    // Mistakes: a red ring on the value after them, or on the stores until it is known.
    p.setPen(QPen(couleurs::rouge, 2));
    // Hollow again, so that the ring leaves the value visible; the legend's ring relies on it too.
    p.setBrush(Qt::NoBrush);
    for (int pli = 0; pli <= dernier; ++pli) {
        const T_PointCourbe& point = points_[size_t(pli)];
        if (point.erreur)
            p.drawEllipse(versEcran(pli, point.valeur.value_or(point.kazans)), 5.0, 5.0);
    }

    // The legend, above the plot.
    double x = z.left();
    const double y = fm.height() / 2.0 + 2;
    // Each call moves `x` past its sample and its text, so the entries line up in the order of the
    // calls. The ring is centred on the 18 pixels a line sample takes.
    auto legende = [&](const QColor& couleur, const QString& texte, bool rond) {
        p.setPen(QPen(couleur, 2));
        if (rond)
            p.drawEllipse(QPointF(x + 9, y), 5.0, 5.0);
        else
            p.drawLine(QPointF(x, y), QPointF(x + 18, y));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QPointF(x + 24, y + fm.ascent() / 2.0 - 1), texte);
        x += 24 + fm.horizontalAdvance(texte) + 18;
    };
    legende(CouleurValeur, QStringLiteral("Valeur pour le joueur 1"), false);
    legende(CouleurKazans, QStringLiteral("Écart des kazans J1 − J2"), false);
    legende(couleurs::rouge, QStringLiteral("Erreur"), true);
}

} // namespace pelumar
