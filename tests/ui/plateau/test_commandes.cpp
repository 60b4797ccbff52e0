// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's controls beyond the original: take-back and replay, the
// keys 1 to 9, the game's record, what a screen reader finds, and the proof
// that none of them changes what the original shows.
#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/partie/historique.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/plateau.h"
#include "tests/ui/outils.h"
#include "ui/commun/application.h"
#include "ui/commun/geometrie.h"
#include "ui/plateau/Unit2.h"
#include "ui/plateau/fenetre_releve.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTreeWidget>
#include <QtTest>

using namespace pelumar;
using namespace pelumar::test;
namespace geo = pelumar::geometrie;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(pelumar::T_Deroulement::Etat)

namespace {

struct Etat {
    T_TableauJeu jeu;
    bool joueur;
    int32_t colonneCPU;
    bool operator==(const Etat&) const = default;
};

Etat etatCourant() { return {TableauJeu, joueur, colonneCPU}; }

// Player 1's hole 8 makes 3 in hole 8 of row 1 and claims it as his tuz.
T_TableauJeu avantTuz() { return plateau("9 9 9 9 9 9 9 2 9", "9 9 9 9 9 9 9 4 9", 6, 6); }

T_TableauJeu depart(const QString& nom) { return nom == QStringLiteral("tuz") ? avantTuz() : positionDepart(); }

} // namespace

class TestCommandes : public QObject, public BancFenetre {
    Q_OBJECT

    void jouer(int trou)
    {
        fenetre->jouerTrou(trou);
        scene->derouler();
    }

    QImage image() { return fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        creerFenetre();
        fenetre->Timer1->stop(); // the names' colours stay put for the grabs
    }
    void cleanupTestCase() { detruireFenetre(); }
    void init()
    {
        nouvelleScene();
        colonneCPU = 6;
    }
    void cleanup() { finDeScene(); }

    // Each take-back brings back the position before the person's move
    // (and the computer's reply), back to the start; each replay the one
    // after it, with the same reply and no new draw.
    void annulerRetablir_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("cpuJ1");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QList<int>>("trous"); // the persons' holes, in order
        QTest::addColumn<int>("annulations");
        QTest::newRow("two players, one move") << 2 << false << "depart" << QList<int>{9} << 1;
        QTest::newRow("two players, back to the start") << 2 << false << "depart" << QList<int>{1, 9, 2, 5} << 4;
        QTest::newRow("two players, halfway") << 2 << false << "depart" << QList<int>{1, 9, 2, 5} << 2;
        QTest::newRow("across a tuz claim and captures") << 2 << false << "tuz" << QList<int>{8, 1, 9} << 3;
        QTest::newRow("the computer's replies go with the moves") << 1 << false << "depart" << QList<int>{5, 3, 7} << 3;
        QTest::newRow("the computer's opening stays") << 1 << true << "depart" << QList<int>{1, 4} << 2;
    }
    void annulerRetablir()
    {
        QFETCH(int, nbJ);
        QFETCH(bool, cpuJ1);
        QFETCH(QString, position);
        QFETCH(QList<int>, trous);
        QFETCH(int, annulations);
        commencer(nbJ, cpuJ1);
        if (position != QStringLiteral("depart"))
            TableauJeu = depart(position);
        std::vector<Etat> etats{etatCourant()};
        for (int trou : trous) {
            jouer(trou);
            etats.push_back(etatCourant());
        }
        QCOMPARE(int(etats.size()), trous.size() + 1);
        QVERIFY(!fenetre->BoutonRetablir->isEnabled());
        if (position == QStringLiteral("tuz"))
            QCOMPARE(etats[1].jeu.tuzPlayer1, 8); // the row tests what it says

        const int n = int(trous.size());
        for (int k = 1; k <= annulations; ++k) {
            QVERIFY(fenetre->BoutonAnnuler->isEnabled());
            fenetre->annuler();
            QVERIFY(etatCourant() == etats[size_t(n - k)]);
            QVERIFY(fenetre->BoutonRetablir->isEnabled());
        }
        QCOMPARE(fenetre->BoutonAnnuler->isEnabled(), annulations < n);
        for (int k = annulations - 1; k >= 0; --k) {
            fenetre->retablir();
            QVERIFY(etatCourant() == etats[size_t(n - k)]);
        }
        QVERIFY(!fenetre->BoutonRetablir->isEnabled());
        QCOMPARE(scene->messages, std::vector<std::string>{});
    }

    // A move played after a take-back is another road: nothing to replay.
    void nouveauCoupOublieLeRetablissement()
    {
        commencer(2);
        jouer(1);
        jouer(9);
        fenetre->annuler();
        QVERIFY(fenetre->BoutonRetablir->isEnabled());
        jouer(3);
        QVERIFY(!fenetre->BoutonRetablir->isEnabled());
        fenetre->retablir();
        QCOMPARE(TableauJeu, *jouerSilencieux(*jouerSilencieux(positionDepart(), 1, 1), 2, 3));
    }

    // While a move is shown, the computer thinks or a message is open,
    // there is nothing to take back yet: neither the button nor its key.
    void annulerPendantUnCoup_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<int>("trou"); // 0: a press outside the holes
        QTest::addColumn<T_Deroulement::Etat>("attente");
        QTest::newRow("during the sowing") << 2 << 5 << T_Deroulement::Etat::CoupMontre;
        QTest::newRow("while the computer thinks") << 1 << 5 << T_Deroulement::Etat::OrdinateurCherche;
        QTest::newRow("while a message is open") << 2 << 0 << T_Deroulement::Etat::MessageOuvert;
    }
    void annulerPendantUnCoup()
    {
        QFETCH(int, nbJ);
        QFETCH(int, trou);
        QFETCH(T_Deroulement::Etat, attente);
        commencer(nbJ);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        jouer(9);
        if (nbJ == 2)
            jouer(9);
        const Etat avant = etatCourant();
        if (trou)
            fenetre->jouerTrou(trou);
        else
            presser(*fenetre, 640, 450);
        fenetre->deroulement().tic(); // a seed or two shown
        while (fenetre->deroulement().etat() != attente)
            fenetre->deroulement().tic();
        const Etat pendant = etatCourant();
        QVERIFY(!fenetre->BoutonAnnuler->isEnabled() && !fenetre->BoutonConseil->isEnabled());
        fenetre->annuler();
        QTest::keyClick(fenetre, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(etatCourant() == pendant);
        QCOMPARE(fenetre->deroulement().etat(), attente);
        scene->derouler();
        fenetre->annuler(); // once it is over, the click itself is taken back
        QVERIFY(etatCourant() == avant || !trou);
    }

    // Keys 1 to 9 are presses on that hole of the mover's row: the same
    // board, the same turn, the same messages for a refused hole.
    void touchesCommeDesClics_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<int>("trou");
        QTest::addColumn<int>("tuz2");
        QTest::addColumn<int>("vide"); // a hole of row 2 emptied first, 0: none
        QTest::newRow("player 1, hole 5") << 2 << true << 5 << -1 << 0;
        QTest::newRow("player 2, hole 3") << 2 << false << 3 << -1 << 0;
        QTest::newRow("an empty hole") << 2 << true << 3 << -1 << 3;
        QTest::newRow("the opponent's tuz") << 2 << true << 4 << 4 << 4;
        QTest::newRow("against the computer") << 1 << true << 7 << -1 << 0;
    }
    void touchesCommeDesClics()
    {
        QFETCH(int, nbJ);
        QFETCH(bool, joueur1);
        QFETCH(int, trou);
        QFETCH(int, tuz2);
        QFETCH(int, vide);
        bool actif = true;
        auto jouerAvec = [&](bool parTouche) -> std::pair<Etat, std::vector<std::string>> {
            scene->messages.clear();
            commencer(nbJ);
            joueur = joueur1;
            TableauJeu.tuzPlayer2 = tuz2;
            if (vide)
                TableauJeu.tableau(2, vide) = 0;
            if (parTouche) {
                fenetre->activateWindow();
                actif = actif && QTest::qWaitForWindowActive(fenetre);
                QTest::keyClick(fenetre, Qt::Key(Qt::Key_0 + trou));
                scene->derouler();
            } else {
                const geo::Point c = geo::centreTrou(joueur1 ? 2 : 1, trou, geo::largeurConcue);
                appuyer(*fenetre, *scene, c.x, c.y);
            }
            const std::pair<Etat, std::vector<std::string>> vu{etatCourant(), scene->messages};
            fenetre->close();
            return vu;
        };
        const auto parClic = jouerAvec(false);
        const auto parTouche = jouerAvec(true);
        QVERIFY(actif);
        QVERIFY(parTouche.first == parClic.first);
        QCOMPARE(parTouche.second, parClic.second);
        QVERIFY(parClic.first.jeu != positionDepart() || !parClic.second.empty()); // something happened
    }

    // The shortcuts do what the buttons do, and Tab reaches every button.
    void raccourcisEtTabulation()
    {
        commencer(2);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        QTest::keyClick(fenetre, Qt::Key_9);
        scene->derouler();
        const Etat apres = etatCourant();
        QTest::keyClick(fenetre, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(TableauJeu, positionDepart());
        QTest::keyClick(fenetre, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(etatCourant() == apres);
        QTest::keyClick(fenetre, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(fenetre, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(etatCourant() == apres);
        QTest::keyClick(fenetre, Qt::Key_F2);
        QVERIFY(fenetre->FenetrePartie->isVisible());
        QTest::keyClick(fenetre, Qt::Key_F2);
        QVERIFY(!fenetre->FenetrePartie->isVisible());

        QWidget* w = fenetre->Button2;
        QStringList ordre{w->property("text").toString()};
        for (int i = 0; i < 5; ++i) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            ordre << w->property("text").toString();
        }
        QCOMPARE(ordre, (QStringList{"Aide ?", "Annuler", "Rétablir", "Conseil", "Partie", "Menaces"}));
        for (QPushButton* b : {fenetre->BoutonAnnuler, fenetre->BoutonRetablir, fenetre->BoutonConseil,
                               fenetre->BoutonPartie, fenetre->BoutonMenaces})
            QVERIFY2(b->toolTip().contains(QLatin1Char('(')), qPrintable(b->toolTip())); // names its shortcut
    }

    // Space or Escape during a sowing shows its end at once and presses no
    // button, though the focus is on "Aide ?"; the rest of the time Space
    // presses that button and Escape does nothing.
    void toucheFinDuSemis_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("pendantLeSemis");
        QTest::newRow("Space during the sowing") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape during the sowing") << int(Qt::Key_Escape) << true;
        QTest::newRow("Space, a person to move") << int(Qt::Key_Space) << false;
        QTest::newRow("Escape, a person to move") << int(Qt::Key_Escape) << false;
    }
    void toucheFinDuSemis()
    {
        QFETCH(int, touche);
        QFETCH(bool, pendantLeSemis);
        int documents = 0;
        const auto ouvrir = std::exchange(fenetre->ouvrirDocument, [&](const QUrl&) { ++documents; });
        commencer(2);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        fenetre->Button2->setFocus();
        if (pendantLeSemis) {
            fenetre->jouerTrou(1);
            fenetre->deroulement().tic(); // a seed shown
        }
        QTest::keyClick(fenetre->Button2, Qt::Key(touche));
        fenetre->ouvrirDocument = ouvrir;
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne);
        QCOMPARE(TableauJeu, pendantLeSemis ? *jouerSilencieux(positionDepart(), 1, 1) : positionDepart());
        QCOMPARE(joueur, !pendantLeSemis);
        QCOMPARE(documents, touche == Qt::Key_Space && !pendantLeSemis ? 1 : 0);
    }

    // Space presses a button only when Tab has just brought the focus to
    // it: not after the computer's reply, nor after a sowing it ended, nor
    // after a click on a button; at each step of the game the board has the
    // focus again, whatever had it before.
    void espaceSansBoutonVise_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<QString>("avant"); // what comes before the Space, in order
        QTest::addColumn<int>("documents"); // times "Aide ?" then asks for the rules
        QTest::newRow("after the computer's reply") << 1 << "coup" << 0;
        QTest::newRow("after a sowing ended by Space") << 2 << "semis-fini" << 0;
        QTest::newRow("Tab to Aide ?, then the computer's reply") << 1 << "tab coup" << 0;
        QTest::newRow("after a click on Conseil") << 2 << "clic-conseil" << 0;
        QTest::newRow("Tab to Aide ?") << 2 << "tab" << 1;
        QTest::newRow("the computer's reply, then Tab to Aide ?") << 1 << "coup tab" << 1;
    }
    void espaceSansBoutonVise()
    {
        QFETCH(int, nbJ);
        QFETCH(QString, avant);
        QFETCH(int, documents);
        int ouverts = 0;
        const auto ouvrir = std::exchange(fenetre->ouvrirDocument, [&](const QUrl&) { ++ouverts; });
        commencer(nbJ);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        auto toucher = [this](Qt::Key k) {
            QWidget* cible = QApplication::focusWidget();
            QTest::keyClick(cible && cible->window() == fenetre ? cible : fenetre, k);
        };
        for (const QString& pas : avant.split(u' ')) {
            if (pas == QStringLiteral("coup")) {
                fenetre->jouerTrou(1);
                scene->derouler();
            } else if (pas == QStringLiteral("semis-fini")) {
                fenetre->jouerTrou(1);
                fenetre->deroulement().tic(); // a seed shown
                toucher(Qt::Key_Space);
                scene->derouler();
            } else if (pas == QStringLiteral("clic-conseil")) {
                QTest::mouseClick(fenetre->BoutonConseil, Qt::LeftButton);
            } else {
                toucher(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), fenetre->Button2);
            }
        }
        toucher(Qt::Key_Space);
        fenetre->ouvrirDocument = ouvrir;
        QCOMPARE(ouverts, documents);
    }

    // The result box stays up whatever Space or Escape was meant for the
    // last sowing: the press that ended it (its release and repeats then
    // reach the box), or one pressed as it ended by itself; held down past
    // the box's delay it still does nothing. Pressed in the box after that
    // delay, Space closes it as it would any box.
    void boiteResultatGardee_data()
    {
        QTest::addColumn<bool>("parLaTouche"); // the sowing ended by the key, else by its ticks
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("delai");
        QTest::addColumn<bool>("fermee");
        QTest::newRow("Space ends the sowing, then is held") << true << int(Qt::Key_Space) << 500 << false;
        QTest::newRow("Escape ends the sowing, then is held") << true << int(Qt::Key_Escape) << 500 << false;
        QTest::newRow("held past the delay") << true << int(Qt::Key_Space) << 0 << false;
        QTest::newRow("Space as the sowing ends by itself") << false << int(Qt::Key_Space) << 500 << false;
        QTest::newRow("Escape as the sowing ends by itself") << false << int(Qt::Key_Escape) << 500 << false;
        QTest::newRow("Space in the box, later") << false << int(Qt::Key_Space) << 0 << true;
    }
    void boiteResultatGardee()
    {
        QFETCH(bool, parLaTouche);
        QFETCH(int, touche);
        QFETCH(int, delai);
        QFETCH(bool, fermee);
        commencer(2);
        fenetre->utiliserScene(nullptr); // the window's own boxes
        T_SceneFenetre& vraie = fenetre->sceneFenetre();
        vraie.delaiTouchesMs = delai;
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        // Player 1's hole 9 sows into a 9 of the other row: 10 taken, 89 in
        // his store, the game is over.
        TableauJeu = plateau("9 9 9 9 9 9 9 9 9", "0 0 0 0 0 0 0 0 2", 79, 1);
        int32_t gagne = 0;
        bool bon = false;
        Jouer(9, 2, 1, TableauJeu, true, gagne, bon);
        QVERIFY(bon && gagne != PartieEnCours);

        fenetre->jouerTrou(9);
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::CoupMontre);
        const Qt::Key cle = Qt::Key(touche);
        if (parLaTouche)
            QTest::keyPress(fenetre, cle); // pressed, not yet released
        else
            while (fenetre->deroulement().etat() == T_Deroulement::Etat::CoupMontre)
                fenetre->deroulement().tic();
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::MessageOuvert);
        QPointer<QMessageBox> boite = vraie.boite();
        QVERIFY(boite);
        QWidget* cible = boite->button(QMessageBox::Ok);
        const QString texte = cle == Qt::Key_Space ? QStringLiteral(" ") : QString(QChar(27));
        auto envoyer = [&](QEvent::Type type, bool repetee) {
            QKeyEvent e(type, cle, Qt::NoModifier, texte, repetee);
            QApplication::sendEvent(cible, &e);
        };
        if (parLaTouche) {
            for (int i = 0; i < 3; ++i) { // the key held: the system repeats it
                envoyer(QEvent::KeyRelease, true);
                envoyer(QEvent::KeyPress, true);
            }
            envoyer(QEvent::KeyRelease, false);
        } else {
            envoyer(QEvent::KeyPress, false);
            envoyer(QEvent::KeyRelease, false);
        }
        QCoreApplication::processEvents();
        QCOMPARE(!boite || !boite->isVisible(), fermee);
        QCOMPARE(fenetre->isVisible(), !fermee);
    }

    // The record: one line a move, and "Copier" puts the holes on the
    // clipboard after the word Pelumar.
    void relevePartie()
    {
        commencer(1);
        jouer(9);
        jouer(1);
        const auto& coups = fenetre->deroulement().historique().coups();
        QCOMPARE(coups.size(), size_t{4});
        fenetre->basculerPartie();
        const QTreeWidget* liste = fenetre->FenetrePartie->liste;
        QCOMPARE(liste->topLevelItemCount(), 4);
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("J1 (vous)"));
        QCOMPARE(liste->topLevelItem(0)->text(2), QStringLiteral("9"));
        QCOMPARE(liste->topLevelItem(0)->text(3), QStringLiteral("prend 10 graines"));
        QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("10 – 0"));
        QCOMPARE(liste->topLevelItem(1)->text(1), QStringLiteral("J2 (ordinateur)"));
        QCOMPARE(liste->topLevelItem(1)->text(2), QString::number(coups[1].trou));
        QTest::mouseClick(fenetre->FenetrePartie->boutonCopier, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Pelumar 9 %1 1 %2").arg(coups[1].trou).arg(coups[3].trou));
        fenetre->annuler();
        QCOMPARE(liste->topLevelItemCount(), 2); // the record follows the take-back
        QVERIFY(!fenetre->FenetrePartie->frameGeometry().intersects(fenetre->frameGeometry()));
    }

    // A new game is a new record even when its holes are the last game's:
    // here the computer opens with the hole the person opened with before.
    void releveDUneNouvellePartie()
    {
        commencer(1, true);
        const int32_t ouverture = fenetre->deroulement().historique().coups().at(0).trou;
        fenetre->close();
        commencer(1, false);
        fenetre->basculerPartie();
        fenetre->jouerTrou(ouverture);
        while (fenetre->deroulement().etat() != T_Deroulement::Etat::OrdinateurCherche)
            fenetre->deroulement().tic();
        const QTreeWidget* liste = fenetre->FenetrePartie->liste;
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("J1 (vous)"));
        fenetre->close(); // in the middle of the computer's search: the record keeps the person's move
        commencer(1, true);
        fenetre->basculerPartie();
        QCOMPARE(liste->topLevelItemCount(), 1);
        QCOMPARE(liste->topLevelItem(0)->text(2), QString::number(ouverture));
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("J1 (ordinateur)"));
    }

    // Below the board where the screen has room, else beside it, else the
    // board goes up and the record takes what is left below it: never over
    // the board, never off the screen. The board is centred and scaled as
    // its window does, with a frame and a panel of 32 pixels at the top.
    void placementDuReleve_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("ou");
        QTest::newRow("1920 × 1080") << QSize(1920, 1080) << "dessous";
        QTest::newRow("1366 × 768") << QSize(1366, 768) << "partage";
        QTest::newRow("1024 × 768") << QSize(1024, 768) << "partage";
        QTest::newRow("1920 × 1080 at 150 %") << QSize(1280, 720) << "partage";
        QTest::newRow("wide and low") << QSize(3000, 620) << "a cote";
    }
    void placementDuReleve()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, ou);
        const QSize bords(2, 32);
        const QRect libre(0, 32, ecran.width(), ecran.height() - 32);
        const double e = TForm2::echelleAdaptee(libre.size());
        QRect plateau(QPoint(), QSize(qRound(1288 * e), qRound(487 * e)) + bords);
        plateau.moveCenter(libre.center());
        const auto p = T_FenetreReleve::placement(plateau, T_FenetreReleve::TailleParDefaut + bords,
                                                  T_FenetreReleve::HauteurMin, libre);
        QVERIFY(!p.releve.intersects(p.plateau));
        QVERIFY(libre.contains(p.releve) && libre.contains(p.plateau));
        QCOMPARE(p.plateau.size(), plateau.size());
        QVERIFY2(p.releve.height() >= 150, qPrintable(QString::number(p.releve.height()))); // a few moves at least
        QCOMPARE(p.plateau == plateau, ou != QLatin1String("partage"));
        QCOMPARE(p.releve.top() > p.plateau.bottom(), ou != QLatin1String("a cote"));
    }

    // At its size the record's columns fit its width: the longest effects
    // wrap rather than run out sideways or get cut.
    void colonnesDuReleve()
    {
        T_FenetreReleve releve(fenetre);
        const T_TableauJeu avant = plateau("1 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 1 1", 79, 0, 3);
        T_Historique h;
        h.commencerApres(
            {{2, 4, true, avantTuz(), avantTuz(), 0}, {1, 9, false, avant, *jouerSilencieux(avant, 1, 9), 0}});
        releve.montrer(h, true);
        releve.show();
        QVERIFY(QTest::qWaitForWindowExposed(&releve));
        const QTreeWidget* liste = releve.liste;
        QVERIFY(liste->header()->length() <= liste->viewport()->width());
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QString effet = liste->topLevelItem(i)->text(3);
            // Within the style's margins of 3 pixels each side.
            const QRect boite = liste->fontMetrics().boundingRect(QRect(0, 0, liste->columnWidth(3) - 6, 10000),
                                                                  Qt::TextWordWrap, effet);
            QVERIFY2(liste->visualItemRect(liste->topLevelItem(i)).height() >= boite.height(), qPrintable(effet));
        }
        QVERIFY(liste->topLevelItem(1)->text(3).contains(QStringLiteral("fin de partie")));
    }

    void effetDuCoup_data()
    {
        QTest::addColumn<QString>("rangee1");
        QTest::addColumn<QString>("rangee2");
        QTest::addColumn<int>("tuz1");
        QTest::addColumn<int>("tuz2");
        QTest::addColumn<int>("kazanJ1");
        QTest::addColumn<int>("joueurQuiJoue");
        QTest::addColumn<int>("trou");
        QTest::addColumn<std::string>("effet");
        const QString neufs = "9 9 9 9 9 9 9 9 9";
        QTest::newRow("a capture") << neufs << neufs << -1 << -1 << 0 << 1 << 9 << std::string("prend 10 graines");
        QTest::newRow("nothing taken") << neufs << neufs << -1 << -1 << 0 << 2 << 9 << std::string("—");
        QTest::newRow("a tuz claimed") << "9 9 9 9 9 9 9 2 9"
                                       << "9 9 9 9 9 9 9 4 9" << -1 << -1 << 0 << 1 << 8
                                       << std::string("tuz au trou 8, prend 3 graines");
        QTest::newRow("a seed into the opponent's tuz, then a capture")
            << neufs << "9 9 9 9 0 9 9 9 9" << -1 << 5 << 0 << 1 << 3
            << std::string("prend 10 graines, 1 graine à l'adversaire");
        // The end of the game: the seeds left go to their row's owner, not
        // to the mover's opponent as a gift.
        QTest::newRow("the mover's row emptied") << "2 0 0 0 0 0 0 3 0"
                                                 << "0 0 0 0 0 0 0 0 1" << -1 << -1 << 0 << 1 << 9
                                                 << std::string("fin de partie\u00a0: 6 graines restantes au joueur 2");
        QTest::newRow("a capture that empties the mover's row")
            << "3 0 0 0 0 0 0 0 1"
            << "0 0 0 0 0 0 0 0 1" << -1 << -1 << 0 << 1 << 9
            << std::string("prend 2 graines\u00a0; fin de partie\u00a0: 3 graines restantes au joueur 2");
        QTest::newRow("81 reached, both rows swept")
            << "1 0 0 0 0 0 0 0 1"
            << "0 0 0 0 0 0 0 1 1" << -1 << -1 << 79 << 1 << 9
            << std::string("prend 2 graines\u00a0; fin de partie\u00a0: 1 graine restante au joueur 1, 1 au joueur 2");
    }
    void effetDuCoup()
    {
        QFETCH(QString, rangee1);
        QFETCH(QString, rangee2);
        QFETCH(int, tuz1);
        QFETCH(int, tuz2);
        QFETCH(int, kazanJ1);
        QFETCH(int, joueurQuiJoue);
        QFETCH(int, trou);
        QFETCH(std::string, effet);
        const T_TableauJeu avant = plateau(qPrintable(rangee1), qPrintable(rangee2), kazanJ1, 0, tuz1, tuz2);
        const T_TableauJeu apres = *jouerSilencieux(avant, joueurQuiJoue, trou);
        QCOMPARE(pelumar::effetDuCoup({joueurQuiJoue, trou, false, avant, apres, 0}), effet);
    }

    // Each hole and store is named with its count for a screen reader, and
    // its marks described.
    void accessibilite()
    {
        commencer(1);
        TableauJeu = plateau("9 9 0 9 9 9 9 9 9", "9 9 9 0 9 9 9 9 1", 40, 25, 3, 4);
        colonneCPU = 7;
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(fenetre->PaintBox1);
        QVERIFY(surface);
        QCOMPARE(surface->childCount(), 20);
        auto texte = [&](int i, QAccessible::Text t) { return surface->child(i)->text(t); };
        QCOMPARE(texte(0, QAccessible::Name), QStringLiteral("Trou 1 du joueur 2\u00a0: 9 graines"));
        QCOMPARE(texte(2, QAccessible::Description), QStringLiteral("Tuz du joueur 1"));
        QCOMPARE(texte(6, QAccessible::Description), QStringLiteral("Dernier coup de l'ordinateur"));
        QCOMPARE(texte(9 + 3, QAccessible::Name), QStringLiteral("Trou 4 du joueur 1\u00a0: 0 graine"));
        QCOMPARE(texte(9 + 3, QAccessible::Description), QStringLiteral("Tuz du joueur 2"));
        QCOMPARE(texte(17, QAccessible::Name), QStringLiteral("Trou 9 du joueur 1\u00a0: 1 graine"));
        QCOMPARE(texte(18, QAccessible::Name), QStringLiteral("Kazan du joueur 2\u00a0: 25 graines"));
        QCOMPARE(texte(19, QAccessible::Name), QStringLiteral("Kazan du joueur 1\u00a0: 40 graines"));
        // The hole's place on screen is the painted circle's box.
        const QPoint coin(geo::gaucheTrou(4, geo::largeurConcue), geo::hautTrou(2));
        QCOMPARE(surface->child(12)->rect(),
                 QRect(fenetre->PaintBox1->mapToGlobal(coin), QSize(geo::cupWidth, geo::cupHeight)));
    }

    // "Menaces" (M) is off by default, and off, the window is the window
    // drawn before it and the advice were ever used. On, it marks the holes
    // of the person to move that the opponent could take now, and only
    // those, and stays on from turn to turn.
    void menaces()
    {
        commencer(2);
        fenetre->conseil().utiliser([](const T_TableauJeu&, int32_t, TableTransposition&, const std::atomic<bool>*) {
            return std::optional(T_Jugement{}); // no judge needed here
        });
        QVERIFY(!fenetre->BoutonMenaces->isChecked() && !fenetre->menacesMontrees());
        const QImage avant = image();
        auto trouDiffere = [](const QImage& a, const QImage& b, int rangee, int trou) {
            const QRect boite(geo::gaucheTrou(trou, geo::largeurConcue) + 8, geo::hautTrou(rangee) + 8, geo::cupWidth,
                              geo::cupHeight);
            for (int y = boite.top(); y <= boite.bottom(); ++y)
                for (int x = boite.left(); x <= boite.right(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y))
                        return true;
            return false;
        };
        QTest::keyClick(fenetre, Qt::Key_M);
        QVERIFY(fenetre->BoutonMenaces->isChecked() && fenetre->menacesMontrees());
        // At the start each of player 2's holes but his 9th ends on a 9 of
        // player 1's holes 8 to 1: ten seeds at stake on each.
        const QImage avec = image();
        for (int trou = 1; trou <= NbTrous; ++trou) {
            QCOMPARE(trouDiffere(avant, avec, 2, trou), trou <= 8);
            QVERIFY(!trouDiffere(avant, avec, 1, trou));
        }
        QTest::keyClick(fenetre, Qt::Key_M);
        QCOMPARE(image(), avant);
        fenetre->conseil().utiliser({});
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        fenetre->conseiller();
        QCOMPARE(image(), avant);
        QTest::keyClick(fenetre, Qt::Key_M);
        jouer(9); // on from turn to turn, on the row of the side to move
        QVERIFY(fenetre->menacesMontrees());
        QTest::keyClick(fenetre, Qt::Key_M);
    }

    // Without the advice and the threats the board is drawn as it always
    // was, pixel for pixel: at the start, after moves of both sides, and
    // once a tuz is made. The images were taken from the window as it was
    // before the holes' numbers; PELUMAR_ENREGISTRER_IMAGES=1 takes them
    // again, should the original drawing itself change.
    void imagesDOrigine_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QList<int>>("coups");
        QTest::newRow("start") << "plateau_depart"
                               << "" << QList<int>{};
        QTest::newRow("four moves") << "plateau_quatre_coups"
                                    << "" << QList<int>{1, 9, 2, 5};
        QTest::newRow("a tuz") << "plateau_tuz"
                               << "tuz" << QList<int>{8};
    }
    void imagesDOrigine()
    {
        QFETCH(QString, nom);
        QFETCH(QString, position);
        QFETCH(QList<int>, coups);
        commencer(2);
        TableauJeu = depart(position);
        for (int trou : coups)
            jouer(trou);
        const QString fichier = QStringLiteral(PELUMAR_SOURCES "/tests/data/%1.png").arg(nom);
        if (qEnvironmentVariableIsSet("PELUMAR_ENREGISTRER_IMAGES"))
            QVERIFY(image().save(fichier));
        const QImage attendue(fichier);
        QVERIFY2(!attendue.isNull(), qPrintable(fichier));
        QCOMPARE(image(), attendue.convertToFormat(QImage::Format_RGB32));
    }

    // The holes' numbers stand beside the board only while the advice or
    // the threats are shown: hole 5's above the top row and below the bottom
    // one, where nothing else is drawn.
    void numerosAvecLeConseilOuLesMenaces()
    {
        commencer(2);
        fenetre->conseil().utiliser([](const T_TableauJeu&, int32_t, TableTransposition&, const std::atomic<bool>*) {
            return std::optional(T_Jugement{});
        });
        const QImage sans = image();
        const QPoint coin = fenetre->PaintBox1->mapTo(fenetre, QPoint(0, 0));
        auto numeros = [&](const QImage& avec) {
            int differents = 0;
            for (const int32_t y :
                 {geo::ligneNumerosHaut(geo::TailleNumerosPlateau), geo::ligneNumerosBas(geo::TailleNumerosPlateau)})
                for (int dy = -7; dy <= 7; ++dy)
                    for (int dx = -10; dx <= 10; ++dx) {
                        const QPoint p = coin + QPoint(geo::centreTrou(1, 5, geo::largeurConcue).x + dx, y + dy);
                        differents += avec.pixel(p) != sans.pixel(p);
                    }
            return differents > 0;
        };
        QTest::keyClick(fenetre, Qt::Key_M);
        QVERIFY(numeros(image()));
        QTest::keyClick(fenetre, Qt::Key_M);
        QCOMPARE(image(), sans);
        fenetre->conseiller();
        QTRY_VERIFY(numeros(image()));
        fenetre->conseiller();
        QCOMPARE(image(), sans);
        fenetre->conseil().utiliser({});
    }

    // Where the new controls stand they hide nothing of the original: the
    // window with them and without them differs only inside their own
    // rectangles, all in the free band below the board, right of "Aide ?".
    void surfaceDOrigine()
    {
        commencer(2);
        const QList<QPushButton*> nouveaux{fenetre->BoutonAnnuler, fenetre->BoutonRetablir, fenetre->BoutonConseil,
                                           fenetre->BoutonPartie, fenetre->BoutonMenaces};
        QRegion leurs;
        for (QPushButton* b : nouveaux) {
            QVERIFY(b->geometry().top() - 8 >= 380 && b->geometry().bottom() < 487);
            QVERIFY(b->geometry().left() > fenetre->Button2->geometry().right());
            QCOMPARE(b->size(), fenetre->Button2->size());
            QCOMPARE(b->font(), fenetre->Button2->font());
            leurs += b->geometry();
        }
        auto comparer = [&] {
            const QImage avec = image();
            for (QPushButton* b : nouveaux)
                b->hide();
            const QImage sans = image();
            for (QPushButton* b : nouveaux)
                b->show();
            QCOMPARE(avec.size(), sans.size());
            for (int y = 0; y < avec.height(); ++y)
                for (int x = 0; x < avec.width(); ++x)
                    if (!leurs.contains(QPoint(x, y)) && avec.pixel(x, y) != sans.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
        };
        comparer();
        for (int trou : {1, 9, 2, 5})
            jouer(trou);
        comparer();
    }
};

QTEST_MAIN(TestCommandes)
#include "test_commandes.moc"
