// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The advice: every legal hole of the person to move with the judge's value
// for that side, whatever the depth box says, drawn beside the row with the
// best ringed, the best line's first reply and the reason for a hole below
// the board; judged off the GUI thread, ahead of time once asked for, and
// gone at the next move or take-back.
#include "jeu/analyse/juge.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/partie/partie.h"
#include "tests/jugement_fixe.h"
#include "tests/plateau.h"
#include "tests/ui/outils.h"
#include "ui/commun/application.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/peintre.h"
#include "ui/plateau/Unit2.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <thread>

using namespace pelumar;
using namespace pelumar::test;
namespace geo = pelumar::geometrie;

namespace {

// A judgement of every legal hole: the first the best (a proven win by 12),
// the last a proven loss by 42, each line the hole then a reply.
T_Jugement jugementFixe(const T_TableauJeu& jeu, int32_t joueur)
{
    T_Jugement j;
    j.joueur = joueur;
    int32_t dernier = 0;
    for (int32_t t = 1; t <= NbTrous; ++t)
        if (refusDe(t, 3 - joueur, joueur, jeu) == Refus::Aucun)
            dernier = t;
    for (int32_t t = 1; t <= NbTrous; ++t) {
        if (refusDe(t, 3 - joueur, joueur, jeu) != Refus::Aucun)
            continue;
        T_Verdict v;
        v.trou = t;
        const bool premier = j.coups.empty();
        v.valeur = premier ? ValeurGagnee + 120 : t == dernier ? -ValeurGagnee - 420 : t * 7 - 30;
        v.prouvee = premier || t == dernier;
        v.issueSure = v.prouvee;
        v.ferme = true;
        v.ligne = {t, t % NbTrous + 1};
        if (!j.meilleur() || v.valeur > j.meilleur()->valeur)
            j.meilleurTrou = t;
        j.coups.push_back(v);
    }
    return j;
}

} // namespace

class TestConseil : public QObject, public BancFenetre {
    Q_OBJECT

    std::atomic<int> jugements{0};
    int pauseMs = 0;

    QImage image() { return fenetre->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The middle of the ring's stroke, right of the hole's circle.
    QColor anneau(const QImage& im, int rangee, int trou)
    {
        const geo::Point c = geo::centreTrou(rangee, trou, geo::largeurConcue);
        return im.pixelColor(c.x + geo::radius + 3, c.y);
    }

private slots:
    void initTestCase() { creerFenetre(); }
    void cleanupTestCase() { detruireFenetre(); }
    void init()
    {
        nouvelleScene();
        jugements = 0;
        pauseMs = 0;
        fenetre->conseil().utiliser(
            [this](const T_TableauJeu& jeu, int32_t joueur, TableTransposition&, const std::atomic<bool>* arret) {
                ++jugements;
                for (int i = 0; i < pauseMs && !*arret; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return *arret ? std::nullopt : std::optional(jugementFixe(jeu, joueur));
            });
    }
    void cleanup()
    {
        finDeScene();
        fenetre->conseil().utiliser({});
    }

    // The judge's values, proven ones written as such, the best ringed, its
    // first reply and its reason below: the same whatever the depth box.
    void valeursDuJuge_data()
    {
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<int>("profondeurBoite");
        QTest::newRow("player 1, depth box 1") << true << 1;
        QTest::newRow("player 2, depth box 10") << false << 10;
    }
    void valeursDuJuge()
    {
        QFETCH(bool, joueur1);
        QFETCH(int, profondeurBoite);
        commencer(2);
        TableauJeu = plateau("3 0 12 7 1 5 0 14 2", "6 11 0 2 9 0 4 1 8", 0, 0, 7, 3);
        TableauJeu.GrainsJ1 = (GrainsTotal - int32_t(totalGrains(TableauJeu))) / 2;
        TableauJeu.GrainsJ2 = GrainsTotal - int32_t(totalGrains(TableauJeu));
        joueur = joueur1;
        profondeurConseil = profondeurBoite;
        const QImage sans = image();
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        const T_Jugement attendu = jugementFixe(TableauJeu, joueur1 ? 1 : 2);
        QCOMPARE(fenetre->conseil().valeurs()->coups.size(), attendu.coups.size());

        const QImage avec = image();
        const int rangee = joueur1 ? 2 : 1;
        const int32_t best = attendu.meilleurTrou;
        for (const T_Verdict& v : attendu.coups) {
            QCOMPARE(anneau(avec, rangee, v.trou) == couleurs::vert, v.trou == best);
            QCOMPARE(anneau(sans, rangee, v.trou), couleurs::maroon);
        }
        QCOMPARE(fenetre->lignesConseil(),
                 (QStringList{QStringLiteral("Conseil\u00A0: %1 → l'adversaire joue %2").arg(best).arg(best + 1),
                              QStringLiteral("Pourquoi %1\u00A0? ").arg(best)
                                  + QString::fromStdString(pourquoi(TableauJeu, attendu, best))}));
        // Pressed again, it goes, and the board is as it was.
        fenetre->conseiller();
        QVERIFY(!fenetre->conseil().valeurs());
        QCOMPARE(image(), sans);
    }

    // A press on a hole's value tells why that hole is worth it; the board
    // and the turn stay as they were.
    void pourquoiSurDemande()
    {
        commencer(2);
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        const QRect valeur = bandeConseil(2, 6, geo::largeurConcue);
        presser(*fenetre, valeur.center().x() + 8, valeur.center().y() + 8); // the surface stands at (8, 8)
        QCOMPARE(fenetre->conseil().trouExplique(), 6);
        const QStringList lignes = fenetre->lignesConseil();
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[1],
                 QStringLiteral("Pourquoi 6\u00A0? ")
                     + QString::fromStdString(pourquoi(positionDepart(), jugementFixe(positionDepart(), 1), 6)));
        QCOMPARE(TableauJeu, positionDepart());
        QVERIFY(joueur);
        QVERIFY(scene->messages.empty());
    }

    // With the threats on, the threat the best move parries, where the next
    // best lets the opponent make his tuz at once, in the comparison's words;
    // none once the advice tells the best's reason itself.
    void menaceParLaComparaison()
    {
        commencer(2);
        // Player 1's 4 leaves a seed that moves on beside a 2: the opponent's 2
        // ends there on 3, his tuz; after 6 it ends on 2 and takes them.
        TableauJeu = plateau("0 8 0 0 0 0 0 0 5", "0 0 0 1 0 2 0 0 3", 70, 73);
        const T_Jugement j = test::jugementFixe(1, {{6, -50, {6, 2}}, {4, -200, {4, 2}}, {9, -300, {9}}});
        fenetre->conseil().utiliser([j](const T_TableauJeu&, int32_t, TableTransposition&, const std::atomic<bool>*) {
            return std::optional(j);
        });
        fenetre->basculerMenaces();
        QTRY_VERIFY(fenetre->conseil().jugement());
        const QString menace = QStringLiteral("Menace\u00A0: ") + QString::fromStdString(pourquoi(TableauJeu, j, 6));
        QVERIFY2(menace.contains(QStringLiteral("il fait son tuz au trou 6")), qPrintable(menace));
        QCOMPARE(fenetre->lignesMenaces(), QStringList{menace});
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        QVERIFY(fenetre->lignesMenaces().isEmpty());
        fenetre->basculerMenaces();
    }

    // The advice holds for its position only: a move, or a take-back,
    // makes it go. Once asked for, the next turn's is judged before the
    // button is pressed, and shows at once.
    void disparaitEtRevientDAvance()
    {
        commencer(2);
        QTest::qWait(50);
        QCOMPARE(jugements.load(), 0); // never asked for: nothing judged
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        fenetre->jouerTrou(5);
        QVERIFY(!fenetre->conseil().valeurs());
        scene->derouler();
        QTRY_COMPARE(jugements.load(), 2); // player 2's turn, judged unasked
        QTRY_VERIFY(!fenetre->conseil().enCours());
        QVERIFY(!fenetre->conseil().valeurs());
        fenetre->conseiller();
        QVERIFY(fenetre->conseil().valeurs()); // at once
        QVERIFY(!fenetre->conseil().joueur1());
        QCOMPARE(jugements.load(), 2);
        fenetre->annuler();
        QVERIFY(!fenetre->conseil().valeurs());
        QCOMPARE(TableauJeu, positionDepart());
    }

    // A slow advice: the window keeps its events flowing, the button says
    // it is on its way, and a move played meanwhile drops it.
    void sansBloquerLaFenetre()
    {
        pauseMs = 300;
        commencer(2);
        QElapsedTimer horloge;
        horloge.start();
        qint64 dernier = 0, pireEcart = 0;
        QTimer sonde;
        sonde.setInterval(10);
        connect(&sonde, &QTimer::timeout, [&] {
            pireEcart = std::max(pireEcart, horloge.elapsed() - dernier);
            dernier = horloge.elapsed();
        });
        sonde.start();
        fenetre->conseiller();
        QVERIFY(fenetre->conseil().enCours());
        QTRY_VERIFY(fenetre->conseil().valeurs());
        // A window frozen by the advice would stall for all of its 300 ms; a
        // loaded machine delays a timer by far less.
        QVERIFY2(pireEcart < 200, qPrintable(QString::number(pireEcart)));
        QVERIFY(horloge.elapsed() >= 290);

        fenetre->conseiller(); // off
        fenetre->jouerTrou(1); // a move: what was judged goes
        QVERIFY(!fenetre->conseil().valeurs() && !fenetre->conseil().enCours());
    }
};

QTEST_MAIN(TestConseil)
#include "test_conseil.moc"
