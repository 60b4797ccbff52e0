// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games in the board window, headless: presses become moves, turns
// pass, the computer replies, results end the game, closing abandons. Most
// cases answer the flow's waits by hand; the last ones run the window's own
// timer, boxes and search.
#include "computer/choix.h"
#include "computer/livre.h"
#include "computer/maitre.h"
#include "computer/minmax.h"
#include "jeu/partie/deroulement.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/affichage_enregistre.h"
#include "tests/plateau.h"
#include "tests/ui/outils.h"
#include "ui/commun/application.h"
#include "ui/plateau/Unit2.h"
#include "ui/plateau/pensee_fond.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>

#include <thread>

using namespace pelumar;
using namespace pelumar::test;

Q_DECLARE_METATYPE(std::string)

namespace {

const std::string HorsTrous = "Vous avez cliqué hors des trous ! ";
const std::string PlusDeCoups = "Un joueur n'a plus de coups à jouer. Fin de la partie avec une victoire pour ";

// The hole JouerCPU picks on `jeu` with the test's generator.
int32_t choixAttendu(const T_TableauJeu& jeu)
{
    const T_TableauJeu sauve = TableauJeu;
    TableauJeu = jeu;
    const int32_t trou = JouerCPU();
    TableauJeu = sauve;
    return trou;
}

// The board each paint of the surface shows, and when, once it has changed.
class PeinturesNotees : public QObject {
public:
    std::vector<T_TableauJeu> plateaux;
    std::vector<qint64> instants;
    QElapsedTimer horloge;

    explicit PeinturesNotees(QWidget* surface)
    {
        horloge.start();
        surface->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && (plateaux.empty() || plateaux.back() != TableauJeu)) {
            plateaux.push_back(TableauJeu);
            instants.push_back(horloge.elapsed());
        }
        return QObject::eventFilter(objet, evenement);
    }
};

} // namespace

class TestDeroulement : public QObject, public BancFenetre {
    Q_OBJECT

    // A position put on the board of the game in play.
    void poser(const char* rangee1, const char* rangee2, int32_t j1, int32_t j2, int32_t tuz1 = -1, int32_t tuz2 = -1)
    {
        TableauJeu = plateau(rangee1, rangee2, j1, j2, tuz1, tuz2);
    }

private slots:
    void initTestCase() { creerFenetre(); }
    void cleanupTestCase() { detruireFenetre(); }
    void init()
    {
        nouvelleScene();
        colonneCPU = 0;
    }
    void cleanup() { finDeScene(); }

    // Presses on a hole, its edge included, play it, whatever the button.
    void appuiSurUnTrou_data()
    {
        QTest::addColumn<QPoint>("appui");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<QPoint>("trou"); // (hole, row)
        QTest::newRow("55 px below hole 1 of row 1")
            << QPoint(148, 220) << int(Qt::LeftButton) << false << QPoint(1, 1);
        QTest::newRow("33 across, 44 down") << QPoint(181, 209) << int(Qt::LeftButton) << false << QPoint(1, 1);
        QTest::newRow("right button") << QPoint(148, 285) << int(Qt::RightButton) << true << QPoint(1, 2);
        QTest::newRow("middle button, hole 9") << QPoint(1132, 285) << int(Qt::MiddleButton) << true << QPoint(9, 2);
    }
    void appuiSurUnTrou()
    {
        QFETCH(QPoint, appui);
        QFETCH(int, bouton);
        QFETCH(bool, joueur1);
        QFETCH(QPoint, trou);
        commencer(2);
        joueur = joueur1;
        appuyer(*fenetre, *scene, appui.x(), appui.y(), Qt::MouseButton(bouton));
        QCOMPARE(TableauJeu, *jouerSilencieux(positionDepart(), joueur1 ? 1 : 2, trou.x()));
        QCOMPARE(joueur, !joueur1);
        QCOMPARE(scene->messages, std::vector<std::string>{});
        QCOMPARE(scene->pauses, 8); // nine seeds: one back in the hole, eight sown on
    }

    // A refused press: the reason, then "Coup non autorisé"; the board and
    // the turn stay.
    void appuiRefuse_data()
    {
        QTest::addColumn<QPoint>("appui");
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<int>("tuz2");
        QTest::addColumn<int>("trouVide"); // a hole of row 2 emptied first, 0: none
        QTest::addColumn<std::string>("raison");
        QTest::newRow("1 px below hole 1 of row 1") << QPoint(148, 221) << true << -1 << 0 << HorsTrous;
        QTest::newRow("between holes 1 and 2 of row 2") << QPoint(209, 285) << true << -1 << 0 << HorsTrous;
        QTest::newRow("outside the board") << QPoint(640, 450) << false << -1 << 0 << HorsTrous;
        QTest::newRow("player 1 on row 1")
            << QPoint(148, 165) << true << -1 << 0 << std::string(" Ce n'est pas votre trou ");
        QTest::newRow("player 2 on row 2")
            << QPoint(148, 285) << false << -1 << 0 << std::string("ce n'est pas votre trou  ");
        QTest::newRow("the opponent's tuz")
            << QPoint(517, 285) << true << 4 << 4 << std::string("On ne clique pas sur un Tuz  ");
        QTest::newRow("an empty hole") << QPoint(394, 285) << true << -1 << 3 << std::string(" votre trou est vide  ");
    }
    void appuiRefuse()
    {
        QFETCH(QPoint, appui);
        QFETCH(bool, joueur1);
        QFETCH(int, tuz2);
        QFETCH(int, trouVide);
        QFETCH(std::string, raison);
        commencer(2);
        joueur = joueur1;
        TableauJeu.tuzPlayer2 = tuz2;
        if (trouVide)
            TableauJeu.tableau(2, trouVide) = 0;
        const T_TableauJeu avant = TableauJeu;
        appuyer(*fenetre, *scene, appui.x(), appui.y());
        QCOMPARE(scene->messages, (std::vector<std::string>{raison, MessageCoupRefuse}));
        QCOMPARE(TableauJeu, avant);
        QCOMPARE(joueur, joueur1);
        QVERIFY(fenetre->isVisible());
    }

    void deuxJoueursAlternent()
    {
        commencer(2);
        appuyer(*fenetre, *scene, 148, 285); // player 1, hole 1
        QCOMPARE(joueur, false);
        appuyer(*fenetre, *scene, 1132, 165); // player 2, hole 9
        QCOMPARE(joueur, true);
        QCOMPARE(TableauJeu, *jouerSilencieux(*jouerSilencieux(positionDepart(), 1, 1), 2, 9));
        QCOMPARE(scene->recherches, 0);
        QCOMPARE(scene->messages, std::vector<std::string>{});
    }

    // The person's move, then at once the reply JouerCPU would choose; the
    // person is to move again and the marker names the computer's hole.
    void ordinateurRepond()
    {
        commencer(1);
        appuyer(*fenetre, *scene, 148, 285);
        const T_TableauJeu apresPersonne = *jouerSilencieux(positionDepart(), 1, 1);
        const int32_t reponse = choixAttendu(apresPersonne);
        QCOMPARE(colonneCPU, reponse);
        QCOMPARE(TableauJeu, *jouerSilencieux(apresPersonne, 2, reponse));
        QCOMPARE(joueur, true);
        QCOMPARE(scene->recherches, 1);
        // While it is the computer's turn, presses do nothing.
        joueur = false;
        const T_TableauJeu avant = TableauJeu;
        appuyer(*fenetre, *scene, 148, 165);
        QCOMPARE(TableauJeu, avant);
        QCOMPARE(scene->recherches, 1);
    }

    // "Commencer" not ticked: the computer opens before any press.
    void ordinateurOuvre()
    {
        commencer(1, true);
        const int32_t ouverture = choixAttendu(positionDepart());
        QCOMPARE(colonneCPU, ouverture);
        QCOMPARE(TableauJeu, *jouerSilencieux(positionDepart(), 1, ouverture));
        QCOMPARE(joueur, false); // the person, player 2, to move
        QVERIFY(fenetre->isVisible());
    }

    void messageResultat_data()
    {
        QTest::addColumn<int>("gagne");
        QTest::addColumn<int>("j1");
        QTest::addColumn<int>("j2");
        QTest::addColumn<std::string>("texte");
        const std::string nulle = "Partie nulle. Les deux joueurs ont le même nombre de billes.";
        QTest::newRow("1") << 1 << 95 << 67
                           << std::string(" Victoire du joueur 1 avec 95  billes contre 67  billes du joueur 2");
        QTest::newRow("2") << 2 << 67 << 95
                           << std::string("Victoire du joueur 2 avec 95 billes contre  67  billes du joueur 1");
        QTest::newRow("3") << 3 << 90 << 90 << nulle;
        QTest::newRow("4, player 1 ahead")
            << 4 << 100 << 62 << std::string(PlusDeCoups + "Joueur 1 avec  100  billes contre 62  billes du joueur 2");
        QTest::newRow("4, player 2 ahead")
            << 4 << 62 << 100 << std::string(PlusDeCoups + "Joueur 2 avec 100  billes contre 62  billes du joueur 1");
        QTest::newRow("4, equal stores") << 4 << 81 << 81 << nulle;
    }
    void messageResultat()
    {
        QFETCH(int, gagne);
        QFETCH(int, j1);
        QFETCH(int, j2);
        QFETCH(std::string, texte);
        T_TableauJeu jeu;
        jeu.GrainsJ1 = j1;
        jeu.GrainsJ2 = j2;
        QCOMPARE(pelumar::messageResultat(gagne, jeu), texte);
    }

    // A move that ends the game: its result, then the window closes; after a
    // person's winning move the computer does not reply.
    void finDePartie_data()
    {
        QTest::addColumn<QString>("rangee1");
        QTest::addColumn<QString>("rangee2");
        QTest::addColumn<int>("j1");
        QTest::addColumn<int>("j2");
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<QPoint>("appui");
        QTest::addColumn<int>("recherches");
        QTest::addColumn<std::string>("texte");
        const QString uns = "1 1 1 1 1 1 1 1 1";
        QTest::newRow("player 1 reaches 81")
            << uns << uns << 79 << 65 << 2 << true << QPoint(1132, 285) << 0
            << std::string(" Victoire du joueur 1 avec 89  billes contre 73  billes du joueur 2");
        QTest::newRow("player 2 reaches 81")
            << uns << uns << 65 << 79 << 2 << false << QPoint(148, 165) << 0
            << std::string("Victoire du joueur 2 avec 89 billes contre  73  billes du joueur 1");
        QTest::newRow("both rows emptied, equal stores")
            << "0 0 0 0 0 0 0 0 1"
            << "0 0 0 0 0 0 0 0 1" << 79 << 81 << 2 << true << QPoint(1132, 285) << 0
            << std::string("Partie nulle. Les deux joueurs ont le même nombre de billes.");
        QTest::newRow("the person ends it, no reply")
            << "0 0 0 0 0 0 0 0 1"
            << "0 0 0 0 0 0 0 0 1" << 80 << 80 << 1 << true << QPoint(1132, 285) << 0
            << std::string(PlusDeCoups + "Joueur 1 avec  82  billes contre 80  billes du joueur 2");
        QTest::newRow("the computer's reply ends it")
            << "1 0 0 0 0 0 0 0 0"
            << "1 1 0 0 0 0 0 0 0" << 79 << 80 << 1 << true << QPoint(271, 285) << 1
            << std::string(PlusDeCoups + "Joueur 2 avec 82  billes contre 80  billes du joueur 1");
    }
    void finDePartie()
    {
        QFETCH(QString, rangee1);
        QFETCH(QString, rangee2);
        QFETCH(int, j1);
        QFETCH(int, j2);
        QFETCH(int, nbJ);
        QFETCH(bool, joueur1);
        QFETCH(QPoint, appui);
        QFETCH(int, recherches);
        QFETCH(std::string, texte);
        commencer(nbJ);
        joueur = joueur1;
        poser(qPrintable(rangee1), qPrintable(rangee2), j1, j2);
        QSignalSpy fermee(fenetre, &TForm2::fermee);
        appuyer(*fenetre, *scene, appui.x(), appui.y());
        QCOMPARE(scene->messages.size(), size_t{1});
        QCOMPARE(scene->messages[0], texte);
        QCOMPARE(fermee.count(), 1);
        QVERIFY(!fenetre->isVisible());
        QCOMPARE(scene->recherches, recherches);
        QCOMPARE(totalGrains(TableauJeu), int64_t{GrainsTotal});
    }

    // A double click on "Jouer", which lies inside the board's area: its
    // second press lands on the board just shown and is no click on it, nor
    // is any press within the double-click time; after it, presses play.
    void clicCommenceAvantLAffichage_data()
    {
        QTest::addColumn<bool>("doubleClic");
        QTest::newRow("the second press of a double click") << true;
        QTest::newRow("a single press") << false;
    }
    void clicCommenceAvantLAffichage()
    {
        QFETCH(bool, doubleClic);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
        commencer(2);
        if (doubleClic)
            QTest::mouseDClick(fenetre->PaintBox1, Qt::LeftButton, {}, QPoint(640, 450));
        else
            presser(*fenetre, 640, 450);
        scene->derouler();
        QCOMPARE(scene->messages, std::vector<std::string>{});
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne);
        QTest::qWait(450);
        appuyer(*fenetre, *scene, 148, 285);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        QCOMPARE(TableauJeu, *jouerSilencieux(positionDepart(), 1, 1));
        QCOMPARE(joueur, false);
    }

    // Presses that arrive while a move is shown start nothing.
    void appuisPendantUnCoup_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::newRow("two players") << 2;
        QTest::newRow("against the computer") << 1;
    }
    void appuisPendantUnCoup()
    {
        QFETCH(int, nbJ);
        commencer(nbJ);
        scene->entreSemis = [this](int) {
            presser(*fenetre, 148, 285);
            presser(*fenetre, 1132, 165);
        };
        appuyer(*fenetre, *scene, 271, 285);
        T_TableauJeu attendu = *jouerSilencieux(positionDepart(), 1, 2);
        if (nbJ == 1)
            attendu = *jouerSilencieux(attendu, 2, colonneCPU);
        QCOMPARE(TableauJeu, attendu);
        QCOMPARE(joueur, nbJ == 1);
        QCOMPARE(scene->messages, std::vector<std::string>{});
    }

    // Closing in the middle of a move undoes it at once and lets nothing of
    // it through; the next game starts afresh with player 1 to move.
    void fermetureEnPleinCoup_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<int>("pompe"); // the board after which the window closes
        QTest::newRow("two players, during the sowing") << 2 << 3;
        QTest::newRow("during the person's move") << 1 << 3;
        QTest::newRow("during the computer's reply") << 1 << 12;
    }
    void fermetureEnPleinCoup()
    {
        QFETCH(int, nbJ);
        QFETCH(int, pompe);
        commencer(nbJ);
        colonneCPU = 6;
        scene->entreSemis = [&](int n) {
            if (n == pompe)
                fenetre->close();
        };
        appuyer(*fenetre, *scene, 148, 285);
        QVERIFY(!fenetre->isVisible());
        QCOMPARE(scene->repeints, pompe); // no step after the close
        QCOMPARE(TableauJeu, positionDepart());
        QCOMPARE(joueur, true);
        QCOMPARE(colonneCPU, 6);
        QVERIFY(!fenetre->deroulement().coupEnCours());

        scene->entreSemis = nullptr;
        commencer(2);
        QCOMPARE(TableauJeu, positionDepart());
        appuyer(*fenetre, *scene, 148, 285);
        QCOMPARE(TableauJeu, *jouerSilencieux(positionDepart(), 1, 1));
        QCOMPARE(colonneCPU, 6);
    }

    // The window's own boxes: caption "Pelumar", no icon, the text as it
    // stands (its leading and doubled spaces kept), one OK button, modal to
    // the board; the flow goes on once it is closed.
    void vraiesBoites()
    {
        fenetre->utiliserScene(nullptr);
        commencer(2);
        TableauJeu.tableau(2, 3) = 0;
        presser(*fenetre, 394, 285); // player 1 on an empty hole
        T_SceneFenetre& vraie = fenetre->sceneFenetre();
        QVERIFY(vraie.boite());
        QPointer<QMessageBox> boite = vraie.boite();
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::MessageOuvert);
        QCOMPARE(boite->windowTitle(), QStringLiteral("Pelumar"));
        QCOMPARE(boite->icon(), QMessageBox::NoIcon);
        QVERIFY(boite->iconPixmap().isNull());
        QCOMPARE(boite->textFormat(), Qt::PlainText);
        QCOMPARE(boite->text(), QStringLiteral(" votre trou est vide  "));
        QCOMPARE(boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text(), boite->text());
        QCOMPARE(boite->buttons().size(), 1);
        QVERIFY(boite->button(QMessageBox::Ok));
        QVERIFY(boite->button(QMessageBox::Ok)->icon().isNull());
        QCOMPARE(boite->windowModality(), Qt::WindowModal);
        QTRY_VERIFY(boite->isVisible());

        QTest::mouseClick(boite->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(vraie.boite() && vraie.boite() != boite);
        QCOMPARE(vraie.boite()->text(), QStringLiteral("Coup non autorisé"));
        QTRY_VERIFY(boite.isNull()); // a closed box is deleted
        QTest::mouseClick(vraie.boite()->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne);
        QCOMPARE(joueur, true);
    }

    // The board closed or hidden while one of its boxes is open (the
    // refusal's second one here), modal as "Jouer" shows it: the box goes
    // with it, none is left behind holding the input.
    void boiteFermeeAvecLaFenetre_data()
    {
        QTest::addColumn<bool>("fermer");
        QTest::newRow("closed") << true;
        QTest::newRow("hidden") << false;
    }
    void boiteFermeeAvecLaFenetre()
    {
        QFETCH(bool, fermer);
        fenetre->utiliserScene(nullptr);
        fenetre->setWindowModality(Qt::ApplicationModal);
        commencer(2);
        TableauJeu.tableau(2, 3) = 0;
        presser(*fenetre, 394, 285); // player 1 on an empty hole
        T_SceneFenetre& vraie = fenetre->sceneFenetre();
        QVERIFY(vraie.boite());
        QTest::mouseClick(vraie.boite()->button(QMessageBox::Ok), Qt::LeftButton);
        QPointer<QMessageBox> boite = vraie.boite();
        QCOMPARE(boite->text(), QStringLiteral("Coup non autorisé"));
        QTRY_VERIFY(boite->isVisible());

        if (fermer)
            fenetre->close();
        else
            fenetre->hide();
        QVERIFY(!fenetre->isVisible());
        QVERIFY(boite.isNull() || !boite->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY(boite.isNull()); // deleted once closed
        fenetre->setWindowModality(Qt::NonModal);
    }

    // A nine-seed move shows Jouer's boards in order, one per tick of the
    // window's timer, and never sooner than 200 ms after the one before (the
    // clock reads whole milliseconds, hence 199): a late tick under load is
    // harmless, an early one shortens the pause.
    void semisAuRythmeDuMinuteur()
    {
        fenetre->utiliserScene(nullptr);
        commencer(2);
        test::AffichageEnregistre attendu;
        int32_t gagne = 0;
        bool bon = false;
        Jouer(1, 2, 1, positionDepart(), attendu, gagne, bon);
        attendu.publies.pop_back(); // nothing taken: the capture phase shows the last board again

        PeinturesNotees peintures(fenetre->PaintBox1);
        presser(*fenetre, 148, 285);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne, 10000);
        if (!peintures.plateaux.empty() && peintures.plateaux.front() == positionDepart()) {
            peintures.plateaux.erase(peintures.plateaux.begin());
            peintures.instants.erase(peintures.instants.begin());
        }
        QCOMPARE(peintures.plateaux, attendu.publies);
        for (size_t i = 1; i < peintures.instants.size(); ++i)
            QVERIFY2(peintures.instants[i] - peintures.instants[i - 1] >= 199,
                     qPrintable(QStringLiteral("board %1 came %2 ms after the one before")
                                    .arg(i + 1)
                                    .arg(peintures.instants[i] - peintures.instants[i - 1])));
        QVERIFY(peintures.instants.front() >= 199);
    }

    // A slow search runs off the GUI thread: the window keeps its events
    // flowing (timers every few ms, the blink), and a close stops the
    // search, which is thrown away. The window's own timer and search.
    void rechercheLongue_data()
    {
        QTest::addColumn<int>("fermerApresMs"); // 0: let it finish
        QTest::newRow("finishes") << 0;
        QTest::newRow("closed during the search") << 150;
    }
    void rechercheLongue()
    {
        QFETCH(int, fermerApresMs);
        std::atomic<bool> arrete{false};
        fenetre->utiliserScene(nullptr);
        T_RechercheFond& fond = fenetre->sceneFenetre().recherche();
        fond.utiliser([&](const T_TableauJeu& jeu, bool cpu1, int32_t prof, const std::atomic<bool>* arret) {
            for (int i = 0; i < 120 && !*arret; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            arrete = arret->load();
            return T_RechercheFond::evaluationCPU(jeu, cpu1, prof, arret);
        });
        commencer(1);
        fenetre->Timer1->setInterval(50);

        presser(*fenetre, 148, 285);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->deroulement().etat(), T_Deroulement::Etat::OrdinateurCherche, 10000);
        QElapsedTimer horloge;
        horloge.start();
        qint64 dernier = 0, pireEcart = 0;
        const QColor avant = fenetre->Label2->palette().color(QPalette::WindowText);
        bool clignote = false; // the computer's name, while it thinks
        QTimer sonde;
        sonde.setInterval(10);
        connect(&sonde, &QTimer::timeout, [&] {
            pireEcart = std::max(pireEcart, horloge.elapsed() - dernier);
            dernier = horloge.elapsed();
            clignote = clignote || fenetre->Label2->palette().color(QPalette::WindowText) != avant;
        });
        sonde.start();
        if (fermerApresMs)
            QTimer::singleShot(fermerApresMs, fenetre, &QWidget::close);
        QTRY_VERIFY_WITH_TIMEOUT(fenetre->deroulement().etat() != T_Deroulement::Etat::OrdinateurCherche, 10000);
        const qint64 duree = horloge.elapsed();
        sonde.stop();
        fenetre->Timer1->setInterval(500);
        fond.utiliser(T_RechercheFond::evaluationCPU);

        // A window frozen by the search would stall for all of its 600 ms; a
        // loaded machine (a sanitizer, other jobs) delays a timer by far less.
        QVERIFY2(pireEcart < 300, qPrintable(QString::number(pireEcart)));
        QVERIFY(clignote);
        if (fermerApresMs) {
            QTRY_VERIFY(arrete);
            QVERIFY(duree < 550);
            QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::HorsJeu);
            QCOMPARE(TableauJeu, positionDepart());
            QCOMPARE(joueur, true);
            QCOMPARE(colonneCPU, 0);
        } else {
            QVERIFY(!arrete);
            QVERIFY(duree >= 550);
            QVERIFY(colonneCPU != 0);
            QCOMPARE(fenetre->deroulement().etat(), T_Deroulement::Etat::CoupMontre); // the reply is sown
            QTRY_COMPARE_WITH_TIMEOUT(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne, 10000);
            QCOMPARE(joueur, true);
        }
    }

    // "Maître" ticked, the window's own thinking gives the reply: the
    // master's hole, its depth bounded here so that it is known, thought
    // once; unticked, JouerCPU's hole, exactly, and no thinking.
    void maitreOuNon_data()
    {
        QTest::addColumn<bool>("coche");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void maitreOuNon()
    {
        QFETCH(bool, coche);
        constexpr int32_t Profondeur = 6;
        fenetre->utiliserScene(nullptr);
        T_PenseeFond& pensee = fenetre->sceneFenetre().pensee();
        std::atomic<int> pensees{0};
        pensee.utiliser([&](const T_TableauJeu& jeu, bool cpu1, const Echeance&, const std::atomic<bool>* arret) {
            ++pensees;
            return penserMaitre(jeu, cpu1, Echeance{}, arret, nullptr, 1, Profondeur);
        });
        maitre = coche;
        commencer(1);
        fenetre->Timer1->setInterval(50);
        presser(*fenetre, 148, 285);
        const T_TableauJeu apresPersonne = *jouerSilencieux(positionDepart(), 1, 1);
        const int32_t attendu =
            coche ? penserMaitre(apresPersonne, false, Echeance{}, nullptr, nullptr, 1, Profondeur).trou
                  : choixAttendu(apresPersonne);
        QTRY_VERIFY_WITH_TIMEOUT(colonneCPU != 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->deroulement().etat(), T_Deroulement::Etat::AttentePersonne, 10000);
        fenetre->Timer1->setInterval(500);
        pensee.utiliser([](const T_TableauJeu& jeu, bool cpu1, const Echeance& echeance,
                           const std::atomic<bool>* arret) { return penserMaitre(jeu, cpu1, echeance, arret); });
        maitre = false;

        QCOMPARE(colonneCPU, attendu);
        QCOMPARE(TableauJeu, *jouerSilencieux(apresPersonne, 2, attendu));
        QCOMPARE(pensees.load(), coche ? 1 : 0);
        QCOMPARE(joueur, true);
    }
};

QTEST_MAIN(TestDeroulement)
#include "test_deroulement.moc"
