// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's look: layout, the painted board and the blinking name.
#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "rules/tableau.h"
#include "tests/plateau.h"
#include "tests/ui/outils.h"
#include "ui/commun/application.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/peintre.h"
#include "ui/plateau/Unit2.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pelumar;
namespace geo = pelumar::geometrie;

namespace {

// A point inside hole i of a row, above its count.
QColor fondTrou(const QImage& image, int rangee, int i, int W = geo::largeurConcue)
{
    const geo::Point c = geo::centreTrou(rangee, i, W);
    return image.pixelColor(c.x, c.y - 40);
}

// A point on the outline: the hole's leftmost edge.
QColor contourTrou(const QImage& image, int rangee, int i, int W = geo::largeurConcue)
{
    return image.pixelColor(geo::gaucheTrou(i, W), geo::centreTrou(rangee, i, W).y);
}

// The bounding box of the dark (text) pixels in a rectangle.
QRect encre(const QImage& image, const QRect& zone)
{
    QRect boite;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() < 90 && c.green() < 90 && c.blue() < 90)
                boite |= QRect(x, y, 1, 1);
    return boite;
}

} // namespace

class TestPlateau : public QObject {
    Q_OBJECT

    TForm2* fenetre = nullptr;

    QImage image() { return fenetre->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        installerPolicesDeRemplacement();
        fenetre = new TForm2;
        fenetre->Timer1->stop(); // ticks are driven by hand below
    }
    void cleanupTestCase() { delete fenetre; }

    void init()
    {
        TableauJeu = positionDepart();
        nbjoueurs = 2;
        joueurCPU = false;
        colonneCPU = 0;
    }

    void disposition()
    {
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Pelumar"));
        QCOMPARE(fenetre->size(), QSize(1288, 487));
        QCOMPARE(fenetre->minimumSize(), fenetre->maximumSize());
        QVERIFY(!(fenetre->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(fenetre->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(fenetre->PaintBox1->geometry(), QRect(8, 8, 1280, 500));
        QCOMPARE(fenetre->Label1->pos(), QPoint(1192, 136));
        QCOMPARE(fenetre->Label1->text(), QStringLiteral("Player 1"));
        QCOMPARE(fenetre->Label2->pos(), QPoint(40, 136));
        QCOMPARE(fenetre->Label2->text(), QStringLiteral("Player 2"));
        QCOMPARE(fenetre->Label3->pos(), QPoint(584, 32));
        QCOMPARE(fenetre->Label3->text(), QStringLiteral("Pelumar"));
        QCOMPARE(fenetre->Button2->geometry(), QRect(46, 400, 75, 33));
        QCOMPARE(fenetre->Button2->text(), QStringLiteral("Aide ?"));
        QCOMPARE(fenetre->Timer1->interval(), 500);
        // Labels and button lie above the surface.
        QCOMPARE(fenetre->childAt(1195, 140), fenetre->Label1);
        QCOMPARE(fenetre->childAt(50, 410), fenetre->Button2);
    }

    void positionDeDepart()
    {
        const QImage im = image();
        for (int rangee = 1; rangee <= 2; ++rangee)
            for (int i = 1; i <= NbTrous; ++i) {
                QCOMPARE(fondTrou(im, rangee, i), couleurs::jaune);
                QCOMPARE(contourTrou(im, rangee, i), couleurs::maroon);
            }
        QCOMPARE(im.pixelColor(50, 186), couleurs::or_);
        QCOMPARE(im.pixelColor(1230, 186), couleurs::or_);
        QCOMPARE(im.pixelColor(640, 90), couleurs::maroon);   // band
        QCOMPARE(im.pixelColor(4, 220), couleurs::maroon);    // left end
        QCOMPARE(im.pixelColor(1276, 220), couleurs::maroon); // right end
        QVERIFY(im.pixelColor(5, 75) != couleurs::maroon);    // outside the rounded end
    }

    // Columns: the board's tuz fields and the marker settings, then the hole
    // expected aqua (row 0: none) and the red one (row 0: none).
    void marques_data()
    {
        QTest::addColumn<int>("tuz1");
        QTest::addColumn<int>("tuz2");
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("cpuJ1");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QPoint>("aqua"); // (hole, row)
        QTest::addColumn<QPoint>("rouge");
        QTest::newRow("tuz of player 1 in the top row") << 4 << -1 << 2 << false << 0 << QPoint() << QPoint(4, 1);
        QTest::newRow("tuz of player 2 in the bottom row") << -1 << 4 << 2 << false << 0 << QPoint() << QPoint(4, 2);
        QTest::newRow("tuz field 0 marks nothing") << 0 << 0 << 2 << false << 0 << QPoint() << QPoint();
        QTest::newRow("computer player 2: top row") << -1 << -1 << 1 << false << 7 << QPoint(7, 1) << QPoint();
        QTest::newRow("computer player 1: bottom row") << -1 << -1 << 1 << true << 7 << QPoint(7, 2) << QPoint();
        QTest::newRow("two players: no marker") << -1 << -1 << 2 << false << 7 << QPoint() << QPoint();
        QTest::newRow("no computer move yet") << -1 << -1 << 1 << false << 0 << QPoint() << QPoint();
        QTest::newRow("aqua over red") << 3 << -1 << 1 << false << 3 << QPoint(3, 1) << QPoint();
        QTest::newRow("marker and other row's tuz") << -1 << 5 << 1 << false << 5 << QPoint(5, 1) << QPoint(5, 2);
    }
    void marques()
    {
        QFETCH(int, tuz1);
        QFETCH(int, tuz2);
        QFETCH(int, nbJ);
        QFETCH(bool, cpuJ1);
        QFETCH(int, colonne);
        QFETCH(QPoint, aqua);
        QFETCH(QPoint, rouge);
        TableauJeu.tuzPlayer1 = tuz1;
        TableauJeu.tuzPlayer2 = tuz2;
        nbjoueurs = nbJ;
        joueurCPU = cpuJ1;
        colonneCPU = colonne;
        const QImage im = image();
        for (int rangee = 1; rangee <= 2; ++rangee)
            for (int i = 1; i <= NbTrous; ++i) {
                const QPoint trou(i, rangee);
                const QColor fond = trou == aqua ? couleurs::aqua : trou == rouge ? couleurs::rouge : couleurs::jaune;
                const QColor contour = trou == aqua ? couleurs::aqua : couleurs::maroon;
                QVERIFY2(fondTrou(im, rangee, i) == fond,
                         qPrintable(QStringLiteral("row %1 hole %2").arg(rangee).arg(i)));
                QVERIFY2(contourTrou(im, rangee, i) == contour,
                         qPrintable(QStringLiteral("outline, row %1 hole %2").arg(rangee).arg(i)));
            }
    }

    // Counts of one to three digits are centred on the hole; store counts on
    // x 50 and W - 50, their top near y 205 - half the window font's height.
    void comptesCentres_data()
    {
        QTest::addColumn<int>("compte");
        QTest::newRow("one digit") << 0;
        QTest::newRow("two digits") << 47;
        QTest::newRow("three digits") << 162;
    }
    void comptesCentres()
    {
        QFETCH(int, compte);
        TableauJeu.tableau(1, 3) = compte;
        TableauJeu.tableau(2, 8) = compte;
        TableauJeu.GrainsJ1 = compte;
        TableauJeu.GrainsJ2 = compte;
        const QImage im = image();
        for (const auto& [rangee, i] : {std::pair{1, 3}, std::pair{2, 8}}) {
            const geo::Point c = geo::centreTrou(rangee, i, geo::largeurConcue);
            const QRect boite = encre(im, QRect(c.x - 50, c.y - 35, 101, 71));
            QVERIFY(!boite.isEmpty());
            QVERIFY2(qAbs(boite.center().x() - c.x) <= 3, qPrintable(QString::number(boite.center().x())));
            QVERIFY2(qAbs(boite.center().y() - c.y) <= 6, qPrintable(QString::number(boite.center().y())));
        }
        const int hautAttendu = 205 - QFontMetrics(fenetre->font()).height() / 2;
        for (int centreX : {50, 1230}) {
            const QRect boite = encre(im, QRect(centreX - 45, 180, 91, 80));
            QVERIFY(!boite.isEmpty());
            QVERIFY2(qAbs(boite.center().x() - centreX) <= 3, qPrintable(QString::number(boite.center().x())));
            // The ink starts below the text box's top by the font's leading.
            QVERIFY2(boite.top() >= hautAttendu && boite.top() <= hautAttendu + 12,
                     qPrintable(QString::number(boite.top())));
        }
    }

    // The holes and the right store follow the surface's width; the band
    // and the left store stay.
    void largeurVariable()
    {
        const int W = 1600;
        QImage im(W, 500, QImage::Format_RGB32);
        im.fill(Qt::white);
        {
            QPainter p(&im);
            peindrePlateau(p, W, QFontMetrics(fenetre->font()), positionDepart(), {});
        }
        QCOMPARE(geo::cupSpacing(W), 45);
        for (int i = 1; i <= NbTrous; ++i)
            QCOMPARE(fondTrou(im, 2, i, W), couleurs::jaune);
        QCOMPARE(im.pixelColor(1550, 190), couleurs::or_);
        QCOMPARE(im.pixelColor(50, 190), couleurs::or_);
        QCOMPARE(im.pixelColor(1285, 220), QColor(Qt::white)); // the band still ends at 1280
    }

    // The name of the side to move blinks black and red; the other is black.
    void clignotement()
    {
        auto couleur = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
        auto rouge = QColor(couleurs::rouge), noir = QColor(couleurs::noir);

        // Both names start in the system's window-text colour: the first tick
        // makes the name of the side to move black, even where that colour
        // is drawn black too.
        joueur = true;
        const QList<QColor> attenduJ1 = {noir, rouge, noir, rouge};
        for (const QColor& attendu : attenduJ1) {
            fenetre->Timer1Timer();
            QCOMPARE(couleur(fenetre->Label1), attendu);
            QCOMPARE(couleur(fenetre->Label2), noir);
        }
        joueur = false;
        const QList<QColor> attenduJ2 = {rouge, noir, rouge};
        for (const QColor& attendu : attenduJ2) {
            fenetre->Timer1Timer();
            QCOMPARE(couleur(fenetre->Label1), noir);
            QCOMPARE(couleur(fenetre->Label2), attendu);
        }
    }

    // Where 1288 × 487 does not fit the screen's free area (1920 × 1080 at
    // 150 % leaves about 1280 × 680), the window takes the largest scale
    // that does, never more than 1.
    void echelleAdaptee_data()
    {
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<double>("echelle");
        QTest::newRow("1600 × 1000") << QSize(1600, 1000) << 1.0;
        QTest::newRow("1920 × 1080 at 150 %") << QSize(1280, 680) << (1280 - 16) / 1288.0;
        QTest::newRow("800 × 600") << QSize(800, 600) << (800 - 16) / 1288.0;
        QTest::newRow("a low screen") << QSize(1600, 400) << (400 - 48) / 487.0;
    }
    void echelleAdaptee()
    {
        QFETCH(QSize, disponible);
        QFETCH(double, echelle);
        QCOMPARE(TForm2::echelleAdaptee(disponible), echelle);
    }

    // Scaled down, the window paints the same board in the same logical
    // coordinates, and a press lands on the hole drawn under it; back at
    // 1, every control is where it was designed.
    void aLEchelle()
    {
        TForm2 petite;
        petite.Timer1->stop();
        const double e = 0.75;
        petite.mettreALEchelle(e);
        QCOMPARE(petite.size(), QSize(966, 365));
        QCOMPARE(petite.PaintBox1->largeurLogique(), geo::largeurConcue);
        QCOMPARE(petite.Button2->geometry(), QRect(35, 300, 56, 25));
        TableauJeu.tuzPlayer2 = 5;
        TableauJeu.tableau(2, 5) = 0;
        const QImage im = petite.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto lire = [&](int x, int y) { return im.pixelColor(qRound(x * e), qRound(y * e)); };
        for (int i = 1; i <= NbTrous; ++i) {
            const geo::Point c = geo::centreTrou(1, i, geo::largeurConcue);
            QCOMPARE(lire(c.x, c.y - 40), couleurs::jaune);
        }
        const geo::Point tuz = geo::centreTrou(2, 5, geo::largeurConcue);
        QCOMPARE(lire(tuz.x, tuz.y - 40), couleurs::rouge);
        QCOMPARE(lire(50, 190), couleurs::or_);

        QList<QPoint> appuis;
        petite.PaintBox1->OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            appuis << QPoint(x, y);
        };
        const geo::Point c = geo::centreTrou(2, 7, geo::largeurConcue);
        QTest::mousePress(petite.PaintBox1, Qt::LeftButton, {}, QPoint(qRound(c.x * e), qRound(c.y * e)));
        QCOMPARE(appuis.size(), 1);
        QCOMPARE(geo::trouSous(appuis[0].x(), appuis[0].y(), geo::largeurConcue).i, 7);

        petite.mettreALEchelle(1.0);
        QCOMPARE(petite.size(), QSize(1288, 487));
        QCOMPARE(petite.PaintBox1->geometry(), QRect(8, 8, 1280, 500));
        QCOMPARE(petite.Label1->geometry(), fenetre->Label1->geometry());
        QCOMPARE(petite.Label3->geometry(), fenetre->Label3->geometry());
        QCOMPARE(petite.Button2->geometry(), QRect(46, 400, 75, 33));
        QCOMPARE(petite.Button2->font(), fenetre->Button2->font());
    }

    // "Aide ?" asks for the rules where the data folders have them (here
    // the build tree's share/, as for ./run.sh), never for a regles.pdf that
    // lies in the working directory.
    void aideOuvreLesRegles()
    {
        QList<QUrl> ouverts;
        fenetre->ouvrirDocument = [&](const QUrl& url) { ouverts << url; };
        fenetre->Button2->click();
        QCOMPARE(ouverts.size(), 1);
        QVERIFY2(ouverts[0].toLocalFile().endsWith(QStringLiteral("/share/pelumar/regles.pdf"))
                     && QFile::exists(ouverts[0].toLocalFile()),
                 qPrintable(ouverts[0].toString()));
    }
};

QTEST_MAIN(TestPlateau)
#include "test_plateau.moc"
