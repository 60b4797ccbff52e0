// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's controls beyond the original: take-back and replay,
// the advice, the game's record, the keys 1 to 9, and what a screen reader
// needs. They sit in the free band below the board, right of "Aide ?", and
// look like it.
#include "ui/plateau/Unit2.h"

#include "jeu/analyse/menaces.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/partie/partie.h"
#include "ui/commun/peintre.h"
#include "ui/commun/raccourcis.h"
#include "ui/plateau/accessibilite.h"
#include "ui/plateau/fenetre_releve.h"

#include <QAccessible>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace pelumar {

namespace {

QPushButton* bouton(QWidget* fenetre, const QPushButton* modele, const char* texte, const QString& bulle)
{
    auto* b = new QPushButton(QString::fromUtf8(texte), fenetre);
    b->setFont(modele->font());
    b->setToolTip(bulle);
    return b;
}

} // namespace

void TForm2::creerCommandes()
{
    installerAccessibilitePlateau();
    PaintBox1->setAccessibleName(QStringLiteral("Plateau"));

    BoutonAnnuler = bouton(this, Button2, "Annuler", QStringLiteral("Annuler le dernier coup (Ctrl+Z)"));
    BoutonRetablir = bouton(this, Button2, "Rétablir", QStringLiteral("Rejouer le coup annulé (Ctrl+Y)"));
    BoutonConseil =
        bouton(this, Button2, "Conseil",
               QStringLiteral("La valeur de chacun de vos trous\u00a0; un clic sur une valeur dit pourquoi (H)"));
    BoutonPartie = bouton(this, Button2, "Partie", QStringLiteral("Les coups de la partie (F2)"));
    BoutonMenaces =
        bouton(this, Button2, "Menaces", QStringLiteral("Les trous que l'adversaire peut prendre au coup suivant (M)"));
    BoutonMenaces->setCheckable(true);
    // As large as "Aide ?", in a line from its right, 8 pixels apart.
    QRect place =
        std::find_if(places_.begin(), places_.end(), [this](const Place& p) { return p.controle == Button2; })->rect;
    for (QPushButton* b : {BoutonAnnuler, BoutonRetablir, BoutonConseil, BoutonPartie, BoutonMenaces}) {
        place.translate(place.width() + 8, 0);
        placer(b, place);
    }
    setTabOrder(Button2, BoutonAnnuler);
    setTabOrder(BoutonAnnuler, BoutonRetablir);
    setTabOrder(BoutonRetablir, BoutonConseil);
    setTabOrder(BoutonConseil, BoutonPartie);
    setTabOrder(BoutonPartie, BoutonMenaces);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &TForm2::annuler);
    connect(BoutonRetablir, &QPushButton::clicked, this, &TForm2::retablir);
    connect(BoutonConseil, &QPushButton::clicked, this, &TForm2::conseiller);
    connect(BoutonPartie, &QPushButton::clicked, this, &TForm2::basculerPartie);
    connect(BoutonMenaces, &QPushButton::clicked, this, &TForm2::basculerMenaces);

    // The keys, from the table that the "Raccourcis clavier" page lists.
    // Space and Escape end a sowing only while a move is sown: the rest of
    // the time Space presses the button that has the focus, as anywhere else.
    for (const T_RaccourciFait& fait :
         creerRaccourcis(this, T_Fenetre::Plateau, [this](T_Commande c, int trou) { commande(c, trou); }))
        if (fait.commande == T_Commande::FinirSemis)
            touchesFinSemis_.push_back(fait.raccourci);
    // The buttons take the focus by Tab only, never by a click: a Space
    // meant for a sowing, or pressed after the computer's reply, presses
    // none of them. The board has it otherwise (see majCommandes).
    PaintBox1->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* b : {Button2, BoutonAnnuler, BoutonRetablir, BoutonConseil, BoutonPartie, BoutonMenaces})
        b->setFocusPolicy(Qt::TabFocus);

    FenetrePartie = new T_FenetreReleve(this);
    creerRaccourcis(FenetrePartie, T_Fenetre::Partout, [this](T_Commande, int) { Button2Click(); });
    deroulement_.surChangement = [this] { majCommandes(); };
    connect(&conseil_, &T_Conseil::change, PaintBox1, qOverload<>(&QWidget::update));
    majCommandes();
}

// After every step of the flow: what may be pressed now, the record, and
// the advice, which holds only for the position it was asked on.
void TForm2::majCommandes()
{
    const bool attend = deroulement_.personnePeutJouer();
    BoutonAnnuler->setEnabled(deroulement_.peutAnnuler());
    BoutonRetablir->setEnabled(deroulement_.peutRetablir());
    BoutonConseil->setEnabled(attend);
    for (QShortcut* touche : touchesFinSemis_)
        touche->setEnabled(deroulement_.etat() == T_Deroulement::Etat::CoupMontre);
    // At each step of the game the focus goes back to the board: a button
    // has it only when Tab has just brought it there.
    if (QWidget* f = focusWidget(); f && f != PaintBox1 && f->parentWidget() == this)
        PaintBox1->setFocus();
    if (attend) {
        conseil_.garderSi(TableauJeu, joueur);
        conseil_.preparer(TableauJeu, joueur);
    } else {
        conseil_.oublier();
    }
    if (FenetrePartie->isVisible())
        FenetrePartie->montrer(deroulement_.historique(), nbjoueurs == 1);
    if (QAccessible::isActive()) {
        QAccessibleEvent evenement(PaintBox1, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
    emit partieChangee();
}

void TForm2::annuler() { deroulement_.annuler(); }

void TForm2::retablir() { deroulement_.retablir(); }

// Pressed again while shown, the advice goes away.
void TForm2::conseiller()
{
    if (!deroulement_.personnePeutJouer())
        return;
    if (conseil_.montre())
        return conseil_.cacher();
    conseil_.demander(TableauJeu, joueur);
}

QStringList TForm2::lignesConseil() const
{
    const T_Jugement* jugement = conseil_.valeurs();
    if (!jugement || !jugement->meilleur())
        return {};
    QStringList lignes;
    const std::vector<int32_t>& ligne = jugement->meilleur()->ligne;
    if (ligne.size() >= 2)
        lignes << QStringLiteral("Conseil\u00A0: %1 → l'adversaire joue %2").arg(ligne[0]).arg(ligne[1]);
    else
        lignes << QStringLiteral("Conseil\u00A0: %1").arg(jugement->meilleurTrou);
    if (const int32_t trou = conseil_.trouExplique())
        lignes << QStringLiteral("Pourquoi %1\u00A0? ").arg(trou)
                      + QString::fromStdString(pourquoi(conseil_.jeu(), *jugement, trou));
    return lignes;
}

bool TForm2::expliquerSous(int x, int y)
{
    const T_Jugement* jugement = conseil_.valeurs();
    if (!jugement)
        return false;
    for (const T_Verdict& v : jugement->coups)
        if (bandeConseil(conseil_.joueur1() ? 2 : 1, v.trou, PaintBox1->largeurLogique()).contains(x, y)) {
            conseil_.expliquer(v.trou);
            return true;
        }
    return false;
}

void TForm2::basculerPartie()
{
    if (FenetrePartie->isVisible())
        return FenetrePartie->hide();
    FenetrePartie->montrer(deroulement_.historique(), nbjoueurs == 1);
    FenetrePartie->placer();
    FenetrePartie->show();
}

// The threats stay on from turn to turn until pressed again; the row can
// be emptied as the judge's line says, once the advice has judged the
// position.
void TForm2::basculerMenaces()
{
    menaces_ = !menaces_;
    BoutonMenaces->setChecked(menaces_);
    if (menaces_) {
        conseil_.anticiper();
        if (deroulement_.personnePeutJouer())
            conseil_.preparer(TableauJeu, joueur);
    }
    PaintBox1->update();
}

QStringList TForm2::lignesMenaces() const
{
    if (!menacesMontrees() || !conseil_.jugement() || !(conseil_.jeu() == TableauJeu))
        return {};
    const T_Jugement& jugement = *conseil_.jugement();
    const T_Verdict* meilleur = jugement.meilleur();
    const int32_t moi = joueur ? 1 : 2;
    QStringList lignes;
    if (const int32_t n = meilleur ? rangeeVideeEn(TableauJeu, moi, meilleur->ligne, moi) : 0)
        lignes << (n == 1 ? QStringLiteral("Menace\u00A0: votre rangée peut être vidée en 1 coup")
                          : QStringLiteral("Menace\u00A0: votre rangée peut être vidée en %1 coups").arg(n));
    // The threat the best move parries, where the next best lets the
    // opponent take or make his tuz at once; the advice, when it tells the
    // best's reason already, says it.
    const T_Raison r = meilleur ? raison(TableauJeu, jugement, meilleur->trou) : T_Raison{};
    if (r.sens > 0 && r.pli == 1 && !(conseil_.montre() && conseil_.trouExplique() == meilleur->trou))
        lignes << QStringLiteral("Menace\u00A0: ") + QString::fromStdString(r.phrase);
    return lignes;
}

void TForm2::jouerTrou(int trou) { deroulement_.appuiTrou(trou); }

void TForm2::commande(T_Commande c, int trou)
{
    switch (c) {
    case T_Commande::Regles:
        return Button2Click();
    case T_Commande::Annuler:
        return annuler();
    case T_Commande::Retablir:
        return retablir();
    case T_Commande::Conseil:
        return conseiller();
    case T_Commande::Partie:
        return basculerPartie();
    case T_Commande::Menaces:
        return basculerMenaces();
    case T_Commande::JouerTrou:
        return jouerTrou(trou);
    case T_Commande::FinirSemis:
        return deroulement_.finirSemis();
    default:
        return;
    }
}

} // namespace pelumar
