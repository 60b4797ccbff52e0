// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Parties" window: the kept games sorted and filtered, opened in the
// analysis window with their summary written back, imported (bad files
// told, the rest kept), exported and removed; and a game played in the board
// window kept as it goes.
#include "jeu/bibliotheque/statistiques.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/entrainement.h"
#include "jeu/partie/partie.h"
#include "tests/partie_au_hasard.h"
#include "tests/ui/juge_court.h"
#include "ui/analyse/analyse_fond.h"
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/depart/Unit1.h"
#include "ui/parties/exercices_fond.h"
#include "ui/parties/fenetre_parties.h"
#include "ui/parties/modele_parties.h"
#include "ui/plateau/Unit2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

using namespace pelumar;

namespace {

T_PartieEnregistree partie(uint32_t graine, int plis, T_Camp j1, T_Camp j2)
{
    T_PartieEnregistree p;
    p.trous = test::trousAuHasard(graine, plis);
    p.joueur1 = j1;
    p.joueur2 = j2;
    return p;
}

const T_Camp Personne{};
const T_Camp P3{true, 3, 100};
const T_Camp P7{true, 7, 50};
const T_Camp Maitre{true, 0, -1, true};

} // namespace

class TestParties : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;
    TForm2* plateau = nullptr;
    TForm1* depart = nullptr;
    T_FenetreParties* fenetre = nullptr;
    QStringList messages;

    T_Bibliotheque& bibliotheque() { return *depart->parties().bibliotheque(); }
    // The analysis's stand-in search: every move a mistake of 6 seeds.
    static void chaqueCoupPerd6(T_FenetreAnalyse& a)
    {
        a.analyseFond().utiliser(
            [](const T_AnalyseFond::Tache&, int32_t, TableTransposition&, const std::atomic<bool>*) {
                T_AnalyseCoup c;
                c.perte = 6;
                return std::optional(c);
            },
            [](const T_TableauJeu&, int32_t, int32_t, TableTransposition&, const std::atomic<bool>*) {
                return std::optional(std::vector<int32_t>{});
            });
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QFile::remove(T_BibliothequeJoueur::fichierParDefaut());
        plateau = new TForm2;
        depart = new TForm1(plateau);
        fenetre = &depart->fenetreParties();
        messages.clear();
        fenetre->signaler = [this](const QString& m) { messages << m; };
        // Five games of every kind, in the order played.
        T_Bibliotheque& b = bibliotheque();
        b.ajouter(partie(1, 400, Personne, P3), "2026-12-01 10:00:00");    // finished, the person player 1
        b.ajouter(partie(2, 400, P7, Personne), "2026-12-02 10:00:00");    // finished, the person player 2
        b.ajouter(partie(3, 12, Personne, Maitre), "2026-12-03 10:00:00"); // unfinished
        b.ajouter(partie(4, 400, Personne, Personne), "2026-12-04 10:00:00");
        b.ajouter(partie(5, 400, Personne, P3), "2026-12-05 10:00:00");
        recharger();
    }
    // Reads the library again, and waits for the worker's reading.
    void recharger()
    {
        fenetre->recharger();
        QTRY_VERIFY(!fenetre->enLecture());
    }
    void cleanup()
    {
        delete depart;
        delete plateau;
    }

    void tri_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ordre");
        QTest::addColumn<QList<int>>("jours"); // the days of the games, in the order shown
        QTest::newRow("date, newest first")
            << int(T_ModeleParties::ColDate) << int(Qt::DescendingOrder) << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("date") << int(T_ModeleParties::ColDate) << int(Qt::AscendingOrder) << QList<int>{1, 2, 3, 4, 5};
        // Depth 3, depth 7, the master, two people; ties in the order played.
        QTest::newRow("opponent") << int(T_ModeleParties::ColAdversaire) << int(Qt::AscendingOrder)
                                  << QList<int>{1, 5, 2, 3, 4};
        QTest::newRow("side") << int(T_ModeleParties::ColCamp) << int(Qt::AscendingOrder) << QList<int>{4, 1, 3, 5, 2};
        QTest::newRow("moves, most first")
            << int(T_ModeleParties::ColCoups) << int(Qt::DescendingOrder) << QList<int>{};
    }
    void tri()
    {
        QFETCH(int, colonne);
        QFETCH(int, ordre);
        QFETCH(QList<int>, jours);
        fenetre->table->sortByColumn(colonne, Qt::SortOrder(ordre));
        T_ModeleParties& m = *fenetre->modele;
        QCOMPARE(m.rowCount(), 5);
        if (jours.isEmpty()) { // the moves column: numbers, not text
            for (int r = 1; r < m.rowCount(); ++r)
                QVERIFY(m.partie(r - 1).coups >= m.partie(r).coups);
            QVERIFY(m.partie(0).coups > 100);
            return;
        }
        QList<int> vus;
        for (int r = 0; r < m.rowCount(); ++r)
            vus << QString::fromStdString(m.partie(r).jouee).mid(8, 2).toInt();
        QCOMPARE(vus, jours);
    }

    void filtres_data()
    {
        QTest::addColumn<QString>("adversaire");
        QTest::addColumn<int>("issue");
        QTest::addColumn<int>("lignes");
        QTest::newRow("all") << QString() << -1 << 5;
        QTest::newRow("depth 3") << QStringLiteral("Profondeur 3 à 100\u00A0%") << -1 << 2;
        QTest::newRow("unfinished") << QString() << int(T_Issue::Inachevee) << 1;
        QTest::newRow("master, unfinished") << QStringLiteral("Maître") << int(T_Issue::Inachevee) << 1;
        QTest::newRow("master, won") << QStringLiteral("Maître") << int(T_Issue::Gagnee) << 0;
        // Two people's games are nobody's: neither won nor lost.
        QTest::newRow("two players") << QString() << int(T_Issue::DeuxJoueurs) << 1;
    }
    void filtres()
    {
        QFETCH(QString, adversaire);
        QFETCH(int, issue);
        QFETCH(int, lignes);
        const int a = fenetre->filtreAdversaire->findData(adversaire);
        QVERIFY(a >= 0);
        fenetre->filtreAdversaire->setCurrentIndex(a);
        fenetre->filtreResultat->setCurrentIndex(fenetre->filtreResultat->findData(issue));
        QCOMPARE(fenetre->modele->rowCount(), lignes);
        for (int r = 0; r < lignes; ++r) {
            if (!adversaire.isEmpty())
                QCOMPARE(QString::fromStdString(nomAdversaire(fenetre->modele->partie(r))), adversaire);
            if (issue >= 0)
                QCOMPARE(int(issuePersonne(fenetre->modele->partie(r))), issue);
        }
        // The filters hold when the library changes.
        emit depart->parties().changee();
        fenetre->show();
        emit depart->parties().changee();
        QTRY_VERIFY(!fenetre->enLecture());
        QCOMPARE(fenetre->modele->rowCount(), lignes);
        fenetre->hide();
    }

    // Entrée on a row opens its game in the analysis window; once every
    // move is analysed, its summary is in the library and in the list.
    void ouvertureEtResume()
    {
        fenetre->table->sortByColumn(T_ModeleParties::ColDate, Qt::AscendingOrder);
        fenetre->show();
        fenetre->table->setFocus();
        fenetre->table->setCurrentIndex(fenetre->modele->index(2, 0)); // the master's unfinished game
        T_FenetreAnalyse& a = depart->analyse();
        chaqueCoupPerd6(a);
        a.mode->setCurrentIndex(1); // "Profondeur exacte": the counted analysis
        QTest::keyClick(fenetre->table, Qt::Key_Return);
        QCOMPARE(a.etude().partie().trous, test::trousAuHasard(3, 12));
        QTRY_VERIFY_WITH_TIMEOUT(bibliotheque().parties()[2].analyse.has_value(), 20000);
        const T_ResumeAnalyse r = *bibliotheque().parties()[2].analyse;
        QCOMPARE(r.perteMoyenne[0], 6.0);
        QCOMPARE(r.erreurs[0], 6);
        QCOMPARE(r.phases, (std::array<int32_t, 3>{6, 0, 0}));
        QCOMPARE(QString::fromStdString(r.reglage), QStringLiteral("profondeur %1").arg(a.profondeur->value()));
        QTRY_COMPARE(fenetre->modele->data(fenetre->modele->index(2, T_ModeleParties::ColPerte)).toString(),
                     QStringLiteral("6,00"));
        fenetre->hide();
        a.hide();
    }

    // Once every move is analysed, the person's mistakes are searched for
    // his own exercises, off the GUI thread, once a game: they are kept with
    // the game they come from.
    void exercicesPersonnels()
    {
        fenetre->table->sortByColumn(T_ModeleParties::ColDate, Qt::AscendingOrder);
        fenetre->show();
        fenetre->table->setFocus();
        fenetre->table->setCurrentIndex(fenetre->modele->index(2, 0)); // the person player 1, 12 moves
        T_FenetreAnalyse& a = depart->analyse();
        chaqueCoupPerd6(a);
        std::vector<std::vector<T_ErreurJouee>> demandes;
        const T_Exercice trouve = lireExercice(
            "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 1 3 | margin 9 | theme capture | depth 3");
        fenetre->exercicesFond->utiliser(
            [&](const std::vector<T_ErreurJouee>& erreurs, TableTransposition&, const std::atomic<bool>*) {
                demandes.push_back(erreurs); // on the worker; read once the result is in
                return std::optional(std::vector<T_Exercice>{trouve});
            });
        a.mode->setCurrentIndex(1);
        QTest::keyClick(fenetre->table, Qt::Key_Return);
        const int64_t id = bibliotheque().parties()[2].id;
        QTRY_VERIFY_WITH_TIMEOUT(bibliotheque().exercicesCherches(id) == true, 20000);
        QCOMPARE(demandes.size(), size_t(1));
        QCOMPARE(demandes[0].size(), size_t(6)); // player 1's six moves, none of the master's
        for (const T_ErreurJouee& e : demandes[0])
            QCOMPARE(e.joueur, 1);
        const auto suivis = bibliotheque().suivisExercices();
        QCOMPARE(suivis.size(), size_t(1));
        QCOMPARE(suivis[0].cle, ecrireExercice(trouve));
        QVERIFY(suivis[0].personnel);
        QCOMPARE(suivis[0].partie, std::optional<int64_t>(id));

        // Analysed again: not searched again.
        fenetre->analyseTerminee(a.etude());
        QTest::qWait(50);
        QCOMPARE(demandes.size(), size_t(1));
        fenetre->hide();
        a.hide();
    }

    // Analysed by the judge, every firm mistake of the person comes back to
    // be looked at again, kept with its game, whether it has an only move or
    // not, none of the master's; analysed again, none twice; the game
    // removed, they go with it.
    void aRevoirApresLAnalyse()
    {
        fenetre->table->sortByColumn(T_ModeleParties::ColDate, Qt::AscendingOrder);
        fenetre->show();
        fenetre->table->setFocus();
        fenetre->table->setCurrentIndex(fenetre->modele->index(2, 0)); // the person player 1, 12 moves
        T_FenetreAnalyse& a = depart->analyse();
        a.analyseFond().utiliserJuge(test::jugeCourt(1)); // player 1's every move a firm mistake
        a.mode->setCurrentIndex(0);
        QTest::keyClick(fenetre->table, Qt::Key_Return);
        const int64_t id = bibliotheque().parties()[2].id;
        QTRY_COMPARE_WITH_TIMEOUT(bibliotheque().aRevoir().size(), size_t(6), 20000);
        for (const T_ARevoir& r : bibliotheque().aRevoir()) {
            QCOMPARE(r.partie, id);
            QCOMPARE(r.joueur(), 1);
            QCOMPARE(r.coup % 2, 0);
            QCOMPARE(r.position, a.etude().plateau(size_t(r.coup)));
            QCOMPARE(r.joue, a.etude().coups()[size_t(r.coup)].trou);
        }
        emit a.analyseComplete();
        QCOMPARE(bibliotheque().aRevoir().size(), size_t(6));
        fenetre->recharger();
        for (int r = 0; r < fenetre->modele->rowCount(); ++r)
            if (fenetre->modele->partie(r).id == id)
                fenetre->table->selectRow(r);
        fenetre->supprimerSelection();
        QVERIFY(bibliotheque().aRevoir().empty());
        fenetre->hide();
        a.hide();
    }

    // Bad files are told with their own messages; the others come in.
    void importEtExport()
    {
        const QString bon = dossier.filePath(QStringLiteral("bon.pelumar"));
        const QString mauvais = dossier.filePath(QStringLiteral("mauvais.pelumar"));
        std::ofstream(bon.toStdString()) << ecrirePartie(partie(9, 30, Personne, P7));
        std::ofstream(mauvais.toStdString()) << "[Format \"1\"]\n\n1. 5 5 5 5 5 5 5 5 5 5 5 5 5 5 *\n";
        QCOMPARE(fenetre->importer({bon, mauvais, dossier.filePath(QStringLiteral("absent.pelumar"))}), 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("mauvais.pelumar")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("absent.pelumar")), qPrintable(messages[0]));
        QCOMPARE(bibliotheque().parties().size(), size_t(6));
        // The same files again, as after an import cut short: nothing twice.
        messages.clear();
        QCOMPARE(fenetre->importer({bon, bon}), 0);
        QCOMPARE(messages, QStringList{QStringLiteral("Parties déjà gardées, laissées de côté\u00a0: 2. ")});
        QCOMPARE(bibliotheque().parties().size(), size_t(6));
        recharger();

        QDir(dossier.path()).mkdir(QStringLiteral("export"));
        fenetre->table->selectAll();
        QCOMPARE(fenetre->exporter(dossier.filePath(QStringLiteral("export"))), 6);
        const QStringList ecrits = QDir(dossier.filePath(QStringLiteral("export"))).entryList({"*.pelumar"});
        QCOMPARE(ecrits.size(), 6);
        for (const QString& f : ecrits)
            QVERIFY(lireFichierPartie(dossier.filePath(QStringLiteral("export/") + f).toStdString()));

        fenetre->table->clearSelection();
        fenetre->table->selectRow(0);
        const int64_t supprimee = fenetre->modele->partie(0).id;
        fenetre->supprimerSelection();
        recharger();
        QCOMPARE(fenetre->modele->rowCount(), 5);
        for (const T_PartieGardee& p : bibliotheque().parties())
            QVERIFY(p.id != supprimee);
    }

    // "Garder mes parties" is remembered, on by default.
    void garderEstRetenu()
    {
        QVERIFY(fenetre->caseGarder->isChecked());
        fenetre->caseGarder->setChecked(false);
        QVERIFY(!depart->parties().garder());
        fenetre->caseGarder->setChecked(true);
        QVERIFY(depart->parties().garder());
    }

    // "Jouer" suggests the level to try next once the kept games rate the
    // player: read off the GUI thread as its tooltip is about to show, from
    // a library not yet opened too, again once the games change; the start
    // window's image stays the same.
    void bulleJouer()
    {
        TForm2 autrePlateau;
        TForm1 autre(&autrePlateau); // its library not opened yet
        const auto bulle = [](TForm1& f) {
            QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), f.Button1->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(f.Button1, &e);
            if (!QTest::qWaitFor([&] { return f.bulleJouer().has_value(); }, 5000))
                return QStringLiteral("(never read)");
            return f.Button1->toolTip();
        };
        const auto image = [](TForm1& f) { return f.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        for (TForm1* f : {depart, &autre}) {
            image(*f); // the first grab lays the window out
            const QImage avant = image(*f);
            const QStringList lignes = bulle(*f).split(QLatin1Char('\n'));
            QCOMPARE(lignes.size(), 2);
            QVERIFY2(lignes[0].startsWith(QStringLiteral("Votre niveau\u00A0: ")), qPrintable(lignes[0]));
            QVERIFY2(QRegularExpression(QStringLiteral("^Essayez (la profondeur ([1-9]|10) à \\d+\u00A0%|le maître)$"))
                         .match(lignes[1])
                         .hasMatch(),
                     qPrintable(lignes[1]));
            QCOMPARE(image(*f), avant);
        }
        // Only games between two people and unfinished ones left: no rating.
        std::vector<int64_t> classees;
        for (const T_PartieGardee& p : bibliotheque().parties())
            if (p.campPersonne != 0 && p.resultat != T_Resultat::EnCours)
                classees.push_back(p.id);
        QVERIFY(bibliotheque().supprimer(classees));
        QVERIFY(!bulle(*depart).isEmpty()); // read once until the games change
        emit depart->parties().changee();
        QCOMPARE(bulle(*depart), QString());
    }

    void statistiquesEtNiveau()
    {
        QCOMPARE(fenetre->statistiques->rowCount(), 4);
        QVERIFY(fenetre->niveau->text().startsWith(QStringLiteral("Votre niveau\u00A0: ")));
        QVERIFY(fenetre->niveau->text().contains(QStringLiteral("comme la profondeur ")));
    }
};

QTEST_MAIN(TestParties)
#include "test_parties.moc"
