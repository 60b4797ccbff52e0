// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// After the game: the last game kept, "Jouer d'ici" from any position, the
// analysis window (its curve against its list, its analysis stopped and
// taken up again, never showing a value of another game or depth), saved
// games opened, refused and written again, and a game named at start-up.
#include "jeu/analyse/etude.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"
#include "jeu/partie/historique.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/ui/juge_court.h"
#include "tests/ui/outils.h"
#include "ui/analyse/courbe_partie.h"
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/derniere_partie.h"
#include "ui/commun/peintre.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"
#include "ui/plateau/fenetre_releve.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <mutex>
#include <thread>

using namespace pelumar;
using namespace pelumar::test;

namespace {

// A whole game, which player 1 wins; its last move sweeps the board.
const std::vector<int32_t> PartieEntiere = {3, 9, 9, 5, 9, 7, 7, 4, 2, 4, 3, 7, 5, 8, 4, 1, 9, 5, 7, 1, 3, 1,
                                            1, 3, 9, 1, 6, 1, 6, 3, 3, 3, 3, 4, 4, 2, 4, 1, 8, 1, 5, 1, 4, 2,
                                            1, 5, 7, 4, 7, 2, 9, 6, 8, 1, 1, 1, 3, 2, 4, 4, 5, 1, 5, 2, 6};

std::vector<int32_t> debut(size_t n) { return {PartieEntiere.begin(), PartieEntiere.begin() + std::ptrdiff_t(n)}; }

T_PartieEnregistree partie(size_t n, bool ordinateurJ2 = false)
{
    T_PartieEnregistree p;
    p.trous = debut(n);
    p.date = "2026.12.15";
    if (ordinateurJ2)
        p.joueur2 = {true, 6, 80};
    return p;
}

// The first hole the side to move may play.
int32_t trouPermis(const T_TableauJeu& jeu, int32_t joueurQuiJoue)
{
    for (int32_t t = 1; t <= NbTrous; ++t)
        if (refusDe(t, 3 - joueurQuiJoue, joueurQuiJoue, jeu) == Refus::Aucun)
            return t;
    return 0;
}

// An analysis that costs nothing and tells what it was asked: its value
// carries the depth, so that a value of another depth shows; every board,
// hole and depth asked is counted.
class AnalyseComptee {
public:
    int pauseMs = 0;

    static T_AnalyseCoup valeur(const T_TableauJeu& avant, int32_t trou, int32_t profondeur)
    {
        T_AnalyseCoup a;
        a.trou = trou;
        a.meilleurTrou = trou % NbTrous + 1;
        a.perte = (trou * 7 + profondeur) % 9;
        a.valeurJ1 = profondeur * 1000 + avant.GrainsJ1 - avant.GrainsJ2 + trou;
        return a;
    }

    std::optional<T_AnalyseCoup> operator()(const T_AnalyseFond::Tache& t, int32_t profondeur,
                                            const std::atomic<bool>* arret)
    {
        for (int ms = 0; ms < pauseMs; ++ms) {
            if (arret && *arret)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        {
            const std::lock_guard<std::mutex> garde(verrou_);
            ++demandes_[cle(t.avant, t.trou, profondeur)];
        }
        return valeur(t.avant, t.trou, profondeur);
    }

    // Analyses finished, on the worker: what the window received or dropped
    // does not hide one that went on after a stop.
    int faites() const
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        int n = 0;
        for (const auto& [c, fois] : demandes_)
            n += fois;
        return n;
    }

    // Analyses asked again for a board, hole and depth already analysed.
    int redemandes() const
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        int n = 0;
        for (const auto& [c, fois] : demandes_)
            n += fois - 1;
        return n;
    }

private:
    static std::string cle(const T_TableauJeu& jeu, int32_t trou, int32_t profondeur)
    {
        std::string c;
        for (int32_t n : jeu.tableau.anneau)
            c += std::to_string(n) + ',';
        return c + std::to_string(jeu.GrainsJ1) + ',' + std::to_string(trou) + '@' + std::to_string(profondeur);
    }
    mutable std::mutex verrou_;
    std::map<std::string, int> demandes_;
};

int entier(QString texte) { return texte.replace(QChar(0x2212), QLatin1Char('-')).toInt(); }

} // namespace

class TestAnalyse : public QObject, public BancFenetre {
    Q_OBJECT

    TForm1* depart = nullptr;
    std::shared_ptr<AnalyseComptee> comptee;

    T_FenetreAnalyse& analyse() { return depart->analyse(); }

    // The analysis window on `p`, its analysis and lines the counted ones.
    T_FenetreAnalyse& etudier(const T_PartieEnregistree& p)
    {
        T_FenetreAnalyse& a = analyse();
        a.analyseFond().utiliser(
            [c = comptee](const T_AnalyseFond::Tache& t, int32_t prof, TableTransposition&,
                          const std::atomic<bool>* arret) { return (*c)(t, prof, arret); },
            [](const T_TableauJeu&, int32_t, int32_t, TableTransposition&, const std::atomic<bool>*) {
                return std::optional(std::vector<int32_t>{1, 2, 3});
            });
        a.mode->setCurrentIndex(1); // "Profondeur exacte": the counted analysis
        a.etudierPartie(p, {});
        a.montrer();
        return a;
    }

    // Every value in the list is the counted analysis of its own move at
    // the depth shown, or none yet.
    void verifierSansValeurPerimee()
    {
        T_FenetreAnalyse& a = analyse();
        const T_EtudePartie& e = a.etude();
        for (size_t k = 0; k < e.nbCoups(); ++k) {
            const QString vu = a.liste->topLevelItem(int(k) + 1)->text(T_FenetreAnalyse::ColValeur);
            if (vu.isEmpty())
                continue;
            const T_CoupNote& c = e.coups()[k];
            QCOMPARE(entier(vu), AnalyseComptee::valeur(c.avant, c.trou, e.profondeur()).valeurJ1);
        }
    }

private slots:
    void initTestCase()
    {
        creerFenetre();
        fenetre->Timer1->stop();
    }
    void cleanupTestCase() { detruireFenetre(); }
    void init()
    {
        nouvelleScene();
        dernierePartie.reset();
        depart = new TForm1(fenetre);
        depart->afficherPlateau = [this] {
            fenetre->show();
            QCoreApplication::processEvents(); // the queued activation
            scene->derouler();
        };
        comptee = std::make_shared<AnalyseComptee>();
    }
    void cleanup()
    {
        delete depart;
        finDeScene();
    }

    // "Jouer d'ici" plays on from the position chosen with the start
    // window's settings: the side to move is the position's, the computer
    // moves at once when it is its turn, the moves before stay in the
    // record and are never taken back, and the game played from there is
    // the last game, from the start of the original one.
    void jouerDIci_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("commencer"); // the person is player 1
        QTest::addColumn<int>("position");   // moves played before
        QTest::newRow("two players, player 1 to move") << 2 << true << 4;
        QTest::newRow("two players, player 2 to move") << 2 << true << 5;
        QTest::newRow("one player, the person to move as player 1") << 1 << true << 6;
        QTest::newRow("one player, the person to move as player 2") << 1 << false << 5;
        QTest::newRow("one player, the computer to move as player 2") << 1 << true << 5;
        QTest::newRow("one player, the computer to move as player 1") << 1 << false << 6;
        QTest::newRow("the start position, the computer opens") << 1 << false << 0;
    }
    void jouerDIci()
    {
        QFETCH(int, nbJ);
        QFETCH(bool, commencer);
        QFETCH(int, position);
        (nbJ == 1 ? depart->unJoueur : depart->deuxJoueurs)->setChecked(true);
        depart->CheckBox1->setChecked(commencer);
        depart->SpinEdit1->setValue(2);
        T_FenetreAnalyse& a = etudier(partie(PartieEntiere.size()));
        a.choisir(size_t(position));
        QVERIFY(a.boutonJouerDIci->isEnabled());
        QTest::mouseClick(a.boutonJouerDIci, Qt::LeftButton);
        QVERIFY(fenetre->isVisible());
        QVERIFY(!a.analyseFond().enCours()); // the game has every core

        const std::vector<int32_t> avant = debut(size_t(position));
        const T_PartieRejouee rejouee = rejouerPartie(avant);
        const int32_t aJouer = joueurDuCoup(size_t(position));
        const bool ordinateurDAbord = nbJ == 1 && (aJouer == 1) != commencer;
        const auto& coups = fenetre->deroulement().historique().coups();
        const size_t depuis = size_t(position) + (ordinateurDAbord ? 1 : 0);
        QCOMPARE(coups.size(), depuis);
        QCOMPARE(scene->recherches, ordinateurDAbord ? 1 : 0);
        for (size_t k = 0; k < size_t(position); ++k)
            QCOMPARE(coups[k].trou, avant[k]);
        if (ordinateurDAbord)
            QVERIFY(coups.back().parOrdinateur && coups.back().avant == rejouee.fin());
        const T_TableauJeu ici = coups.empty() ? positionDepart() : coups.back().apres;
        QCOMPARE(TableauJeu, ici);
        QCOMPARE(joueur, joueurDuCoup(depuis) == 1);
        QVERIFY(!fenetre->BoutonAnnuler->isEnabled());

        // Two moves of the person, then every take-back there is.
        for (int i = 0; i < 2; ++i) {
            fenetre->jouerTrou(trouPermis(TableauJeu, joueur ? 1 : 2));
            scene->derouler();
        }
        QVERIFY(fenetre->BoutonAnnuler->isEnabled());
        const std::vector<T_CoupNote> joues = coups;
        while (fenetre->BoutonAnnuler->isEnabled())
            fenetre->annuler();
        QCOMPARE(coups.size(), depuis);
        QCOMPARE(TableauJeu, ici);
        QCOMPARE(joueur, joueurDuCoup(depuis) == 1);
        while (fenetre->BoutonRetablir->isEnabled())
            fenetre->retablir();
        QVERIFY(coups == joues);

        fenetre->close();
        QVERIFY(dernierePartie);
        std::vector<int32_t> trous;
        for (const T_CoupNote& c : joues)
            trous.push_back(c.trou);
        QCOMPARE(dernierePartie->trous, trous);
        QCOMPARE(dernierePartie->reprise, position);
        QCOMPARE(dernierePartie->joueur1.ordinateur, nbJ == 1 && !commencer);
        QCOMPARE(dernierePartie->joueur2.ordinateur, nbJ == 1 && commencer);
        // The analysis window follows it, at the position played from, and
        // analyses it.
        QCOMPARE(a.etude().partie(), *dernierePartie);
        QCOMPARE(a.selection(), size_t(position));
        QTRY_VERIFY(a.etude().aAnalyser().empty());
    }

    // Played on from a finished analysis, the game that comes back is
    // shown whole: every row is the new game's, on screen (the window
    // system's pixels, not a fresh rendering) as in a window that never
    // showed the old one. Under X11 a stale list showed there.
    void listeRefaiteApresJouerDIci()
    {
        depart->deuxJoueurs->setChecked(true);
        T_FenetreAnalyse& a = etudier(partie(PartieEntiere.size()));
        QTRY_VERIFY(a.etude().aAnalyser().empty());
        a.resize(900, 700);
        a.choisir(52);
        a.liste->scrollToBottom();
        QCoreApplication::processEvents();
        QTest::mouseClick(a.boutonJouerDIci, Qt::LeftButton);
        for (int i = 0; i < 12 && fenetre->isVisible(); ++i) {
            fenetre->jouerTrou(trouPermis(TableauJeu, joueur ? 1 : 2));
            scene->derouler();
        }
        if (fenetre->isVisible())
            fenetre->close();
        QVERIFY(dernierePartie && dernierePartie->trous != PartieEntiere);
        QTRY_VERIFY(a.etude().aAnalyser().empty());
        QCOMPARE(a.liste->topLevelItemCount(), int(dernierePartie->trous.size()) + 1);
        for (size_t k = 0; k < dernierePartie->trous.size(); ++k)
            QCOMPARE(a.liste->topLevelItem(int(k) + 1)->text(T_FenetreAnalyse::ColTrou).toInt(),
                     dernierePartie->trous[k]);
        a.liste->scrollToBottom();
        QTest::qWait(300);
        auto ecran = [](QWidget* w) {
            const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
            return w->screen()->grabWindow(w->window()->winId(), p.x(), p.y(), w->width(), w->height()).toImage();
        };
        const QImage vu = ecran(a.liste->viewport());

        T_FenetreAnalyse neuve;
        neuve.analyseFond().utiliser(
            [c = comptee](const T_AnalyseFond::Tache& t, int32_t prof, TableTransposition&,
                          const std::atomic<bool>* arret) { return (*c)(t, prof, arret); },
            [](const T_TableauJeu&, int32_t, int32_t, TableTransposition&, const std::atomic<bool>*) {
                return std::optional(std::vector<int32_t>{1, 2, 3});
            });
        neuve.mode->setCurrentIndex(1);
        neuve.etudierPartie(*dernierePartie, {});
        neuve.montrer();
        neuve.resize(a.size());
        neuve.choisir(a.selection());
        QTRY_VERIFY(neuve.etude().aAnalyser().empty());
        neuve.liste->scrollToBottom();
        QTest::qWait(300);
        QCOMPARE(ecran(neuve.liste->viewport()), vu);
    }

    // The judge at a short fixed depth, each move of player 1 held a mistake.
    T_FenetreAnalyse& etudierParLeJuge(const T_PartieEnregistree& p)
    {
        T_FenetreAnalyse& a = analyse();
        a.analyseFond().utiliserJuge(jugeCourt(1));
        a.mode->setCurrentIndex(0);
        a.etudierPartie(p, {});
        a.montrer();
        return a;
    }

    // On a mistake, "Réessayer" shows the position before it; each hole of
    // that side pressed is sown there and answered from the judge's own
    // judgement of the position: its value, what it loses, why. Pressed
    // again, or another move chosen, the position comes back.
    void reessayerUneErreur()
    {
        T_FenetreAnalyse& a = etudierParLeJuge(partie(12));
        QTRY_VERIFY(a.etude().aAnalyser().empty());
        a.choisir(2); // after player 2's move: no mistake of his
        QVERIFY(!a.boutonReessayer->isEnabled());
        a.choisir(3);
        QVERIFY(a.boutonReessayer->isEnabled());
        a.boutonReessayer->click();
        QCOMPARE(a.essai(), std::optional<size_t>(2));
        const T_CoupNote& c = a.etude().coups()[2];
        QCOMPARE(a.plateau->jeu(), c.avant);
        const T_JugementCoup& j = *a.etude().jugement(2);
        const int32_t autre = j.meilleurTrou;
        emit a.plateau->trouPresse(2, autre);
        QTRY_COMPARE(a.plateau->jeu(), *jouerSilencieux(c.avant, 1, autre));
        QVERIFY2(a.suite->text().startsWith(QStringLiteral("Le trou %1\u00a0: ").arg(autre)),
                 qPrintable(a.suite->text()));
        QVERIFY(a.suite->text().contains(QStringLiteral("autant que le meilleur")));
        QString phrase = QString::fromStdString(pourquoi(c.avant, j.jugement, autre));
        phrase[0] = phrase[0].toUpper();
        QCOMPARE(a.raison->text(), phrase + QLatin1Char('.'));
        emit a.plateau->trouPresse(1, 3); // the other side's row
        QVERIFY(a.suite->text().contains(QStringLiteral("ne peut pas être joué")));
        a.boutonReessayer->click();
        QVERIFY(!a.essai());
        QCOMPARE(a.plateau->jeu(), a.etude().plateau(3));
        a.boutonReessayer->click();
        a.choisir(5);
        QVERIFY(!a.essai());
        QCOMPARE(a.plateau->jeu(), a.etude().plateau(5));
    }

    // "Voir la ligne" sows the best line on the board, move by move, at the
    // board window's pace; Space shows a sowing's end at once, any other key
    // stops, and the position comes back.
    void voirLaLigne()
    {
        T_FenetreAnalyse& a = etudierParLeJuge(partie(12));
        QTRY_VERIFY(a.etude().aAnalyser().empty());
        a.choisir(4);
        const std::vector<int32_t> ligne = *a.etude().suite(4);
        QVERIFY(ligne.size() >= 2);
        QVERIFY(a.boutonVoirLigne->isEnabled());
        a.boutonVoirLigne->click();
        QVERIFY(a.ligneEnCours());
        QVERIFY(a.suite->text().startsWith(QStringLiteral("La ligne, coup 1 sur")));
        const T_TableauJeu premier = *jouerSilencieux(a.etude().plateau(4), a.etude().trait(4), ligne[0]);
        QTest::keyClick(a.plateau, Qt::Key_Space);
        QTRY_VERIFY(a.suite->text().startsWith(QStringLiteral("La ligne, coup 2 sur")));
        QCOMPARE(a.plateau->jeu(), premier); // the first move's end, then the pause before the next
        QTest::keyClick(a.plateau, Qt::Key_A);
        QVERIFY(!a.ligneEnCours());
        QCOMPARE(a.plateau->jeu(), a.etude().plateau(4));
        // Sown to its end, it stops there by itself.
        a.voirLaLigne(true);
        QVERIFY(a.ligneEnCours());
        for (int i = 0; i < 40 && a.ligneEnCours(); ++i)
            QTest::keyClick(a.plateau, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!a.ligneEnCours(), 20000);
        QCOMPARE(a.plateau->jeu(), a.etude().plateau(4));
    }

    // "Jouer d'ici"'s arrow offers the game's own opponent: its level, its
    // depth, its difficulty and its side, whatever the start window says.
    void jouerDIciContreLAdversaireDeLaPartie()
    {
        depart->deuxJoueurs->setChecked(true);
        T_FenetreAnalyse& a = etudier(partie(PartieEntiere.size(), true)); // player 2 the computer, depth 6, 80 %
        a.choisir(8);
        const QList<QAction*> actions = a.boutonJouerDIci->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Contre l'adversaire de la partie\u00a0: l'ordinateur à la "
                                                    "profondeur 6, difficulté 80\u00a0%, vous en joueur 1"));
        actions[0]->trigger();
        QVERIFY(fenetre->isVisible());
        QCOMPARE(nbjoueurs, 1);
        QVERIFY(!joueurCPU);
        QCOMPARE(profondeur, 6);
        QCOMPARE(difficulte, 80);
        QCOMPARE(fenetre->deroulement().historique().coups().size(), size_t(8));
        fenetre->close();
    }

    // A game played to its end: the record has its last move, the sweep
    // told as what it is, and "Copier" gives the whole game; the game
    // reaches "Analyse" with its result.
    void finDePartieJusquALAnalyse()
    {
        commencer(2);
        fenetre->basculerPartie();
        for (int32_t trou : PartieEntiere) {
            QVERIFY(fenetre->isVisible());
            fenetre->jouerTrou(trou);
            scene->derouler();
        }
        QVERIFY(!fenetre->isVisible());
        QCOMPARE(scene->messages.size(), size_t{1}); // the result
        const QTreeWidget* releve = fenetre->FenetrePartie->liste;
        QCOMPARE(releve->topLevelItemCount(), int(PartieEntiere.size()));
        const QString dernier = releve->topLevelItem(releve->topLevelItemCount() - 1)->text(3);
        QVERIFY2(dernier.contains(QStringLiteral("fin de partie\u00a0: "))
                     && dernier.contains(QStringLiteral("au joueur 2")),
                 qPrintable(dernier));
        QTest::mouseClick(fenetre->FenetrePartie->boutonCopier, Qt::LeftButton);
        const QString ligne = QString::fromStdString(ecrireLignePartie(PartieEntiere));
        QCOMPARE(QGuiApplication::clipboard()->text(), ligne);

        QVERIFY(depart->BoutonAnalyse->isEnabled());
        QVERIFY(dernierePartie && dernierePartie->trous == PartieEntiere);
        QCOMPARE(resultatPartie(rejouerPartie(dernierePartie->trous)), T_Resultat::VictoireJ1);
        QGuiApplication::clipboard()->clear();
        T_FenetreAnalyse& a = etudier(*dernierePartie);
        a.choisir(PartieEntiere.size());
        QVERIFY2(a.trait->text().contains(QStringLiteral("victoire du joueur 1")), qPrintable(a.trait->text()));
        QVERIFY(!a.boutonJouerDIci->isEnabled());
        a.copier();
        QCOMPARE(QGuiApplication::clipboard()->text(), ligne);
    }

    // The curve's points are the list's: the stores' difference, the value
    // for player 1, the mistakes.
    void courbeCommeLaListe()
    {
        T_FenetreAnalyse& a = etudier(partie(30, true));
        QTRY_COMPARE(a.etude().nbAnalyses(), size_t{30});
        const std::vector<T_PointCourbe>& points = a.courbe->points();
        QCOMPARE(points.size(), size_t{31});
        int erreurs = 0;
        for (int k = 1; k <= 30; ++k) {
            const QTreeWidgetItem* ligne = a.liste->topLevelItem(k);
            const QStringList kazans = ligne->text(T_FenetreAnalyse::ColKazans).split(QChar(0x2013));
            QCOMPARE(points[size_t(k)].kazans, kazans[0].trimmed().toInt() - kazans[1].trimmed().toInt());
            QCOMPARE(points[size_t(k)].valeur, std::optional(entier(ligne->text(T_FenetreAnalyse::ColValeur))));
            QCOMPARE(points[size_t(k)].erreur, ligne->text(T_FenetreAnalyse::ColPerte).toInt() >= SeuilErreur);
            erreurs += points[size_t(k)].erreur;
        }
        QVERIFY(erreurs > 0 && erreurs < 30); // the case shows both
        // A click on the curve picks that ply in the list and on the board.
        QTest::mouseClick(a.courbe, Qt::LeftButton, {}, a.courbe->versEcran(17, 0).toPoint());
        QCOMPARE(a.selection(), size_t{17});
        QCOMPARE(a.liste->currentItem(), a.liste->topLevelItem(17));
        QCOMPARE(a.plateau->jeu(), a.etude().coups()[16].apres);
        QVERIFY(a.resumeJ2->text().startsWith(QStringLiteral("Joueur 2 (ordinateur)\u00a0: perte moyenne ")));
    }

    // Stopped and taken up again, by the button, a depth or a game
    // changed and changed back, or the window closed and opened: every
    // move ends up analysed at each depth asked, nothing found is searched
    // again but for the move under way at an interruption, whose result may
    // cross the new start, and no value of another move or depth is ever
    // shown.
    void arretEtReprise_data()
    {
        QTest::addColumn<QString>("quoi");
        QTest::addColumn<int>("interruptions");
        QTest::newRow("Arrêter, then Reprendre") << "bouton" << 1;
        QTest::newRow("the depth changed, then back") << "profondeur" << 2;
        QTest::newRow("another game, then back") << "partie" << 2;
        QTest::newRow("the window closed and opened") << "fermeture" << 1;
    }
    void arretEtReprise()
    {
        QFETCH(QString, quoi);
        QFETCH(int, interruptions);
        comptee->pauseMs = 30;
        T_FenetreAnalyse& a = etudier(partie(40));
        connect(&a.analyseFond(), &T_AnalyseFond::coupAnalyse, this, &TestAnalyse::verifierSansValeurPerimee);
        QTRY_VERIFY(a.etude().nbAnalyses() >= 3);
        QVERIFY(a.etude().nbAnalyses() < 40);

        if (quoi == QLatin1String("bouton")) {
            QTest::mouseClick(a.boutonArreter, Qt::LeftButton);
            QCOMPARE(a.boutonArreter->text(), QStringLiteral("Reprendre"));
            // The move under way may still be finished; nothing after it.
            const int faites = comptee->faites();
            QTest::qWait(100);
            const int arrete = comptee->faites();
            QVERIFY(arrete <= faites + 1);
            QTest::qWait(100);
            QCOMPARE(comptee->faites(), arrete);
            QTest::mouseClick(a.boutonArreter, Qt::LeftButton);
        } else if (quoi == QLatin1String("profondeur")) {
            a.profondeur->setValue(5);
            verifierSansValeurPerimee();
            QTRY_VERIFY(a.etude().nbAnalyses() >= 2);
            a.profondeur->setValue(12);
            verifierSansValeurPerimee();
        } else if (quoi == QLatin1String("partie")) {
            a.etudierPartie(partie(12), {});
            verifierSansValeurPerimee();
            QTRY_COMPARE(a.etude().nbAnalyses(), size_t{12});
            a.etudierPartie(partie(40), {});
            verifierSansValeurPerimee();
        } else {
            a.close();
            QVERIFY(!a.analyseFond().enCours());
            a.montrer();
        }
        QTRY_COMPARE_WITH_TIMEOUT(a.etude().nbAnalyses(), size_t{40}, 20000);
        QCOMPARE(a.etude().profondeur(), 12);
        verifierSansValeurPerimee();
        QCOMPARE(a.progression->value(), 40);
        QVERIFY2(comptee->redemandes() <= interruptions, qPrintable(QString::number(comptee->redemandes())));
    }

    // The judge by default, at 0,5 s a move: its values as it writes them,
    // a firm loss of 5 seeds in red, a loss it does not hold firmly in
    // grey, the selected move's reason; "Profondeur exacte" shows the
    // depth's values, and a depth typed digit by digit is searched once.
    void modeJugeEtProfondeur()
    {
        std::map<int32_t, int> temps;
        analyse().analyseFond().utiliserJuge(
            [&temps](const T_AnalyseFond::Tache& t, int32_t ms, TableTransposition&, const std::atomic<bool>*) {
                T_JugementCoup j;
                j.trou = t.trou;
                j.joueur = t.joueur;
                j.meilleurTrou = t.trou % NbTrous + 1;
                j.joue.valeur = t.trou == 3 ? -ValeurGagnee - 420 : -14;
                j.joue.prouvee = j.joue.issueSure = t.trou == 3;
                j.perte = t.trou == 3 ? 60 : 55;
                j.erreur = t.trou == 3;
                j.douteux = t.trou != 3;
                j.valeurJ1 = t.joueur == 1 ? j.joue.valeur : -j.joue.valeur;
                j.pourquoi = "la raison du trou " + std::to_string(t.trou);
                QMetaObject::invokeMethod(
                    qApp, [&temps, ms] { ++temps[ms]; }, Qt::BlockingQueuedConnection);
                return std::optional(j);
            });
        T_FenetreAnalyse& a = etudier(partie(6));
        a.mode->setCurrentIndex(0);
        QCOMPARE(a.temps->currentText(), QStringLiteral("0,5\u00a0s"));
        QVERIFY(a.temps->isVisibleTo(&a) && !a.profondeur->isVisibleTo(&a));
        QTRY_COMPARE(a.etude().nbAnalyses(), size_t{6});
        QCOMPARE(temps[500], 6);
        for (int k = 1; k <= 6; ++k) {
            const QTreeWidgetItem* ligne = a.liste->topLevelItem(k);
            const bool trois = PartieEntiere[size_t(k - 1)] == 3;
            const bool j1 = k % 2 == 1;
            QCOMPARE(ligne->text(T_FenetreAnalyse::ColValeur),
                     trois ? (j1 ? QStringLiteral("perdu de 42") : QStringLiteral("gagné de 42"))
                           : QStringLiteral("≈\u00A0") + (j1 ? QStringLiteral("\u22121,4") : QStringLiteral("+1,4")));
            QCOMPARE(ligne->text(T_FenetreAnalyse::ColPerte), trois ? QStringLiteral("6,0") : QStringLiteral("5,5"));
            QCOMPARE(ligne->foreground(T_FenetreAnalyse::ColPerte).color(),
                     trois ? couleurs::rouge.darker(120) : QColor(Qt::gray));
        }
        a.choisir(1);
        QCOMPARE(a.raison->text(),
                 QStringLiteral("Pourquoi le trou 3 au coup n°\u00A01\u00A0? «\u00A0la raison du trou 3\u00A0»"));
        QVERIFY2(a.etat->text().contains(QStringLiteral("par le juge, 0,5\u00a0s par coup")),
                 qPrintable(a.etat->text()));

        a.mode->setCurrentIndex(1);
        QVERIFY(!a.temps->isVisibleTo(&a) && a.profondeur->isVisibleTo(&a));
        QCOMPARE(a.liste->topLevelItem(1)->text(T_FenetreAnalyse::ColValeur).isEmpty(),
                 !a.etude().analyse(0).has_value());
        QTRY_COMPARE(a.etude().nbAnalyses(), size_t{6});
        verifierSansValeurPerimee();
        QVERIFY2(a.etat->text().contains(QStringLiteral("profondeur exacte 12")), qPrintable(a.etat->text()));
        a.profondeur->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(a.profondeur, QStringLiteral("14"));
        QCOMPARE(a.profondeur->value(), 14);
        QTRY_COMPARE(a.etude().profondeur(), 14);
        QTRY_COMPARE(a.etude().nbAnalyses(), size_t{6});
        verifierSansValeurPerimee();
        QCOMPARE(comptee->redemandes(), 0);
        QVERIFY(!a.etude().analyse(0) || a.etude().profondeur() != 1);
        a.mode->setCurrentIndex(0); // back to the judge: nothing judged again
        QCOMPARE(a.etude().nbAnalyses(), size_t{6});
        QCOMPARE(temps[500], 6);
    }

    // A move whose position the opening book holds (here the first): its
    // value said to be the book's, in the list and its tooltip; the others
    // as they are.
    void valeursDuRepertoire()
    {
        analyse().analyseFond().utiliserJuge(
            [](const T_AnalyseFond::Tache& t, int32_t, TableTransposition&, const std::atomic<bool>*) {
                T_JugementCoup j;
                j.trou = t.trou;
                j.joueur = t.joueur;
                j.meilleurTrou = t.trou;
                j.joue.valeur = 14;
                j.valeurJ1 = t.joueur == 1 ? 14 : -14;
                j.jugement.duLivre = t.avant == positionDepart();
                return std::optional(j);
            });
        T_FenetreAnalyse& a = etudier(partie(4));
        a.mode->setCurrentIndex(0);
        QTRY_COMPARE(a.etude().nbAnalyses(), size_t{4});
        for (int k = 1; k <= 4; ++k) {
            const QTreeWidgetItem* ligne = a.liste->topLevelItem(k);
            const QString valeur =
                QStringLiteral("≈\u00A0") + (k % 2 ? QStringLiteral("+1,4") : QStringLiteral("\u22121,4"));
            QCOMPARE(ligne->text(T_FenetreAnalyse::ColValeur),
                     k == 1 ? valeur + QStringLiteral(" (répertoire)") : valeur);
            QCOMPARE(ligne->toolTip(T_FenetreAnalyse::ColValeur).contains(QStringLiteral("répertoire")), k == 1);
        }
    }

    // "Cœurs": every core but one by default, and at least one, in both
    // modes; what it is set to is the study's and the worker's, and stays
    // while the window lives.
    void coeurs()
    {
        T_FenetreAnalyse& a = etudier(partie(6));
        QCOMPARE(a.coeurs->value(), std::max(1, filsParDefaut() - 1));
        QCOMPARE(a.coeurs->minimum(), 1);
        QCOMPARE(a.coeurs->maximum(), std::max(1, filsParDefaut()));
        QCOMPARE(a.libelleCoeurs->text(), QStringLiteral("Cœurs"));
        QCOMPARE(a.analyseFond().fils(), a.coeurs->value());
        for (const int mode : {0, 1}) {
            a.mode->setCurrentIndex(mode);
            QVERIFY(a.coeurs->isVisibleTo(&a) && a.libelleCoeurs->isVisibleTo(&a));
        }
        a.coeurs->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(a.coeurs, QStringLiteral("1"));
        QCOMPARE(a.etude().fils(), 1);
        QCOMPARE(a.analyseFond().fils(), 1);
        a.close();
        a.montrer();
        QCOMPARE(a.coeurs->value(), 1);
        QCOMPARE(a.etude().fils(), 1);
    }

    // A file that is not a game is refused with a message naming it and
    // what is wrong; the game shown, the last game and the title stay.
    void fichiersRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("raison");
        QTest::newRow("cut short") << "coupee.pelumar" << QByteArray("[Format \"1\"]\n\n1. 3 9 2.") << "coupé";
        QTest::newRow("an illegal move") << "illegal.pelumar" << QByteArray("[Format \"1\"]\n\n1. 3 9 2. 3 9 3. 3\n")
                                         << "ligne 3\u00a0: le coup 5 (trou 3) est impossible";
        QTest::newRow("binary garbage") << "binaire.pelumar"
                                        << QByteArray("\x7f"
                                                      "ELF\x02\x01\x01\0\0\0",
                                                      10)
                                        << "pas du texte";
        QTest::newRow("100 MB") << "enorme.pelumar" << QByteArray() << "trop gros";
        QTest::newRow("a folder") << "dossier.pelumar" << QByteArray() << "dossier";
        QTest::newRow("no permission") << "interdit.pelumar" << QByteArray("[Format \"1\"]\n\n1. 3 9\n")
                                       << "pas le droit";
        QTest::newRow("missing") << "absent.pelumar" << QByteArray() << "n'existe pas";
    }
    void fichiersRefuses()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
        if (nom.startsWith(QLatin1String("dossier"))) {
            QVERIFY(QDir().mkdir(chemin));
        } else if (!nom.startsWith(QLatin1String("absent"))) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
            if (nom.startsWith(QLatin1String("enorme")))
                QVERIFY(f.resize(100 * 1024 * 1024)); // sparse
            f.close();
            if (nom.startsWith(QLatin1String("interdit"))) {
                QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
                if (QFile(chemin).open(QIODevice::ReadOnly))
                    QSKIP("this user reads files whatever their permissions (root)");
            }
        }

        T_FenetreAnalyse& a = etudier(partie(10));
        QStringList messages;
        a.signaler = [&](const QString& texte) { messages << texte; };
        const uint64_t numero = numeroDernierePartie;
        const QString titre = a.windowTitle();
        QVERIFY(!a.ouvrirFichier(chemin));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("«\u00a0%1\u00a0»").arg(nom)), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(raison), qPrintable(messages[0]));
        QCOMPARE(a.etude().partie(), partie(10));
        QCOMPARE(numeroDernierePartie, numero);
        QCOMPARE(a.windowTitle(), titre);
        QCOMPARE(a.liste->topLevelItemCount(), 11);
    }

    // Saved, then opened: the same game, tags and all; copied, then pasted:
    // the same moves. A game cannot be saved where no file can be written,
    // and a paste that is no game is refused.
    void enregistrerPuisOuvrir()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ma partie.pelumar"));
        T_PartieEnregistree p = partie(PartieEntiere.size(), true);
        p.autresEtiquettes = {{"Lieu", "Ici"}};
        T_FenetreAnalyse& a = etudier(p);
        QStringList messages;
        a.signaler = [&](const QString& texte) { messages << texte; };
        QVERIFY(a.enregistrerDans(chemin));
        QVERIFY(a.windowTitle().startsWith(QStringLiteral("ma partie.pelumar")));
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("ma partie.pelumar")});

        a.etudierPartie(partie(3), {});
        QVERIFY(a.ouvrirFichier(chemin));
        QCOMPARE(a.etude().partie(), p);
        QCOMPARE(*dernierePartie, p);

        a.copier();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(ecrireLignePartie(p.trous)));
        a.etudierPartie(partie(3), {});
        QVERIFY(a.coller());
        QCOMPARE(a.etude().partie().trous, p.trous);

        QGuiApplication::clipboard()->setText(QStringLiteral("Pelumar 3 9 3 9 3"));
        QVERIFY(!a.coller());
        QVERIFY(!a.enregistrerDans(dossier.filePath(QStringLiteral("absent/partie.pelumar"))));
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].contains(QStringLiteral("presse-papiers")), qPrintable(messages[0]));
        QVERIFY2(messages[1].startsWith(QStringLiteral("Impossible d'enregistrer")), qPrintable(messages[1]));
        QCOMPARE(a.etude().partie().trous, p.trous);
    }

    // A one-word paste or a quick game abandoned never loses the game under
    // study: "Partie précédente" brings it back, its file too, and once
    // more the one after it; its menu holds the session's earlier games,
    // the oldest of six among them, and studies the one picked.
    void partiePrecedente()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("longue.pelumar"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(ecrirePartie(partie(40))));
        f.close();
        T_FenetreAnalyse& a = etudier(partie(10));
        QVERIFY(!a.boutonPrecedente->isEnabled());
        QVERIFY(a.ouvrirFichier(chemin));
        QGuiApplication::clipboard()->setText(QStringLiteral("Pelumar 3"));
        QVERIFY(a.coller());
        QCOMPARE(a.etude().nbCoups(), size_t{1});

        QTest::mouseClick(a.boutonPrecedente, Qt::LeftButton);
        QCOMPARE(a.etude().partie(), partie(40));
        QCOMPARE(*dernierePartie, partie(40));
        QVERIFY(a.windowTitle().startsWith(QStringLiteral("longue.pelumar")));
        QCOMPARE(a.liste->topLevelItemCount(), 41);
        QTest::mouseClick(a.boutonPrecedente, Qt::LeftButton);
        QCOMPARE(a.etude().partie().trous, std::vector<int32_t>{3});

        retenirPartie(partie(3)); // played and abandoned at once
        a.suivreDernierePartie();
        a.etudierPartie(partie(20), {});
        a.etudierPartie(partie(21), {});
        QMenu* menu = a.boutonPrecedente->menu();
        QCOMPARE(menu->actions().size(), 5); // 20, 3, the paste, 40 and 10: not the game shown
        QVERIFY(menu->actions().constLast()->text().startsWith(QStringLiteral("10 coups, inachevée")));
        QVERIFY(menu->actions()[3]->text().endsWith(QStringLiteral("longue.pelumar")));
        menu->actions().constLast()->trigger();
        QTRY_COMPARE(a.etude().partie(), partie(10));
        QCOMPARE(a.liste->topLevelItemCount(), 11);
    }

    // A game named at start-up: the start window and the analysis window
    // on it; one that cannot be read: its message, then the start window.
    void fichierAuDemarrage_data()
    {
        QTest::addColumn<bool>("lisible");
        QTest::newRow("a saved game") << true;
        QTest::newRow("not a game") << false;
    }
    void fichierAuDemarrage()
    {
        QFETCH(bool, lisible);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("partie.pelumar"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lisible ? QByteArray::fromStdString(ecrirePartie(partie(20))) : QByteArray("Bonjour\n"));
        f.close();
        QVERIFY(!depart->BoutonAnalyse->isEnabled());

        depart->afficherAuDemarrage(chemin);
        if (lisible) {
            QVERIFY(depart->isVisible());
            QVERIFY(depart->fenetreAnalyse() && depart->fenetreAnalyse()->isVisible());
            QCOMPARE(depart->fenetreAnalyse()->etude().partie(), partie(20));
            QVERIFY(depart->BoutonAnalyse->isEnabled());
            return;
        }
        QVERIFY(!depart->isVisible());
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        QVERIFY2(boite->text().startsWith(QStringLiteral("«\u00a0partie.pelumar\u00a0»")), qPrintable(boite->text()));
        boite->accept();
        QVERIFY(depart->isVisible());
        QVERIFY(!depart->fenetreAnalyse());
        QVERIFY(!depart->BoutonAnalyse->isEnabled());
    }
};

QTEST_MAIN(TestAnalyse)
#include "test_analyse.moc"
