// The advice: every legal hole of the person to move with the value that the
// engine tool's "score" gives for that side at the start window's depth,
// drawn beside the row with the best holes ringed; searched off the GUI
// thread, and gone at the next move or take-back.
#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/partie.h"
#include "tests/plateau.h"
#include "tests/protocole_outils.h"
#include "tests/ui/outils.h"
#include "tools/protocole.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/geometrie.h"
#include "ui/peintre.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QStyleHints>
#include <QtTest>

#include <map>
#include <thread>

using namespace pelumar;
using namespace pelumar::test;
namespace geo = pelumar::geometrie;

namespace {

// The engine tool's "score" for the side to move, as hole -> value.
std::map<int, int> score(bool joueur1, int profondeur, const T_TableauJeu& jeu)
{
    ProtocoleMoteur protocole;
    return valeursScore(*protocole.repondre("score " + std::to_string(joueur1 ? 1 : 0) + ' '
                                            + std::to_string(profondeur) + ' ' + positionProtocole(jeu)));
}

std::map<int, int> valeurs(const T_EvaluationCPU& e)
{
    std::map<int, int> v;
    for (int32_t k = 1; k <= e.coupsPossibles_.nb_coups; ++k)
        v[e.tableauCoups[k].coup] = e.tableauCoups[k].valeur;
    return v;
}

} // namespace

class TestConseil : public QObject, public BancFenetre {
    Q_OBJECT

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
        fenetre->conseil().utiliser({});
    }
    void cleanup() { finDeScene(); }

    void valeursDeScore_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("joueur1");
        QTest::addColumn<QString>("rangee1");
        QTest::addColumn<QString>("rangee2");
        QTest::addColumn<int>("tuz1");
        QTest::addColumn<int>("tuz2");
        QTest::addColumn<int>("profondeur");
        const QString neufs = "9 9 9 9 9 9 9 9 9";
        QTest::newRow("the start, player 1") << 2 << true << neufs << neufs << -1 << -1 << 4;
        QTest::newRow("the start, player 2") << 2 << false << neufs << neufs << -1 << -1 << 3;
        QTest::newRow("midgame, both tuz, player 2") << 2 << false << "3 0 12 7 1 5 0 14 2"
                                                     << "6 11 0 2 9 0 4 1 8" << 7 << 3 << 5;
        QTest::newRow("against the computer at depth 10") << 1 << true << "10 10 10 10 10 1 11 11 1"
                                                          << "0 9 9 9 1 10 10 10 10" << -1 << -1 << 10;
    }
    void valeursDeScore()
    {
        QFETCH(int, nbJ);
        QFETCH(bool, joueur1);
        QFETCH(QString, rangee1);
        QFETCH(QString, rangee2);
        QFETCH(int, tuz1);
        QFETCH(int, tuz2);
        QFETCH(int, profondeur);
        commencer(nbJ);
        const T_TableauJeu jeu = plateau(qPrintable(rangee1), qPrintable(rangee2), 0, 0, tuz1, tuz2);
        TableauJeu = jeu;
        TableauJeu.GrainsJ1 = (GrainsTotal - int32_t(totalGrains(jeu))) / 2;
        TableauJeu.GrainsJ2 = GrainsTotal - int32_t(totalGrains(TableauJeu));
        joueur = joueur1;
        profondeurConseil = profondeur;
        const QImage sans = image();
        fenetre->conseiller();
        QTRY_VERIFY_WITH_TIMEOUT(fenetre->conseil().valeurs(), 20000);
        const T_EvaluationCPU& e = *fenetre->conseil().valeurs();
        QCOMPARE(valeurs(e), score(joueur1, profondeur, TableauJeu));

        // Drawn beside the mover's row: the best holes ringed, the others not.
        const QImage avec = image();
        const int rangee = joueur1 ? 2 : 1;
        for (int32_t k = 1; k <= e.coupsPossibles_.nb_coups; ++k) {
            const int trou = e.tableauCoups[k].coup;
            QCOMPARE(anneau(avec, rangee, trou) == couleurs::vert, e.tableauCoups[k].valeur == e.max);
            QCOMPARE(anneau(sans, rangee, trou), couleurs::maroon);
        }
        // Pressed again, it goes, and the board is as it was.
        fenetre->conseiller();
        QVERIFY(!fenetre->conseil().valeurs());
        QCOMPARE(image(), sans);
    }

    // The advice holds for its position only: a move, or a take-back,
    // makes it go.
    void disparaitQuandLaPositionChange()
    {
        commencer(2);
        profondeurConseil = 4;
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        fenetre->jouerTrou(5);
        QVERIFY(!fenetre->conseil().valeurs());
        scene->derouler();
        fenetre->conseiller();
        QTRY_VERIFY(fenetre->conseil().valeurs());
        QVERIFY(fenetre->conseil().joueur1() == false);
        fenetre->annuler();
        QVERIFY(!fenetre->conseil().valeurs());
        QCOMPARE(TableauJeu, positionDepart());
    }

    // A slow advice: the window keeps its events flowing, the button says
    // it is on its way, and a move played meanwhile drops it.
    void sansBloquerLaFenetre()
    {
        std::atomic<int> appels{0};
        fenetre->conseil().utiliser(
            [&](const T_TableauJeu& jeu, bool j1, int32_t prof, const std::atomic<bool>* arret) {
                ++appels;
                for (int i = 0; i < 60 && !*arret; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return evaluerCoupsCPU(jeu, j1, prof, Precision::ToutesLesValeurs, arret);
            });
        commencer(2);
        profondeurConseil = 3;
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
        fenetre->conseiller(); // on again, then a move before it comes
        fenetre->jouerTrou(1);
        QTest::qWait(400);
        QVERIFY(!fenetre->conseil().valeurs() && !fenetre->conseil().enCours());
        QCOMPARE(appels.load(), 2);
    }
};

QTEST_MAIN(TestConseil)
#include "test_conseil.moc"
