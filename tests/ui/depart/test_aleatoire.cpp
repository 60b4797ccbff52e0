// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded random events on the real windows, headless and with no
// pause: presses anywhere on the board with any button, "Aide ?", closes
// between moves, in the middle of a move and while the computer thinks, and
// new games from the start window, some of them started right after a close
// while the abandoned search may still run. After each event the board, the turn and
// the computer's last hole are held to the rules and to what that event had
// to do. PELUMAR_EVENEMENTS sets the number of events per seed.
//
// This file is only the Qt Test class: the seeds, the windows' wiring and the
// figures. The events are drawn in aleatoire_pilote, judged in
// aleatoire_oracle; what they share is in aleatoire_banc.
#include "computer/choix.h"
#include "computer/hasard.h"
#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "tests/injection.h"
#include "tests/ui/depart/aleatoire_banc.h"
#include "tests/ui/depart/aleatoire_oracle.h"
#include "tests/ui/depart/aleatoire_pilote.h"
#include "ui/commun/application.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"

#include <QElapsedTimer>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace pelumar;
using namespace pelumar::test::aleatoire;

class TestAleatoire : public QObject {
    Q_OBJECT

    Banc banc;
    Oracle oracle{banc};
    Pilote pilote{banc, oracle};
    std::optional<test::HasardInjecte> injection; // gone before banc, whatever happens

private slots:
    void initTestCase()
    {
        // The driver presses as soon as a game is shown.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        injection.emplace(banc.hasard);
        auto* application = static_cast<T_Application*>(QCoreApplication::instance());
        application->signalerErreur = [this](const QString& texte) {
            EXIGER(false, qPrintable(QStringLiteral("exception out of a handler: ") + texte));
        };
        banc.scene.surMessage = [this](const std::string& texte) { oracle.message(texte); };
        banc.scene.surPublication = [this] { oracle.publication(); };
        // The oracle records the search before the driver queues events for it.
        banc.scene.avantRecherche = [this](const T_TableauJeu& jeu, bool cpu1, int32_t prof) {
            oracle.rechercheCommencee(jeu, cpu1, prof);
            pilote.rechercheCommencee();
        };
        banc.scene.apresRecherche = [this](const std::optional<EvaluationCPU>& r) { oracle.rechercheFinie(r); };
    }
    void cleanupTestCase()
    {
        injection.reset();
        qInfo("all seeds: %s", qPrintable(banc.total.resume()));
    }

    void init()
    {
        banc.plateau = new TForm2;
        banc.depart = new TForm1(banc.plateau);
        banc.depart->afficherPlateau = [this] { pilote.partie(); };
        banc.scene.brancher(banc.plateau, banc.plateau->PaintBox1, banc.plateau->deroulement());
        banc.plateau->utiliserScene(&banc.scene);
        banc.plateau->ouvrirDocument = [this](const QUrl& url) { oracle.aide(url); };
        banc.plateau->installEventFilter(&oracle);
        connect(banc.plateau, &TForm2::fermee, &oracle, &Oracle::apresFermeture);
        TableauJeu = {};
        joueur = false;
        nbjoueurs = 0;
        joueurCPU = false;
        difficulte = 0;
        profondeur = 0;
        colonneCPU = 0;
        banc.dernierEtatConnu = etatCourant();
        banc.messages.clear();
        banc.recherches.clear();
        banc.journal.clear();
        banc.chiffres = {};
        banc.erreur.clear();
    }
    void cleanup()
    {
        banc.scene.interrompre(); // no search result for a window that is gone
        delete banc.depart;
        delete banc.plateau; // takes the queued steps of its games with it
    }

    void evenementsAleatoires_data()
    {
        QTest::addColumn<quint32>("graine");
        for (quint32 g : {1u, 2u, 3u, 2024u})
            QTest::addRow("seed %u", g) << g;
    }
    void evenementsAleatoires()
    {
        QFETCH(quint32, graine);
        banc.graine = graine;
        pilote.alea.seed(graine);
        banc.hasard.moteur.seed(graine * 7919u + 1u);
        banc.budget = evenementsParGraine();

        // A game that stalls is reported with what led to it.
        int64_t vus = -1;
        QTimer chien;
        connect(&chien, &QTimer::timeout, this, [&] {
            if (banc.chiffres.evenements == vus) {
                EXIGER(false, "no event for 20 s");
                banc.fermer();
            }
            vus = banc.chiffres.evenements;
        });
        chien.start(20000);

        QElapsedTimer horloge;
        horloge.start();
        banc.depart->show();
        // One game at a time, run from the event loop until its board closes.
        while (banc.chiffres.evenements < banc.budget && banc.erreur.isEmpty()) {
            pilote.jouer();
            while (!banc.pile.empty()) {
                if (banc.plateau->isVisible())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                else
                    pilote.terminerPartie();
            }
        }
        if (!banc.erreur.isEmpty())
            qWarning("%s", qPrintable(banc.erreur)); // in full: a failure message is cut short
        QVERIFY2(banc.erreur.isEmpty(), qPrintable(banc.erreur.section(QLatin1Char('\n'), 0, 0)));
        // A full run has reached every kind of move; a short one may not.
        QVERIFY(banc.budget < 1000
                || (banc.chiffres.coupsJoues > 0 && banc.chiffres.coupsRefuses > 0 && banc.chiffres.coupsOrdinateur > 0
                    && banc.chiffres.finsParResultat > 0));
        qInfo("seed %u, %lld ms: %s", graine, static_cast<long long>(horloge.elapsed()),
              qPrintable(banc.chiffres.resume()));
        banc.total += banc.chiffres;
    }
};

#if defined(__SANITIZE_ADDRESS__)
// A closed game's handler that writes through a pointer into a frame that
// has already unwound is what this test hunts: AddressSanitizer sees it only
// with fake stacks. ASAN_OPTIONS from the environment still come on top.
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
#endif

// The program's own application object: an exception out of a handler is
// reported, not fatal.
int main(int argc, char** argv)
{
    installerPolicesDeRemplacement();
    T_Application application(argc, argv);
    TestAleatoire tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_aleatoire.moc"
