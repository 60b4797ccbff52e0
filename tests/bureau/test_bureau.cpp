// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Pelumar as a desktop program: where "Aide ?" finds the rules, the windows'
// icon, Qt's words in French, smooth edges on the board, and what the
// program says from the command line and without a display.
#include "rules/tableau.h"
#include "ui/commun/application.h"
#include "ui/commun/demarrage.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/peintre.h"
#include "ui/commun/regles.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace pelumar;
namespace geo = pelumar::geometrie;

namespace {

void creerFichier(const QString& chemin)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
}

// Pixels of an icon that read as a yellow hole, a red tuz, the dark red band.
struct Teintes {
    int trous = 0, tuz = 0, bande = 0, opaques = 0;
};

Teintes teintes(const QImage& image)
{
    Teintes t;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            ++t.opaques;
            t.trous += c.red() > 200 && c.green() > 200 && c.blue() < 100;
            t.tuz += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            t.bande += c.red() > 90 && c.red() < 200 && c.green() < 60 && c.blue() < 60;
        }
    return t;
}

// The colours met along a ray from (cx, cy), from radius r0 to r1, at 45°
// up and to the left, where a round edge crosses the pixel grid slantwise.
std::set<QRgb> couleursSurLeRayon(const QImage& image, double cx, double cy, double r0, double r1)
{
    std::set<QRgb> couleurs;
    for (double r = r0; r <= r1; r += 0.25) {
        const int x = static_cast<int>(std::floor(cx - r / std::sqrt(2.0)));
        const int y = static_cast<int>(std::floor(cy - r / std::sqrt(2.0)));
        couleurs.insert(image.pixel(x, y));
    }
    return couleurs;
}

// An environment without any display, to which a case adds its own.
QProcessEnvironment sansAffichage()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(nom));
    return env;
}

// A display number that no X server here answers on.
QString affichageFerme()
{
    for (int n = 150; n < 250; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return {};
}

} // namespace

class TestBureau : public QObject {
    Q_OBJECT

private slots:
    // A tree laid out as installed (<tree>/games/pelumar beside
    // <tree>/share/pelumar), a data folder as XDG_DATA_DIRS names one, and
    // the working directory, in a temporary folder: the data folder's copy
    // first, then the installed one; the working directory's never.
    void cheminRegles_data()
    {
        QTest::addColumn<bool>("dansLesDonnees");
        QTest::addColumn<bool>("installees");
        QTest::addColumn<QString>("attendu"); // donnees, installe, or empty: none
        QTest::newRow("in a data folder") << true << false << "donnees";
        QTest::newRow("installed beside the program") << false << true << "installe";
        QTest::newRow("both: the data folder's first") << true << true << "donnees";
        QTest::newRow("in the working directory only: not the rules") << false << false << "";
    }
    void cheminRegles()
    {
        QFETCH(bool, dansLesDonnees);
        QFETCH(bool, installees);
        QFETCH(QString, attendu);
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString programme = racine.filePath(QStringLiteral("arbre/games"));
        const QString courant = racine.filePath(QStringLiteral("ailleurs"));
        QVERIFY(QDir().mkpath(programme));
        const QString donnees = racine.filePath(QStringLiteral("donnees/pelumar/regles.pdf"));
        const QString installe = racine.filePath(QStringLiteral("arbre/share/pelumar/regles.pdf"));
        creerFichier(courant + QStringLiteral("/regles.pdf"));
        creerFichier(courant + QStringLiteral("/pelumar/regles.pdf"));
        if (dansLesDonnees)
            creerFichier(donnees);
        if (installees)
            creerFichier(installe);
        const QByteArray dossiers = qgetenv("XDG_DATA_DIRS");
        const QString avant = QDir::currentPath();
        qputenv("XDG_DATA_DIRS", QFile::encodeName(racine.filePath(QStringLiteral("donnees"))));
        QDir::setCurrent(courant);
        const QString trouve = pelumar::cheminRegles(programme);
        // The same tree moved elsewhere still finds its own copy.
        QString deplace;
        if (installees && !dansLesDonnees
            && QDir().rename(racine.filePath(QStringLiteral("arbre")), racine.filePath(QStringLiteral("deplace"))))
            deplace = pelumar::cheminRegles(racine.filePath(QStringLiteral("deplace/games")));
        QDir::setCurrent(avant);
        qputenv("XDG_DATA_DIRS", dossiers);
        QCOMPARE(trouve, attendu == QLatin1String("donnees")    ? donnees
                         : attendu == QLatin1String("installe") ? installe
                                                                : QString());
        if (installees && !dansLesDonnees)
            QCOMPARE(deplace, racine.filePath(QStringLiteral("deplace/share/pelumar/regles.pdf")));
    }

    // Both windows carry the icon drawn for 16 and 32 pixels, and at those
    // sizes it still shows the board: yellow holes, a red tuz, the band.
    void iconeDesFenetres()
    {
        TForm2 plateau;
        TForm1 depart(&plateau);
        for (QWidget* fenetre : {static_cast<QWidget*>(&depart), static_cast<QWidget*>(&plateau)}) {
            const QIcon icone = fenetre->windowIcon();
            for (int taille : {16, 32}) {
                QVERIFY2(icone.availableSizes().contains(QSize(taille, taille)), qPrintable(QString::number(taille)));
                const QImage image = icone.pixmap(QSize(taille, taille), 1.0).toImage();
                QCOMPARE(image.size(), QSize(taille, taille));
                const Teintes t = teintes(image);
                QVERIFY2(t.opaques > taille * taille / 3, qPrintable(QString::number(t.opaques)));
                QVERIFY2(t.trous >= 5, qPrintable(QString::number(t.trous)));
                QVERIFY(t.tuz >= 1);
                QVERIFY(t.bande >= taille);
            }
        }
    }

    // Qt's own words (edit menus, standard buttons) in French.
    void motsDeQtEnFrancais()
    {
        QLineEdit ligne;
        const std::unique_ptr<QMenu> menu(ligne.createStandardContextMenu());
        QStringList textes;
        for (const QAction* action : menu->actions())
            textes << action->text().section(u'\t', 0, 0).remove(u'&');
        for (const char* attendu : {"Annuler", "Copier", "Coller", "Tout sélectionner"})
            QVERIFY2(textes.contains(QString::fromUtf8(attendu)), qPrintable(textes.join(u'|')));
        QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
        QCOMPARE(boutons.button(QDialogButtonBox::Close)->text().remove(u'&'), QStringLiteral("Fermer"));
    }

    // Round edges are smoothed: where the band meets the window and where a
    // hole's outline meets its fill, the edge passes through blended colours,
    // while the pixels well inside keep their exact colours.
    void bordsLisses()
    {
        const QColor fond(240, 240, 240);
        QImage image(geo::largeurConcue, 500, QImage::Format_RGB32);
        image.fill(fond);
        {
            QPainter p(&image);
            const QFont police(QStringLiteral("Segoe UI"));
            peindrePlateau(p, geo::largeurConcue, QFontMetrics(police), positionDepart(), {});
        }
        const geo::Point c = geo::centreTrou(1, 1, geo::largeurConcue);
        struct Bord {
            const char* nom;
            double cx, cy, r0, r1;
            QColor dedans, dehors;
        } bords[] = {
            {"left end of the band", 150, 220, 140, 160, couleurs::maroon, fond},
            {"hole 1 of row 1", double(c.x), double(c.y), 45, 58, couleurs::jaune, couleurs::maroon},
        };
        for (const Bord& b : bords) {
            const std::set<QRgb> vues = couleursSurLeRayon(image, b.cx, b.cy, b.r0, b.r1);
            QVERIFY2(vues.count(b.dedans.rgb()) && vues.count(b.dehors.rgb()), b.nom);
            QVERIFY2(vues.size() > 2, b.nom);
        }
    }

    // What the program says before any window: its version and usage
    // without a display, an option it does not know refused in French with
    // code 2, and a French word naming the display it cannot open, with
    // exit code 1 instead of Qt's abort.
    void ligneDeCommande_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("affichage");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<QString>("erreur");
        const QString ferme = affichageFerme();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QString() << 0
                                   << QStringLiteral("Pelumar " PELUMAR_VERSION "\n") << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QString() << 0
                                << QStringLiteral("--version") << QString();
        QTest::newRow("--help tells of saved games") << QStringList{QStringLiteral("--help")} << QString() << 0
                                                     << QStringLiteral("[FICHIER.pelumar]") << QString();
        QTest::newRow("Qt's own options, one with its value")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}
            << QString() << 0 << QStringLiteral("Pelumar " PELUMAR_VERSION "\n") << QString();
        QTest::newRow("an unknown option") << QStringList{QStringLiteral("--versoin")} << QString() << 2 << QString()
                                           << QStringLiteral("option inconnue «\u00a0--versoin\u00a0»");
        QTest::newRow("an unknown option with a value")
            << QStringList{QStringLiteral("partie.pelumar"), QStringLiteral("-x=1")} << QString() << 2 << QString()
            << QStringLiteral("option inconnue «\u00a0-x\u00a0»");
        QTest::newRow("a value left out") << QStringList{QStringLiteral("-style")} << QString() << 2 << QString()
                                          << QStringLiteral("l'option «\u00a0-style\u00a0» attend une valeur");
        QTest::newRow("a display that cannot be opened")
            << QStringList() << ferme << 1 << QString()
            << QStringLiteral("impossible d'ouvrir l'affichage «\u00a0%1\u00a0»").arg(ferme);
        QTest::newRow("no display at all")
            << QStringList() << QString() << 1 << QString() << QStringLiteral("la variable DISPLAY est vide");
    }
    void ligneDeCommande()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, affichage);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        QFETCH(QString, erreur);
        QProcessEnvironment env = sansAffichage();
        if (!affichage.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), affichage);
        QProcess programme;
        programme.setProcessEnvironment(env);
        programme.start(QStringLiteral(PELUMAR_PROGRAMME), arguments);
        QVERIFY(programme.waitForFinished(60000));
        const QString lu = QString::fromUtf8(programme.readAllStandardOutput());
        const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QVERIFY2(programme.exitCode() == code, qPrintable(erreurs));
        if (code == 0)
            QVERIFY2(arguments.contains(QLatin1String("--version")) ? lu == sortie : lu.contains(sortie),
                     qPrintable(lu));
        QVERIFY2(erreurs.contains(erreur), qPrintable(erreurs));
        // Neither Qt's English hint nor its own diagnostics.
        QVERIFY2(!erreurs.contains(QLatin1String("Reinstalling")) && !erreurs.contains(QLatin1String("qt.qpa")),
                 qPrintable(erreurs));
    }

    void fichierEnArgument_data();
    void fichierEnArgument();
};

// The saved game named on the command line, once Qt has taken its own
// options: the first argument that is no option.
void TestBureau::fichierEnArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fichier"); // empty: none
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("a saved game") << QStringList{QStringLiteral("partie.pelumar")} << "partie.pelumar";
    QTest::newRow("after an option") << QStringList{QStringLiteral("--reverse"), QStringLiteral("à moi.pelumar")}
                                     << "à moi.pelumar";
    QTest::newRow("the first of two") << QStringList{QStringLiteral("a.pelumar"), QStringLiteral("b.pelumar")}
                                      << "a.pelumar";
}

void TestBureau::fichierEnArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fichier);
    std::vector<QByteArray> octets{"pelumar"};
    for (const QString& a : arguments)
        octets.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& o : octets)
        argv.push_back(o.data());
    const std::optional<QString> lu = pelumar::fichierEnArgument(int(argv.size()), argv.data());
    QCOMPARE(lu.value_or(QString()), fichier);
}

// The program's own application object: its icon and its translation.
int main(int argc, char** argv)
{
    installerPolicesDeRemplacement();
    T_Application application(argc, argv);
    TestBureau tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_bureau.moc"
