// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Ouvertures" window: opened from the start window and from the
// analysis window's position, the kept games read off the GUI thread, each
// move with the book's value and the games' counts, a click or Entrée one
// ply down and ← back, the filters, "Jouer d'ici" and "Analyse"; a library
// that cannot be read leaves the book.
#include "jeu/bibliotheque/statistiques.h"
#include "rules/jouer.h"
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/depart/Unit1.h"
#include "ui/ouvertures/fenetre_ouvertures.h"
#include "ui/plateau/Unit2.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace pelumar;

namespace {

T_PartieEnregistree partie(std::vector<int32_t> trous, T_Camp j1, T_Camp j2)
{
    T_PartieEnregistree p;
    p.trous = std::move(trous);
    p.joueur1 = j1;
    p.joueur2 = j2;
    return p;
}

const T_Camp Personne{};
const T_Camp P3{true, 3, 100};
const T_Camp Maitre{true, 0, -1, true};

} // namespace

class TestOuvertures : public QObject {
    Q_OBJECT

    TForm2* plateau = nullptr;
    TForm1* depart = nullptr;
    T_FenetreOuvertures* fenetre = nullptr;

    // The row of hole `trou`.
    QTreeWidgetItem* ligne(int32_t trou)
    {
        for (int k = 0; k < fenetre->coups->topLevelItemCount(); ++k)
            if (fenetre->coups->topLevelItem(k)->text(T_FenetreOuvertures::ColTrou) == QString::number(trou))
                return fenetre->coups->topLevelItem(k);
        return nullptr;
    }
    QString texte(int32_t trou, int colonne) { return ligne(trou) ? ligne(trou)->text(colonne) : QString(); }
    void cliquerLigne(int32_t trou)
    {
        QTreeWidgetItem* l = ligne(trou);
        QVERIFY(l);
        const QRect r = fenetre->coups->visualItemRect(l);
        QTest::mouseClick(fenetre->coups->viewport(), Qt::LeftButton, {}, r.center());
    }
    void lu() { QTRY_VERIFY(!fenetre->lectureEnCours()); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QFile::remove(T_BibliothequeJoueur::fichierParDefaut());
        plateau = new TForm2;
        depart = new TForm1(plateau);
        // Three games that open with 5 (the person player 1 twice, then
        // player 2 against the master), one with 7.
        T_Bibliotheque& b = *depart->parties().bibliotheque();
        b.ajouter(partie({5, 3, 1}, Personne, P3));
        b.ajouter(partie({5, 4}, Personne, P3));
        b.ajouter(partie({5, 3}, Maitre, Personne));
        b.ajouter(partie({7, 2}, Personne, Maitre));
        fenetre = &depart->fenetreOuvertures();
    }
    void cleanup()
    {
        delete depart;
        delete plateau;
    }

    // "Ouvertures", under "Exercices" in the start window, opens the start
    // position: every legal move, the most played first, the book's values
    // (the start position is in the shipped book), the counts of the person
    // and of his opponents.
    void depuisLaFenetreDeDepart()
    {
        QTest::mouseClick(depart->BoutonOuvertures, Qt::LeftButton);
        QVERIFY(fenetre->isVisible());
        lu();
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{});
        QCOMPARE(fenetre->coups->topLevelItemCount(), 9);
        QCOMPARE(fenetre->coups->topLevelItem(0)->text(T_FenetreOuvertures::ColTrou), QStringLiteral("5"));
        QCOMPARE(texte(5, T_FenetreOuvertures::ColVous), QStringLiteral("2"));
        QCOMPARE(texte(5, T_FenetreOuvertures::ColAdversaires), QStringLiteral("1"));
        QCOMPARE(texte(7, T_FenetreOuvertures::ColVous), QStringLiteral("1"));
        QCOMPARE(texte(5, T_FenetreOuvertures::ColScore), QStringLiteral("—")); // unfinished games
        for (int k = 0; k < 9; ++k)
            QVERIFY(fenetre->coups->topLevelItem(k)
                        ->text(T_FenetreOuvertures::ColRepertoire)
                        .startsWith(QStringLiteral("≈\u00A0")));
        QVERIFY2(fenetre->etat->text().contains(QStringLiteral("4 parties gardées")),
                 qPrintable(fenetre->etat->text()));
        QVERIFY(!fenetre->boutonRetour->isEnabled());
        QCOMPARE(fenetre->trait->text(), QStringLiteral("Au joueur 1 de jouer"));
    }

    // A click on a move, then Entrée on the one chosen in the list, go down
    // a ply each; ← (the key or the button) goes back.
    void unPliPlusBasEtRetour()
    {
        fenetre->montrer();
        lu();
        cliquerLigne(5);
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{5});
        QCOMPARE(fenetre->trait->text(), QStringLiteral("Au joueur 2 de jouer"));
        QCOMPARE(fenetre->suite->text(), QStringLiteral("Après 5"));
        QCOMPARE(texte(3, T_FenetreOuvertures::ColVous), QStringLiteral("1"));
        QCOMPARE(texte(3, T_FenetreOuvertures::ColAdversaires), QStringLiteral("1"));
        QCOMPARE(texte(4, T_FenetreOuvertures::ColAdversaires), QStringLiteral("1"));
        QVERIFY(!ligne(6)); // hole 6 was taken: no move
        fenetre->coups->setFocus();
        fenetre->coups->setCurrentItem(ligne(3));
        QTest::keyClick(fenetre->coups, Qt::Key_Return);
        QCOMPARE(fenetre->chemin(), (std::vector<int32_t>{5, 3}));
        QCOMPARE(fenetre->plateau->jeu(), *jouerSilencieux(*jouerSilencieux(positionDepart(), 1, 5), 2, 3));
        QTest::keyClick(fenetre->coups, Qt::Key_Left);
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{5});
        QTest::mouseClick(fenetre->boutonRetour, Qt::LeftButton);
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{});
        // A press on a hole of the side to move's row plays it too.
        emit fenetre->plateau->trouPresse(2, 7);
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{7});
        emit fenetre->plateau->trouPresse(2, 1); // player 2 is to move: not his row
        QCOMPARE(fenetre->chemin(), std::vector<int32_t>{7});
    }

    void filtres_data()
    {
        QTest::addColumn<QString>("adversaire");
        QTest::addColumn<int>("camp");
        QTest::addColumn<QString>("vous5");
        QTest::addColumn<QString>("adversaires5");
        QTest::newRow("every game") << QString() << 0 << "2"
                                    << "1";
        QTest::newRow("depth 3") << QStringLiteral("Profondeur 3 à 100\u00A0%") << 0 << "2"
                                 << "0";
        QTest::newRow("the master") << QStringLiteral("Maître") << 0 << "0"
                                    << "1";
        QTest::newRow("as player 2") << QString() << 2 << "0"
                                     << "1";
    }
    void filtres()
    {
        QFETCH(QString, adversaire);
        QFETCH(int, camp);
        QFETCH(QString, vous5);
        QFETCH(QString, adversaires5);
        fenetre->montrer();
        lu();
        QCOMPARE(fenetre->filtreAdversaire->count(), 3);
        const int a = adversaire.isEmpty() ? 0 : fenetre->filtreAdversaire->findText(adversaire);
        QVERIFY(a >= 0);
        fenetre->filtreAdversaire->setCurrentIndex(a);
        emit fenetre->filtreAdversaire->activated(a);
        fenetre->filtreCamp->setCurrentIndex(camp);
        emit fenetre->filtreCamp->activated(camp);
        QCOMPARE(texte(5, T_FenetreOuvertures::ColVous), vous5);
        QCOMPARE(texte(5, T_FenetreOuvertures::ColAdversaires), adversaires5);
        // The filter holds when the games are read again.
        emit depart->parties().changee();
        lu();
        QCOMPARE(fenetre->filtreAdversaire->currentIndex(), a);
        QCOMPARE(texte(5, T_FenetreOuvertures::ColVous), vous5);
    }

    // From the analysis window's position; "Jouer d'ici" and "Analyse" take
    // the holes that led to the position.
    void depuisLAnalyseEtVersElle()
    {
        T_FenetreAnalyse& a = depart->analyse();
        a.etudierPartie(partie({5, 3, 1, 2}, Personne, P3), QString());
        a.choisir(2);
        QTest::mouseClick(a.boutonOuvertures, Qt::LeftButton);
        QVERIFY(fenetre->isVisible());
        QCOMPARE(fenetre->chemin(), (std::vector<int32_t>{5, 3}));

        std::vector<int32_t> joue, analyse;
        fenetre->jouerDIci = [&](const std::vector<int32_t>& c) { joue = c; };
        fenetre->analyser = [&](const std::vector<int32_t>& c) { analyse = c; };
        QTest::mouseClick(fenetre->boutonJouerDIci, Qt::LeftButton);
        QTest::mouseClick(fenetre->boutonAnalyse, Qt::LeftButton);
        QCOMPARE(joue, (std::vector<int32_t>{5, 3}));
        QCOMPARE(analyse, (std::vector<int32_t>{5, 3}));
    }

    // The start window's "Analyse" from here: the moves as a game, the
    // position after them chosen.
    void analyseDepuisLaFenetre()
    {
        fenetre->montrer({5, 3});
        QTest::mouseClick(fenetre->boutonAnalyse, Qt::LeftButton);
        QCOMPARE(depart->analyse().etude().partie().trous, (std::vector<int32_t>{5, 3}));
        QCOMPARE(depart->analyse().selection(), size_t{2});
        depart->analyse().hide();
    }

    // The reading on its worker: the book's values are there at once, the
    // counts once the games are read; a library that cannot be read is
    // said, the book left.
    void lectureEnFondPuisImpossible()
    {
        std::mutex m;
        std::condition_variable cv;
        bool libre = false;
        fenetre->utiliserLecture([&](const std::filesystem::path&, const std::atomic<bool>*, int32_t*) {
            std::unique_lock verrou(m);
            cv.wait(verrou, [&] { return libre; });
            return std::optional<T_ExplorateurOuvertures>();
        });
        fenetre->montrer();
        QVERIFY(fenetre->lectureEnCours());
        QCOMPARE(fenetre->coups->topLevelItemCount(), 9);
        QCOMPARE(fenetre->etat->text(), QStringLiteral("Lecture de vos parties gardées…"));
        {
            std::lock_guard verrou(m);
            libre = true;
        }
        cv.notify_all();
        lu();
        QVERIFY2(fenetre->etat->text().contains(QStringLiteral("ne peuvent pas être lues")),
                 qPrintable(fenetre->etat->text()));
        QCOMPARE(texte(5, T_FenetreOuvertures::ColVous), QStringLiteral("0"));
        QVERIFY(texte(5, T_FenetreOuvertures::ColRepertoire).startsWith(QStringLiteral("≈\u00A0")));
    }

    // Out of the book (the third ply after two of the worst first moves),
    // the moves say so.
    void horsRepertoire()
    {
        fenetre->montrer({1, 1, 1});
        lu();
        QCOMPARE(fenetre->chemin(), (std::vector<int32_t>{1, 1, 1}));
        QVERIFY(!livreOuvertures().trouver(fenetre->plateau->jeu(), 2));
        for (int k = 0; k < fenetre->coups->topLevelItemCount(); ++k)
            QCOMPARE(fenetre->coups->topLevelItem(k)->text(T_FenetreOuvertures::ColRepertoire),
                     QStringLiteral("hors répertoire"));
        QVERIFY2(fenetre->etat->text().contains(QStringLiteral("hors du répertoire")),
                 qPrintable(fenetre->etat->text()));
    }
};

QTEST_MAIN(TestOuvertures)
#include "test_ouvertures.moc"
