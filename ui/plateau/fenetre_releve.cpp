// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/fenetre_releve.h"

#include "ui/commun/liste_coups.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pelumar {

T_FenetreReleve::T_FenetreReleve(QWidget* plateau)
    : QWidget(plateau, Qt::Tool), liste(new QTreeWidget(this)), boutonCopier(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Partie"));
    resize(TailleParDefaut);
    liste->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Joueur"), QStringLiteral("Trou"),
                            QStringLiteral("Effet"), QStringLiteral("Kazans J1 – J2")});
    preparerListeCoups(liste, 3);
    liste->setAccessibleName(QStringLiteral("Coups de la partie"));
    boutonCopier->setText(QStringLiteral("Copier"));
    boutonCopier->setToolTip(QStringLiteral("Copier la partie sur une ligne (Ctrl+C)"));
    boutonCopier->setShortcut(QKeySequence::Copy);
    connect(boutonCopier, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(ligne_)); });
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste);
    disposition->addWidget(boutonCopier, 0, Qt::AlignRight);
}

// The flow reports every step of a move; the list is only rebuilt when the
// game's moves have changed, so that it keeps its scroll and selection. A
// new game with the same holes as the last one is another game all the
// same: who played them may differ.
void T_FenetreReleve::montrer(const T_Historique& historique, bool contreLOrdinateur)
{
    if (historique.coups() == coups_ && contreLOrdinateur == contreLOrdinateur_)
        return;
    coups_ = historique.coups();
    ligne_ = historique.enLigne();
    contreLOrdinateur_ = contreLOrdinateur;
    liste->clear();
    int numero = 0;
    for (const T_CoupNote& c : coups_) {
        // Named as in the analysis window's list.
        QString qui = QStringLiteral("J%1").arg(c.joueur);
        if (contreLOrdinateur)
            qui += c.parOrdinateur ? QStringLiteral(" (ordinateur)") : QStringLiteral(" (vous)");
        ajouterCoup(liste, ++numero, qui, c);
    }
    liste->scrollToBottom();
}

T_FenetreReleve::Placement T_FenetreReleve::placement(const QRect& plateau, const QSize& taille, int hauteurMin,
                                                      const QRect& ecran)
{
    const int largeur = std::min(taille.width(), ecran.width());
    auto dansLaLargeur = [&](int x) { return std::clamp(x, ecran.left(), ecran.right() + 1 - largeur); };

    const int dessous = ecran.bottom() - plateau.bottom() - Ecart;
    if (dessous >= std::min(hauteurMin, taille.height()))
        return {plateau, QRect(dansLaLargeur(plateau.left()), plateau.bottom() + 1 + Ecart, largeur,
                               std::min(taille.height(), dessous))};

    const int hauteur = std::min(taille.height(), ecran.bottom() + 1 - plateau.top());
    if (ecran.right() - plateau.right() - Ecart >= largeur)
        return {plateau, QRect(plateau.right() + 1 + Ecart, plateau.top(), largeur, hauteur)};
    if (plateau.left() - Ecart - ecran.left() >= largeur)
        return {plateau, QRect(plateau.left() - Ecart - largeur, plateau.top(), largeur, hauteur)};

    QRect enHaut = plateau;
    enHaut.moveTop(ecran.top());
    const int reste = std::max(ecran.bottom() - enHaut.bottom() - Ecart, 0);
    return {enHaut, QRect(dansLaLargeur(enHaut.left()), enHaut.bottom() + 1 + Ecart, largeur,
                          std::min(taille.height(), reste))};
}

void T_FenetreReleve::placer()
{
    QWidget* plateau = parentWidget();
    const QRect cadre = plateau->frameGeometry();
    const QRect ecran = plateau->screen() ? plateau->screen()->availableGeometry() : cadre;
    // The record's frame, before it is first shown, is taken to be the
    // board's: the same desktop draws both.
    QSize bords = frameGeometry().size() - size();
    if (bords.isNull())
        bords = cadre.size() - plateau->size();
    const Placement p = placement(cadre, TailleParDefaut + bords, HauteurMin, ecran);
    if (p.plateau.topLeft() != cadre.topLeft())
        plateau->move(p.plateau.topLeft());
    move(p.releve.topLeft());
    resize(p.releve.size() - bords);
}

} // namespace pelumar
