// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/plateau_analyse.h"

#include "ui/commun/geometrie.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelumar {

namespace {

namespace geo = geometrie;

// The part of the board surface that the painter draws on: the band, the
// holes' numbers just outside it, and room above them for the names.
constexpr int TailleNumeros = geo::TailleNumerosAnalyse;
// peindreNumeros starts its text box at the number line less half the size and 2. The 34 above
// that hold a name box 32 high and a gap of 2.
constexpr int HautNoms = geo::ligneNumerosHaut(TailleNumeros) - TailleNumeros / 2 - 2 - 34;
constexpr int HautVue = HautNoms - 2;
// Measured from HautVue, so it is a height and not a bottom edge; the last 4 take in the lower
// numbers' text box with a small margin.
constexpr int HauteurVue = geo::ligneNumerosBas(TailleNumeros) + TailleNumeros / 2 + 4 - HautVue;

// A fixed pixel size keeps the stores' counts in place whatever font the widget has, since the
// painter places them by this font's height.
QFont policeFenetre()
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(12);
    return f;
}

} // namespace

T_PlateauAnalyse::T_PlateauAnalyse(QWidget* parent) : QWidget(parent)
{
    QSizePolicy politique(QSizePolicy::Expanding, QSizePolicy::Preferred);
    politique.setHeightForWidth(true);
    setSizePolicy(politique);
    setAccessibleName(QStringLiteral("Plateau de la position étudiée"));
}

void T_PlateauAnalyse::montrer(const T_TableauJeu& jeu, const T_MarqueCPU& marque, int32_t trait, int32_t meilleur)
{
    jeu_ = jeu;
    marque_ = marque;
    trait_ = trait;
    // With no side to move there is no row to ring, so the best hole is dropped.
    meilleur_ = trait ? meilleur : 0;
    update();
}

int T_PlateauAnalyse::heightForWidth(int largeur) const { return largeur * HauteurVue / geo::largeurConcue; }

QSize T_PlateauAnalyse::sizeHint() const { return {640, heightForWidth(640)}; }

QSize T_PlateauAnalyse::minimumSizeHint() const { return {320, heightForWidth(320)}; }

double T_PlateauAnalyse::echelle() const
{
    // The smaller ratio wins, so the whole view fits both ways and keeps its proportions;
    // origine() splits the space left over evenly.
    return std::min(width() / double(geo::largeurConcue), height() / double(HauteurVue));
}

QPointF T_PlateauAnalyse::origine() const
{
    return {(width() - geo::largeurConcue * echelle()) / 2, (height() - HauteurVue * echelle()) / 2};
}

void T_PlateauAnalyse::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evenement);
    // This undoes paintEvent's transforms in reverse: origin, scale, then HautVue on the next
    // line. Change both together, or presses will land on the wrong holes.
    const QPointF p = (evenement->position() - origine()) / echelle();
    const geo::Trou trou = geo::trouSous(qRound(p.x()), qRound(p.y()) + HautVue, geo::largeurConcue);
    if (trou.j == 1 || trou.j == 2)
        emit trouPresse(trou.j, trou.i);
}

void T_PlateauAnalyse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The last transform applies first to what is drawn: HautVue is taken off in board units, then
    // the result is scaled and moved to the origin.
    p.translate(origine());
    p.scale(echelle(), echelle());
    p.translate(0, -HautVue);
    peindrePlateau(p, geo::largeurConcue, QFontMetrics(policeFenetre()), jeu_, marque_);
    // Player 1 plays row 2, the bottom one, and player 2 row 1.
    if (meilleur_ >= 1 && meilleur_ <= NbTrous)
        entourerMeilleur(p, geo::largeurConcue, trait_ == 1 ? 2 : 1, meilleur_);
    peindreNumeros(p, geo::largeurConcue, TailleNumeros);

    // Each name above its end of the board, the side to move's in red,
    // the colour of the board window's blinking name.
    QFont nom(QStringLiteral("Comic Sans MS"));
    nom.setPixelSize(24);
    nom.setBold(true);
    p.setFont(nom);
    for (int32_t joueur : {1, 2}) {
        const QRect boite(joueur == 1 ? geo::largeurConcue - 300 : 0, HautNoms, 300, 32);
        p.setPen(joueur == trait_ ? couleurs::rouge : palette().color(QPalette::WindowText));
        p.drawText(boite, Qt::AlignCenter, QStringLiteral("Joueur %1").arg(joueur));
    }
}

} // namespace pelumar
