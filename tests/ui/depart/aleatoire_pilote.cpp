// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: the events of a seed, in the order they are drawn.
#include "tests/ui/depart/aleatoire_pilote.h"

#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "ui/commun/geometrie.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

namespace pelumar::test::aleatoire {

namespace geo = pelumar::geometrie;

void Pilote::reposer(uint64_t numero)
{
    QMetaObject::invokeMethod(
        banc.plateau, [this, numero] { pas(numero); }, Qt::QueuedConnection);
}

// A close queued from inside a move or the search: it lands at a later step.
// `relancer`: "Jouer" right after it, as a user may while the abandoned
// search still runs on its worker.
void Pilote::posterFermeture(uint64_t numero, bool relancer)
{
    QMetaObject::invokeMethod(
        banc.plateau,
        [this, numero, relancer] {
            if (!banc.enJeu(numero))
                return;
            banc.noter(QStringLiteral("queued close%1").arg(relancer ? " then \"Jouer\"" : ""));
            banc.fermer();
            if (relancer && banc.chiffres.evenements < banc.budget && banc.erreur.isEmpty()) {
                terminerPartie();
                ++banc.chiffres.partiesRelancees;
                jouer();
            }
        },
        Qt::QueuedConnection);
}

void Pilote::reglerAuHasard()
{
    (chance(0.6) ? banc.depart->unJoueur : banc.depart->deuxJoueurs)->setChecked(true);
    banc.depart->CheckBox1->setChecked(chance(0.5));
    banc.depart->TrackBar1->setValue(entier(0, 100));
    banc.depart->SpinEdit1->setValue(entier(1, 4));
}

void Pilote::jouer()
{
    reglerAuHasard();
    QTest::mouseClick(banc.depart->Button1, Qt::LeftButton);
}

// --- events ---
// A point on the surface as the window measures it, which may be scaled down
// to fit the screen: the press goes there, the oracle reads it back as the
// window does.
QPoint Pilote::pointAuHasard()
{
    const T_PaintBox* surface = banc.plateau->PaintBox1;
    const int W = surface->largeurLogique();
    const double r = u01();
    if (r < 0.1)
        return {entier(0, surface->width() - 1), entier(0, surface->height() - 1)};
    int rangee = joueur ? 2 : 1;
    int trou = entier(1, NbTrous);
    double rayonMin = 0, rayonMax = geo::radius;
    if (r < 0.15) {
        rangee = 3 - rangee;
    } else if (r < 0.25) {
        rayonMin = geo::radius - 2; // on the rim
        rayonMax = geo::radius + 3;
    } else if (chance(0.85)) {
        std::vector<int> pleins;
        for (int t = 1; t <= NbTrous; ++t)
            if (TableauJeu.tableau(rangee, t) > 0)
                pleins.push_back(t);
        if (!pleins.empty())
            trou = pleins[size_t(entier(0, int(pleins.size()) - 1))];
    }
    const geo::Point c = geo::centreTrou(rangee, trou, W);
    const double d = rayonMin + (rayonMax - rayonMin) * std::sqrt(u01());
    const double a = 2 * std::numbers::pi * u01();
    const QPointF logique(c.x + std::lround(d * std::cos(a)), c.y + std::lround(d * std::sin(a)));
    return (logique * surface->echelle).toPoint();
}

// Neither the button nor the modifiers matter: every press is a click.
Qt::KeyboardModifiers Pilote::modificateursAuHasard()
{
    static const Qt::KeyboardModifiers choix[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                  Qt::ControlModifier, Qt::AltModifier};
    return choix[entier(0, 4)];
}

Qt::MouseButton Pilote::boutonAuHasard()
{
    const double r = u01();
    return r < 0.7 ? Qt::LeftButton : r < 0.85 ? Qt::RightButton : r < 0.95 ? Qt::MiddleButton : Qt::BackButton;
}

void Pilote::evenementAuHasard(SeancePlateau& p)
{
    ++banc.chiffres.evenements;
    const double r = u01();
    if (r < p.pFermer) {
        banc.noter(QStringLiteral("close box"));
        oracle.commencerEvenement(p, Genre::Fermeture);
        banc.fermer();
    } else if (r < p.pFermer + 0.02) {
        banc.noter(QStringLiteral("\"Aide ?\""));
        oracle.commencerEvenement(p, Genre::Aide);
        ++banc.chiffres.aides;
        QTest::mouseClick(banc.plateau->Button2, Qt::LeftButton);
    } else if (r < p.pFermer + 0.04) {
        banc.noter(QStringLiteral("events let through"));
        oracle.commencerEvenement(p, Genre::Attente);
        QCoreApplication::processEvents();
    } else {
        oracle.commencerEvenement(p, Genre::Appui);
        const QPoint point = pointAuHasard();
        const Qt::MouseButton bouton = boutonAuHasard();
        p.evenement.point = banc.plateau->PaintBox1->versLogique(point);
        p.compteARebours = chance(p.pCoupe) ? entier(1, 12) : 0;
        banc.noter(QStringLiteral("press (%1, %2), %3 button%4 on %5")
                       .arg(p.evenement.point.x())
                       .arg(p.evenement.point.y())
                       .arg(bouton == Qt::LeftButton     ? "left"
                            : bouton == Qt::RightButton  ? "right"
                            : bouton == Qt::MiddleButton ? "middle"
                                                         : "back")
                       .arg(p.compteARebours ? QStringLiteral(", close after %1 waits").arg(p.compteARebours) : "")
                       .arg(decrire(p.evenement.avant)));
        ++banc.chiffres.appuis;
        const QPoint logique = p.evenement.point;
        if (geo::trouSous(logique.x(), logique.y(), banc.plateau->PaintBox1->largeurLogique()).j != RangeeHorsTrous)
            ++banc.chiffres.appuisDansUnTrou;
        // A double click's second press reaches the surface as a press too.
        if (chance(0.05))
            QTest::mouseDClick(banc.plateau->PaintBox1, bouton, modificateursAuHasard(), point);
        else
            QTest::mousePress(banc.plateau->PaintBox1, bouton, modificateursAuHasard(), point);
    }
}

// A press while a move is shown or the computer thinks starts nothing: the
// driver checks that at once, as nothing else is left to judge.
void Pilote::appuiImbrique()
{
    const Etat avant = etatCourant();
    const size_t messages = banc.messages.size(), recherches = banc.recherches.size();
    const bool pendantLaRecherche = banc.rechercheActive(banc.pile.back().numero);
    ++(pendantLaRecherche ? banc.chiffres.appuisPendantLaRecherche : banc.chiffres.appuisPendantUnCoup);
    ++banc.chiffres.evenements;
    QTest::mousePress(banc.plateau->PaintBox1, boutonAuHasard(), modificateursAuHasard(), pointAuHasard());
    EXIGER(etatCourant() == avant && banc.messages.size() == messages && banc.recherches.size() == recherches,
           "a press during a move or the search starts nothing");
}

void Pilote::aideImbriquee()
{
    const Etat avant = etatCourant();
    const int64_t aides = banc.aidesOuvertes;
    ++banc.chiffres.aides;
    ++banc.chiffres.evenements;
    QTest::mouseClick(banc.plateau->Button2, Qt::LeftButton);
    EXIGER(banc.aidesOuvertes == aides + 1 && etatCourant() == avant, "\"Aide ?\" during a move changes nothing");
}

// A tick or a box is awaited: now and then a press, "Aide ?" or a close
// comes first, as the event loop may let them in; then the wait is answered.
void Pilote::pendantUnCoup(SeancePlateau& p)
{
    if (p.compteARebours > 0 && --p.compteARebours == 0) {
        banc.noter(QStringLiteral("close in the middle of a move"));
        ++banc.chiffres.evenements;
        banc.fermer();
        return;
    }
    const double r = u01();
    if (r < 0.015)
        appuiImbrique();
    else if (r < 0.018)
        aideImbriquee();
    else if (r < 0.018 + p.pDiffere)
        posterFermeture(p.numero, chance(0.3));
    banc.scene.repondre();
}

// Queued before the search starts: they all land while it runs, before its
// result, whose signal is posted after them.
void Pilote::rechercheCommencee()
{
    const uint64_t numero = banc.pile.back().numero;
    if (chance(0.15))
        QMetaObject::invokeMethod(
            banc.plateau,
            [this, numero] {
                if (banc.enJeu(numero))
                    appuiImbrique();
            },
            Qt::QueuedConnection);
    if (chance(0.03))
        QMetaObject::invokeMethod(
            banc.plateau,
            [this, numero] {
                if (banc.enJeu(numero))
                    aideImbriquee();
            },
            Qt::QueuedConnection);
    if (chance(banc.pile.back().pRecherche))
        posterFermeture(numero, chance(0.3));
}

// --- the course of a game ---
// Runs right after the show, before the queued activation.
void Pilote::premierPas(uint64_t numero)
{
    if (!banc.enJeu(numero)) {
        if (!banc.erreur.isEmpty())
            banc.fermer();
        return;
    }
    SeancePlateau& p = banc.pile.back();
    oracle.debutDePartie(p);
    if (chance(0.03)) {
        banc.noter(QStringLiteral("close before the activation"));
        ++banc.chiffres.evenements;
        p.avantActivation = true;
        banc.fermer();
        return;
    }
    reposer(numero);
}

void Pilote::pas(uint64_t numero)
{
    if (!banc.erreur.isEmpty()) {
        banc.fermer();
        return;
    }
    if (!banc.enJeu(numero))
        return;
    SeancePlateau& p = banc.pile.back();
    switch (banc.plateau->deroulement().etat()) {
    case T_Deroulement::Etat::AttentePersonne:
        p.compteARebours = 0; // a close armed for the last move that did not come
        if (p.evenement.aVerifier)
            oracle.verifierEvenement(p);
        if (!banc.erreur.isEmpty())
            break;
        if (banc.chiffres.evenements >= banc.budget)
            banc.fermer();
        else
            evenementAuHasard(p);
        break;
    case T_Deroulement::Etat::CoupMontre:
    case T_Deroulement::Etat::MessageOuvert:
        pendantUnCoup(p);
        break;
    case T_Deroulement::Etat::AvantActivation:   // the queued activation comes first
    case T_Deroulement::Etat::OrdinateurCherche: // its result comes by signal
    case T_Deroulement::Etat::HorsJeu:
        break;
    }
    if (!banc.erreur.isEmpty())
        banc.fermer();
    else if (banc.enJeu(numero))
        reposer(numero);
}

void Pilote::partie()
{
    SeancePlateau& p = banc.pile.emplace_back();
    p.numero = ++numeros_;
    p.nbJ = nbjoueurs;
    p.cpuJ1 = joueurCPU;
    const bool calme = chance(0.35); // played to its end unless the budget runs out
    if (!calme) {
        p.pFermer = 0.004 + 0.03 * u01();
        p.pCoupe = 0.01 + 0.07 * u01();
        p.pRecherche = 0.05 + 0.2 * u01();
        p.pDiffere = 0.003;
    }
    ++banc.chiffres.parties;
    if (p.nbJ == 1)
        ++banc.chiffres.partiesUnJoueur;
    banc.noter(QStringLiteral("\"Jouer\": %1 player(s), computer player %2, difficulty %3, depth %4%5")
                   .arg(p.nbJ)
                   .arg(p.cpuJ1 ? 1 : 2)
                   .arg(difficulte)
                   .arg(profondeur)
                   .arg(calme ? ", calm" : ""));
    EXIGER(joueur && nbjoueurs == banc.depart->itemIndex() + 1, "\"Jouer\" writes the settings");

    // Queued before the show queues the activation: it runs first.
    const uint64_t numero = p.numero;
    QMetaObject::invokeMethod(
        banc.plateau, [this, numero] { premierPas(numero); }, Qt::QueuedConnection);
    banc.plateau->afficherModal();
}

void Pilote::terminerPartie()
{
    if (banc.pile.empty())
        return;
    oracle.finDePartie(banc.pile.back());
    banc.pile.pop_back();
}

} // namespace pelumar::test::aleatoire
