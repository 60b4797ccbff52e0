// Pelumar as a desktop program: where "Aide ?" finds the rules.
#include "ui/application.h"
#include "ui/regles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelumar;

namespace {

void creerFichier(const QString& chemin)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
}

} // namespace

class TestBureau : public QObject {
    Q_OBJECT

private slots:
    // A tree laid out as installed (<tree>/games/pelumar beside
    // <tree>/share/pelumar), in a temporary folder, and another folder to
    // start from: the working directory's copy first, then the installed one.
    void cheminRegles_data()
    {
        QTest::addColumn<bool>("dansLeDossierCourant");
        QTest::addColumn<bool>("installees");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("working directory only") << true << false << "courant";
        QTest::newRow("installed only") << false << true << "installe";
        QTest::newRow("both: working directory first") << true << true << "courant";
        QTest::newRow("neither: the working directory's path") << false << false << "courant";
    }
    void cheminRegles()
    {
        QFETCH(bool, dansLeDossierCourant);
        QFETCH(bool, installees);
        QFETCH(QString, attendu);
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString programme = racine.filePath(QStringLiteral("arbre/games"));
        const QString courant = racine.filePath(QStringLiteral("ailleurs"));
        QVERIFY(QDir().mkpath(programme));
        QVERIFY(QDir().mkpath(courant));
        const QString local = courant + QStringLiteral("/regles.pdf");
        const QString installe = racine.filePath(QStringLiteral("arbre/share/pelumar/regles.pdf"));
        if (dansLeDossierCourant)
            creerFichier(local);
        if (installees)
            creerFichier(installe);
        QCOMPARE(pelumar::cheminRegles(courant, programme), attendu == QLatin1String("courant") ? local : installe);

        // The same tree moved elsewhere still finds its own copy.
        if (installees && !dansLeDossierCourant) {
            QVERIFY(QDir().rename(racine.filePath(QStringLiteral("arbre")), racine.filePath(QStringLiteral("deplace"))));
            QCOMPARE(pelumar::cheminRegles(courant, racine.filePath(QStringLiteral("deplace/games"))),
                     racine.filePath(QStringLiteral("deplace/share/pelumar/regles.pdf")));
        }
    }
};

// The program's own application object: its icon and its translation.
int main(int argc, char** argv)
{
    installerPolicesDeRemplacement();
    T_Application application(argc, argv);
    TestBureau tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_bureau.moc"
