// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/peintre.h"

#include "jeu/enregistrement/typographie.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/verdict.h"

#include <QFont>
#include <QPainter>

namespace pelumar {

namespace {

using namespace geometrie;

QRect rectangle(const Boite& b) { return {b.x, b.y, b.largeur, b.hauteur}; }

// Writes `valeur` with its top-left corner at (x, y), black on an opaque box
// of the current brush colour, which is the fill of the shape it stands in.
// The pen is left as it was: the stores' outline still needs it.
void ecrireCompte(QPainter& p, const QString& valeur, int32_t x, int32_t y)
{
    const QFontMetrics fm = p.fontMetrics();
    p.fillRect(QRect(x, y, fm.horizontalAdvance(valeur), fm.height()), p.brush().color());
    const QPen pen = p.pen();
    p.setPen(couleurs::noir);
    p.drawText(x, y + fm.ascent(), valeur);
    p.setPen(pen);
}

void ecrireCompteCentre(QPainter& p, int32_t compte, Point centre)
{
    const QString valeur = QString::number(compte);
    const QFontMetrics fm = p.fontMetrics();
    ecrireCompte(p, valeur, centre.x - fm.horizontalAdvance(valeur) / 2, centre.y - fm.height() / 2);
}

// The store's count stands by the window font's height, not the board
// font's: its top edge sits a little above the centre line.
void ecrireKazan(QPainter& p, int32_t compte, int32_t centreX, const QFontMetrics& metriquesFenetre)
{
    const QString valeur = QString::number(compte);
    ecrireCompte(p, valeur, centreX - p.fontMetrics().horizontalAdvance(valeur) / 2,
                 ligneCompteKazan - metriquesFenetre.height() / 2);
}

void choisir(QPainter& p, const QColor& fond, const QColor& contour)
{
    p.setBrush(fond);
    QPen pen = p.pen();
    pen.setColor(contour);
    p.setPen(pen);
}

// The first matching rule wins: computer marker, then tuz, then plain.
void couleursTrou(QPainter& p, int32_t rangee, int32_t i, const T_TableauJeu& jeu, const T_MarqueCPU& m)
{
    const T_MarquesTrou marques = marquesTrou(jeu, m, rangee, i);
    if (marques.dernierCoupCPU)
        choisir(p, couleurs::aqua, couleurs::aqua);
    else if (marques.tuz)
        choisir(p, couleurs::rouge, couleurs::maroon);
    else
        choisir(p, couleurs::jaune, couleurs::maroon);
}

} // namespace

T_MarquesTrou marquesTrou(const T_TableauJeu& jeu, const T_MarqueCPU& m, int32_t rangee, int32_t trou)
{
    const bool rangeeCPU = rangee == (m.joueurCPU ? 2 : 1);
    const int32_t tuz = rangee == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2;
    return {.dernierCoupCPU = m.nbjoueurs == 1 && m.colonneCPU == trou && rangeeCPU, .tuz = tuz == trou};
}

void peindrePlateau(QPainter& p, int32_t W, const QFontMetrics& metriquesFenetre, const T_TableauJeu& jeu,
                    const T_MarqueCPU& marque)
{
    // Smooth edges for the round shapes; the colours inside them stay exact.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(couleurs::maroon);
    p.setPen(QPen(couleurs::maroon));
    p.drawRect(rectangle(bandeFond));
    p.drawEllipse(rectangle(boutGauche));
    p.drawEllipse(rectangle(boutDroit));

    QPen pen = p.pen();
    pen.setWidth(2);
    p.setPen(pen);

    QFont police(QStringLiteral("Comic Sans MS"));
    police.setPointSize(25);
    police.setBold(true);
    p.setFont(police);

    for (int32_t i = 1; i <= NbTrous; ++i) {
        const int32_t x = gaucheTrou(i, W);
        for (int32_t rangee = 1; rangee <= 2; ++rangee) {
            couleursTrou(p, rangee, i, jeu, marque);
            p.drawEllipse(QRect(x, hautTrou(rangee), cupWidth, cupHeight));
            const Point c = centreTrou(rangee, i, W);
            ecrireCompteCentre(p, jeu.tableau(rangee, i), c);
        }
    }

    choisir(p, couleurs::or_, couleurs::maroon);
    p.drawEllipse(rectangle(kazanGauche()));
    ecrireKazan(p, jeu.GrainsJ2, centreKazanGauche(), metriquesFenetre);
    p.drawEllipse(rectangle(kazanDroit(W)));
    ecrireKazan(p, jeu.GrainsJ1, centreKazanDroit(W), metriquesFenetre);
}

QRect bandeConseil(int32_t rangee, int32_t trou, int32_t W)
{
    // The band is 30 pixels deep beyond each row: below the bottom row, above the top one.
    const int32_t milieuBande = rangee == 2 ? hautRangee2 + cupHeight + 15 : hautRangee1 - 20;
    const Point centre = centreTrou(rangee, trou, W);
    return {centre.x - cupWidth / 2, milieuBande - 15, cupWidth, 30};
}

void entourerMeilleur(QPainter& p, int32_t W, int32_t rangee, int32_t trou)
{
    const Point centre = centreTrou(rangee, trou, W);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleurs::vert, 4));
    p.drawEllipse(QPoint(centre.x, centre.y), radius + 3, radius + 3);
}

void peindreConseil(QPainter& p, int32_t W, int32_t rangee, const T_Jugement& jugement, int32_t trouExplique)
{
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setPixelSize(15);
    police.setBold(true);
    const T_Verdict* best = jugement.meilleur();
    for (const T_Verdict& v : jugement.coups) {
        const bool meilleur = best && v.valeur == best->valeur;
        if (meilleur)
            entourerMeilleur(p, W, rangee, v.trou);
        // The hole whose reason is told below the board is underlined.
        police.setUnderline(v.trou == trouExplique);
        p.setFont(police);
        p.setPen(meilleur ? couleurs::vert : couleurs::blanc);
        p.drawText(bandeConseil(rangee, v.trou, W), Qt::AlignCenter, texteVerdict(v));
    }
}

void peindreMenaces(QPainter& p, int32_t W, int32_t rangee, const std::array<T_Menace, NbTrous + 1>& menaces)
{
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(13);
    police.setBold(true);
    p.setFont(police);
    for (int32_t trou = 1; trou <= NbTrous; ++trou) {
        const T_Menace& m = menaces[size_t(trou)];
        if (m == T_Menace{})
            continue;
        const Point centre = centreTrou(rangee, trou, W);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(couleurs::rouge, 3, Qt::DashLine));
        p.drawEllipse(QPoint(centre.x, centre.y), radius - 4, radius - 4);
        // The stake in a tag on the hole's rim, toward the inside of the board.
        const QString texte = m.tuz ? QStringLiteral("tuz") : QString::fromStdString(nombreSigne(-m.prise));
        const int32_t y = rangee == 2 ? centre.y - radius + 2 : centre.y + radius - 20;
        const QRect etiquette(centre.x + 12, y, 38, 18);
        p.setPen(couleurs::rouge);
        p.setBrush(couleurs::blanc);
        p.drawRoundedRect(etiquette, 4, 4);
        p.drawText(etiquette, Qt::AlignCenter, texte);
    }
}

void peindreNumeros(QPainter& p, int32_t W, int32_t taille)
{
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setPixelSize(taille);
    police.setBold(true);
    p.setFont(police);
    p.setPen(QColor(128, 128, 128));
    for (int32_t trou = 1; trou <= NbTrous; ++trou)
        for (const int32_t y : {ligneNumerosHaut(taille), ligneNumerosBas(taille)})
            p.drawText(QRect(centreTrou(1, trou, W).x - 2 * taille, y - taille / 2 - 2, 4 * taille, taille + 4),
                       Qt::AlignCenter, QString::number(trou));
}

void peindreLignes(QPainter& p, int32_t W, const QStringList& lignes)
{
    // Below the board, right of the buttons.
    QFont texte(QStringLiteral("Segoe UI"));
    texte.setPixelSize(14);
    p.setFont(texte);
    p.setPen(couleurs::noir);
    p.drawText(QRect(545, 384, W - 555, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lignes.join('\n'));
}

} // namespace pelumar
