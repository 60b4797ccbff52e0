// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Exercices" window driven by its keys on an exercise of one move and
// one of three: the right line sown with its replies up to "Bravo"; a wrong
// move explained off the GUI thread while the solution is sown, then tried
// again, and the next exercise; the window closed while the explanation is
// still being found. The practice's own rules are tested without Qt.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/entrainement.h"
#include "jeu/exercices/exercice.h"
#include "rules/jouer.h"
#include "tests/jugement_fixe.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/exercices/fenetre_exercices.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace pelumar;

Q_DECLARE_METATYPE(pelumar::T_Exercice)

namespace {

// Player 2 to move; one move, then a line of three moves with two replies.
const T_Exercice UnCoup = lireExercice(
    "0 10 10 10 10 10 10 1 0 2 0 9 1 2 11 11 11 11 11 22 10 -1 -1 | 1 | margin 6 | theme capture | depth 2");
const T_Exercice TroisCoups = lireExercice(
    "0 1 0 12 12 12 12 3 2 13 11 1 2 11 11 11 1 12 3 22 10 -1 -1 | 1 9 9 6 6 | margin 9 | theme capture | depth 2");

constexpr int64_t Maintenant = 1'800'000'000;

// A hole of the player's row that is legal and not the expected one.
int32_t mauvaisTrou(const T_SeanceExercice& seance)
{
    const int32_t attendu = seance.exercice().ligne[static_cast<size_t>(2 * seance.etape())];
    for (int32_t trou = 1; trou <= NbTrous; ++trou) {
        T_SeanceExercice essai = seance;
        if (trou != attendu && essai.jouer(trou).genre == T_Reponse::Genre::Fausse)
            return trou;
    }
    return 0;
}

} // namespace

class TestExercices : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<T_BibliothequeJoueur> parties;
    T_FenetreExercices* fenetre = nullptr;
    std::atomic<int> explications{0};
    std::atomic<bool> liberee{false}; // the explanation may come

    T_SuiviExercice suivi(const T_Exercice& exercice)
    {
        for (const T_SuiviExercice& s : parties->bibliotheque()->suivisExercices())
            if (s.cle == ecrireExercice(exercice))
                return s;
        return {};
    }
    // As typed: to the widget with the focus.
    void touche(Qt::Key k)
    {
        QWidget* cible = QApplication::focusWidget();
        QTest::keyClick(cible && cible->window() == fenetre ? cible : fenetre, k);
    }
    // Space until the sowing, the reply or the solution, is shown.
    void finirLesSemis()
    {
        for (int i = 0; i < 4 && fenetre->etat() == T_FenetreExercices::Etat::Semis; ++i)
            touche(Qt::Key_Space);
        QVERIFY(fenetre->etat() != T_FenetreExercices::Etat::Semis);
    }
    void ouvrir(const T_Exercice& exercice)
    {
        fenetre->utiliserLivre({exercice});
        fenetre->montrer();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        dossier = std::make_unique<QTemporaryDir>();
        parties = std::make_unique<T_BibliothequeJoueur>(nullptr, dossier->filePath(QStringLiteral("parties.sqlite")));
        fenetre = new T_FenetreExercices(*parties);
        fenetre->maintenant = [] { return Maintenant; };
        explications = 0;
        fenetre->utiliserExplication(
            [this](const T_TableauJeu&, int32_t, int32_t trou, TableTransposition&, const std::atomic<bool>*) {
                ++explications;
                return std::optional<T_Explication>(
                    T_Explication{7.5, "Après " + std::to_string(trou) + ", l'adversaire prend 14 graines au trou 5"});
            });
    }
    void cleanup()
    {
        delete fenetre;
        parties.reset();
        dossier.reset();
    }

    // The shipped set is built in; a missing or bad set is told in French
    // and gives none.
    void livre_data()
    {
        QTest::addColumn<QString>("contenu"); // "-": the built-in set; empty: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("built in") << "-" << QString();
        QTest::newRow("missing") << ""
                                 << "introuvables";
        QTest::newRow("bad second line") << "# commentaire\n0 1 2 3 | 1 | margin 5\n"
                                         << "illisibles (ligne 2)";
    }
    void livre()
    {
        QFETCH(QString, contenu);
        QFETCH(QString, message);
        QString chemin = T_FenetreExercices::LivreFourni;
        if (contenu != QStringLiteral("-")) {
            chemin = dossier->filePath(QStringLiteral("exercices.txt"));
            if (!contenu.isEmpty()) {
                QFile f(chemin);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(contenu.toUtf8());
            }
        }
        QString erreur;
        const std::vector<T_Exercice> livre = T_FenetreExercices::lireLivre(erreur, chemin);
        if (message.isEmpty()) {
            QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
            QVERIFY(livre.size() >= 300);
        } else {
            QVERIFY(livre.empty());
            QVERIFY2(erreur.contains(message), qPrintable(erreur));
        }
    }

    // Right all the way: each move sown, the reply after it and the next
    // move asked, then "Bravo" with the line and its gain; the first try
    // noted in the library and the player's rating shown going up.
    void bonneLigne_data()
    {
        QTest::addColumn<T_Exercice>("exercice");
        QTest::newRow("one move") << UnCoup;
        QTest::newRow("three moves") << TroisCoups;
    }
    void bonneLigne()
    {
        QFETCH(T_Exercice, exercice);
        ouvrir(exercice);
        QCOMPARE(fenetre->consigne->text(),
                 QStringLiteral("Au joueur 2 de jouer\u00a0: trouvez le meilleur coup")
                     + (exercice.coups() > 1 ? QStringLiteral(" (coup 1 sur 3)") : QString()));
        QVERIFY(fenetre->source->text().contains(QStringLiteral("recueil")));
        QCOMPARE(fenetre->plateau->jeu(), exercice.position);
        const QString coteAvant = fenetre->cote->text();
        for (size_t k = 0; k < exercice.ligne.size(); k += 2) {
            touche(Qt::Key(Qt::Key_0 + exercice.ligne[k]));
            QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Semis);
            finirLesSemis();
            if (k + 1 < exercice.ligne.size()) {
                QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
                QCOMPARE(fenetre->detail->text(),
                         QStringLiteral("Juste\u00a0! L'adversaire a répondu %1.").arg(exercice.ligne[k + 1]));
                QCOMPARE(fenetre->plateau->jeu(), fenetre->seance()->plateau());
            }
        }
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
        QCOMPARE(fenetre->consigne->text(), QStringLiteral("Bravo\u00a0!"));
        QVERIFY2(fenetre->detail->text().startsWith(QStringLiteral("Ligne\u00a0: %1").arg(exercice.ligne[0])),
                 qPrintable(fenetre->detail->text()));
        QVERIFY2(fenetre->detail->text().contains(QStringLiteral("gain\u00a0: +%1 graines. Tout autre coup rapporte "
                                                                 "au moins %2 graines de moins.")
                                                      .arg(fenetre->seance()->gainLigne())
                                                      .arg(exercice.marge)),
                 qPrintable(fenetre->detail->text()));
        QCOMPARE(explications.load(), 0);
        const T_SuiviExercice s = suivi(exercice);
        QCOMPARE(s.essais, 1);
        QCOMPARE(s.reussites, 1);
        QVERIFY(fenetre->cote->text() != coteAvant);
        QVERIFY(fenetre->boutonSuivant->isEnabled());
        QVERIFY(!fenetre->boutonReessayer->isEnabled());
    }

    // Wrong, at the first move or in the middle of the line: the
    // explanation is asked off the GUI thread and shown once the solution
    // is sown and ringed, whether it comes before or after; "Réessayer" goes back to the position
    // without counting, and "Suivant" finds none left until the failed
    // exercise is due again the next day.
    void mauvaisCoup_data()
    {
        QTest::addColumn<T_Exercice>("exercice");
        QTest::addColumn<int>("justesAvant");
        QTest::addColumn<bool>("expliqueAvant"); // the explanation comes while the move is sown
        QTest::newRow("one move, explained during the sowing") << UnCoup << 0 << true;
        QTest::newRow("three moves, wrong second, explained after") << TroisCoups << 1 << false;
    }
    void mauvaisCoup()
    {
        QFETCH(T_Exercice, exercice);
        QFETCH(int, justesAvant);
        QFETCH(bool, expliqueAvant);
        ouvrir(exercice);
        for (int k = 0; k < justesAvant; ++k) {
            touche(Qt::Key(Qt::Key_0 + exercice.ligne[static_cast<size_t>(2 * k)]));
            finirLesSemis();
        }
        const T_TableauJeu avant = fenetre->seance()->plateau();
        const int32_t trou = mauvaisTrou(*fenetre->seance());
        QVERIFY(trou != 0);
        const int32_t solution = exercice.ligne[static_cast<size_t>(2 * justesAvant)];
        touche(Qt::Key(Qt::Key_0 + trou));
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Semis);
        QVERIFY(!fenetre->boutonSuivant->isEnabled());
        QCOMPARE(fenetre->consigne->text(), QStringLiteral("Vous jouez le trou %1.").arg(trou));
        QVERIFY(fenetre->explicationEnCours());
        if (expliqueAvant) {
            liberee = true;
            QTRY_VERIFY(!fenetre->explicationEnCours());
            QVERIFY(fenetre->explication->text().isEmpty()); // not before the solution
        }
        finirLesSemis();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Manque);
        if (!expliqueAvant) {
            QVERIFY(fenetre->explication->text().contains(QStringLiteral("recherche en cours")));
            liberee = true;
        }
        QTRY_COMPARE(fenetre->explication->text(),
                     QStringLiteral("Le trou %1 perd 7,5 graines. Après %1, l'adversaire prend 14 graines au trou 5.")
                         .arg(trou));
        QCOMPARE(fenetre->plateau->meilleur(), solution);
        QCOMPARE(fenetre->plateau->jeu(), *jouerSilencieux(avant, exercice.joueur(), solution));
        QVERIFY(fenetre->detail->text().contains(QStringLiteral("le trou %1").arg(solution)));
        QCOMPARE(explications.load(), 1);
        T_SuiviExercice s = suivi(exercice);
        QCOMPARE(s.essais, 1);
        QCOMPARE(s.reussites, 0);
        QCOMPARE(s.boite, 0);

        touche(Qt::Key_R);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
        QCOMPARE(fenetre->plateau->jeu(), exercice.position);
        QVERIFY(fenetre->explication->text().isEmpty());
        for (size_t k = 0; k < exercice.ligne.size(); k += 2) {
            touche(Qt::Key(Qt::Key_0 + exercice.ligne[k]));
            finirLesSemis();
        }
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
        s = suivi(exercice);
        QCOMPARE(s.essais, 1); // the retry does not count
        QCOMPARE(s.boite, 0);

        touche(Qt::Key_S);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Aucun);
        QCOMPARE(fenetre->consigne->text(), QStringLiteral("Aucun exercice à faire pour l'instant."));
        fenetre->maintenant = [] { return Maintenant + SecondesParJour; };
        touche(Qt::Key_S);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
        QCOMPARE(fenetre->seance()->exercice(), exercice);
    }

    // A library that cannot be opened: the window says so and keeps the
    // tries in memory, where a solved exercise is not offered again.
    void bibliothequeIllisible()
    {
        QFile bloque(dossier->filePath(QStringLiteral("fichier")));
        QVERIFY(bloque.open(QIODevice::WriteOnly));
        bloque.close();
        delete fenetre;
        parties = std::make_unique<T_BibliothequeJoueur>(nullptr,
                                                         dossier->filePath(QStringLiteral("fichier/parties.sqlite")));
        fenetre = new T_FenetreExercices(*parties);
        fenetre->maintenant = [] { return Maintenant; };
        ouvrir(UnCoup);
        QVERIFY(fenetre->avis->isVisible());
        QVERIFY2(fenetre->avis->text().contains(QStringLiteral("ne peut pas être écrite")),
                 qPrintable(fenetre->avis->text()));
        const QString coteAvant = fenetre->cote->text();
        touche(Qt::Key(Qt::Key_0 + UnCoup.ligne[0]));
        finirLesSemis();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
        QVERIFY(fenetre->cote->text() != coteAvant);
        touche(Qt::Key_S);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Aucun);
    }

    // Space pressed on after the sowings does not press the button that
    // comes on; Tab reaches it, and Space then presses it.
    void espaceApresLesSemis()
    {
        ouvrir(UnCoup);
        touche(Qt::Key(Qt::Key_0 + mauvaisTrou(*fenetre->seance())));
        for (int i = 0; i < 4; ++i)
            touche(Qt::Key_Space);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Manque);
        touche(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fenetre->boutonReessayer);
        touche(Qt::Key_Space);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
        touche(Qt::Key(Qt::Key_0 + UnCoup.ligne[0]));
        for (int i = 0; i < 4; ++i)
            touche(Qt::Key_Space);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
    }

    // The positions of his own games due today come first, each told as one
    // of how many: a move within two seeds of the best is right and told so;
    // a wrong one is told why at once, the best sown; only the first answer
    // is noted on the boxes; then the exercises.
    void aRevoirDAbord()
    {
        T_Bibliotheque& b = *parties->bibliotheque();
        T_PartieEnregistree partie;
        partie.trous = {1, 9};
        const int64_t id = *b.ajouter(partie);
        T_ARevoir a;
        a.partie = id;
        a.position = positionDepart();
        a.joue = 1;
        a.jugement = test::jugementFixe(1, {{1, -60, {1, 9}}, {8, 22, {8, 1}}, {9, 40, {9, 1}}});
        a.echeance = Maintenant - 10;
        T_ARevoir deuxieme = a;
        deuxieme.coup = 2;
        deuxieme.echeance = Maintenant;
        const T_ARevoir items[] = {a, deuxieme};
        QVERIFY(b.ajouterARevoir(items));

        ouvrir(UnCoup);
        QVERIFY(fenetre->aRevoir());
        QCOMPARE(fenetre->source->text(), QStringLiteral("À revoir aujourd'hui\u00a0: 2 positions de vos parties"));
        QCOMPARE(fenetre->detail->text(), QStringLiteral("Dans votre partie, vous aviez joué le trou 1."));
        QCOMPARE(fenetre->plateau->jeu(), positionDepart());
        touche(Qt::Key_8);
        finirLesSemis();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
        QCOMPARE(fenetre->consigne->text(), QStringLiteral("Juste\u00a0!"));
        QCOMPARE(fenetre->detail->text(), QStringLiteral("Le trou 8 vaut le meilleur, le trou 9, à 1,8 graine près."));
        QCOMPARE(b.aRevoir().back().boite, 1);

        touche(Qt::Key_S);
        QCOMPARE(fenetre->source->text(), QStringLiteral("À revoir aujourd'hui\u00a0: 1 position de vos parties"));
        touche(Qt::Key_1);
        finirLesSemis();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Manque);
        QVERIFY2(fenetre->explication->text().startsWith(QStringLiteral("Le trou 1 perd 10 graines. 1 ne prend rien")),
                 qPrintable(fenetre->explication->text()));
        QCOMPARE(fenetre->plateau->jeu(), *jouerSilencieux(positionDepart(), 1, 9));
        QCOMPARE(explications.load(), 0); // told from the analysis' own judgement
        touche(Qt::Key_R);
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Attente);
        touche(Qt::Key_9);
        finirLesSemis();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Reussi);
        for (const T_ARevoir& r : b.aRevoir())
            if (r.coup == 2) {
                QCOMPARE(r.boite, 0); // the first answer, wrong
                QCOMPARE(r.essais, 1);
            }

        touche(Qt::Key_S);
        QVERIFY(!fenetre->aRevoir());
        QVERIFY(fenetre->source->text().contains(QStringLiteral("recueil")));
    }

    // Closed while the explanation is being found: the search is told to
    // stop, nothing is shown late, and the window can go at once.
    void fermeePendantLExplication()
    {
        std::atomic<bool> commencee{false};
        std::atomic<bool> arretee{false};
        fenetre->utiliserExplication([&](const T_TableauJeu&, int32_t, int32_t, TableTransposition&,
                                         const std::atomic<bool>* arret) -> std::optional<T_Explication> {
            commencee = true;
            for (int i = 0; i < 1000 && !arret->load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            arretee = arret->load();
            return T_Explication{3, "trop tard"};
        });
        ouvrir(UnCoup);
        touche(Qt::Key(Qt::Key_0 + mauvaisTrou(*fenetre->seance())));
        QTRY_VERIFY(commencee.load());
        QVERIFY(fenetre->explicationEnCours());
        touche(Qt::Key_Escape);
        QVERIFY(!fenetre->isVisible());
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Manque);
        QTRY_VERIFY(arretee.load());
        QTest::qWait(50); // the dropped job's end goes through the event loop
        QVERIFY(!fenetre->explication->text().contains(QStringLiteral("trop tard")));
        // Shown again, the window is on the next exercise, here none.
        fenetre->montrer();
        QCOMPARE(fenetre->etat(), T_FenetreExercices::Etat::Aucun);

        // Deleted while the job runs: it is stopped and waited for.
        arretee = false;
        commencee = false;
        delete fenetre;
        fenetre = new T_FenetreExercices(*parties);
        fenetre->utiliserExplication([&](const T_TableauJeu&, int32_t, int32_t, TableTransposition&,
                                         const std::atomic<bool>* arret) -> std::optional<T_Explication> {
            commencee = true;
            while (!arret->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            arretee = true;
            return std::nullopt;
        });
        fenetre->maintenant = [] { return Maintenant; };
        ouvrir(TroisCoups);
        touche(Qt::Key(Qt::Key_0 + mauvaisTrou(*fenetre->seance())));
        QTRY_VERIFY(commencee.load());
        delete fenetre;
        fenetre = nullptr;
        QVERIFY(arretee.load());
    }
};

QTEST_MAIN(TestExercices)
#include "test_exercices.moc"
