// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The play flow as a state machine, without a window: every state met with
// every event, and what follows: the next state and what the flow asks the
// scene to show. A close from a state that was showing a click gives back
// the board and the turn from before it.
#include "computer/choix.h"
#include "computer/hasard.h"
#include "computer/minmax.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"
#include "jeu/partie/deroulement.h"
#include "jeu/partie/historique.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/injection.h"
#include "tests/plateau.h"

#include <optional>

#include <QtTest>

using namespace pelumar;
using Etat = T_Deroulement::Etat;

Q_DECLARE_METATYPE(T_Deroulement::Etat)
Q_DECLARE_METATYPE(T_TableauJeu)

namespace {

// Writes down what the flow asks, in a few words, and keeps the last wait.
class SceneNotee : public T_Scene {
public:
    QStringList demandes;
    T_TableauJeu cherche{};
    std::vector<T_TableauJeu> peints; // TableauJeu at each repaint

    void repeindre() override
    {
        demandes << QStringLiteral("repeindre");
        peints.push_back(TableauJeu);
    }
    void attendre(int ms) override { demandes << QStringLiteral("attendre %1").arg(ms); }
    void afficherMessage(const std::string& texte) override
    {
        demandes << QStringLiteral("message \"%1\"").arg(QString::fromStdString(texte));
    }
    void chercher(const T_TableauJeu& jeu, bool, int32_t) override
    {
        cherche = jeu;
        demandes << QStringLiteral("chercher");
    }
    void penser(const T_TableauJeu& jeu, bool) override
    {
        cherche = jeu;
        demandes << QStringLiteral("penser");
    }
    void presser(int ms) override { demandes << QStringLiteral("presser %1").arg(ms); }
    void interrompre() override { demandes << QStringLiteral("interrompre"); }
    void partieFinie() override { demandes << QStringLiteral("partieFinie"); }
};

// Always the first entry: the computer plays the first hole of its best list.
class HasardZero : public Hasard {
public:
    int tirages = 0;
    int32_t tirer(int32_t) override
    {
        ++tirages;
        return 0;
    }
};

enum class Evenement { Activation, AppuiTrou, AppuiAilleurs, Tic, FinSemis, MessageFerme, RechercheFinie, Fermeture };

const char* nom(Etat e)
{
    switch (e) {
    case Etat::HorsJeu:
        return "HorsJeu";
    case Etat::AvantActivation:
        return "AvantActivation";
    case Etat::AttentePersonne:
        return "AttentePersonne";
    case Etat::CoupMontre:
        return "CoupMontre";
    case Etat::OrdinateurCherche:
        return "OrdinateurCherche";
    case Etat::MessageOuvert:
        return "MessageOuvert";
    }
    return "?";
}

} // namespace

Q_DECLARE_METATYPE(Evenement)

namespace QTest {
template <>
inline char* toString(const Etat& e)
{
    return qstrdup(nom(e));
}
} // namespace QTest

class TestAutomate : public QObject {
    Q_OBJECT

    SceneNotee scene;
    T_Deroulement deroulement{scene};
    HasardZero hasard;
    std::optional<test::HasardInjecte> injection; // gone before hasard, whatever happens

    // Brings the flow into `etat` the way a game does: against the computer
    // for its search, between two people otherwise. Each click is player
    // 1's first, from the start position.
    void amener(Etat etat)
    {
        nbjoueurs = etat == Etat::OrdinateurCherche ? 1 : 2;
        joueurCPU = false;
        profondeur = 2;
        difficulte = 100;
        joueur = true;
        colonneCPU = 5;
        deroulement.nouvellePartie();
        if (etat == Etat::AvantActivation)
            return;
        deroulement.activation();
        if (etat == Etat::HorsJeu)
            deroulement.abandon();
        if (etat == Etat::CoupMontre || etat == Etat::OrdinateurCherche)
            deroulement.appui(1, 2); // nine seeds
        if (etat == Etat::MessageOuvert)
            deroulement.appui(10, 3); // beside the holes
        while (etat == Etat::OrdinateurCherche && deroulement.etat() == Etat::CoupMontre)
            deroulement.tic();
        QCOMPARE(deroulement.etat(), etat);
    }

private slots:
    void initTestCase() { injection.emplace(hasard); }
    void cleanupTestCase() { injection.reset(); }

    void transitions_data()
    {
        QTest::addColumn<Etat>("depart");
        QTest::addColumn<Evenement>("evenement");
        QTest::addColumn<Etat>("arrivee");
        QTest::addColumn<QStringList>("demandes");

        const QStringList rien;
        const QStringList interrompre{QStringLiteral("interrompre")};
        const Etat tous[] = {Etat::HorsJeu,    Etat::AvantActivation,   Etat::AttentePersonne,
                             Etat::CoupMontre, Etat::OrdinateurCherche, Etat::MessageOuvert};
        for (Etat e : tous) {
            const QByteArray n = nom(e);
            // What each event does where it has a meaning; elsewhere nothing.
            const bool attendPersonne = e == Etat::AttentePersonne;
            QTest::newRow(n + ", activation")
                << e << Evenement::Activation << (e == Etat::AvantActivation ? Etat::AttentePersonne : e) << rien;
            QTest::newRow(n + ", press on a hole")
                << e << Evenement::AppuiTrou << (attendPersonne ? Etat::CoupMontre : e)
                << (attendPersonne ? QStringList{QStringLiteral("attendre 200")} : rien);
            QTest::newRow(n + ", press elsewhere")
                << e << Evenement::AppuiAilleurs << (attendPersonne ? Etat::MessageOuvert : e)
                << (attendPersonne ? QStringList{QStringLiteral("message \"Vous avez cliqué hors des trous ! \"")}
                                   : rien);
            QTest::newRow(n + ", tick") << e << Evenement::Tic << e
                                        << (e == Etat::CoupMontre ? QStringList{QStringLiteral("repeindre"),
                                                                                QStringLiteral("attendre 200")}
                                                                  : rien);
            QTest::newRow(n + ", end of the sowing")
                << e << Evenement::FinSemis << (e == Etat::CoupMontre ? Etat::AttentePersonne : e)
                << (e == Etat::CoupMontre ? QStringList{QStringLiteral("repeindre")} : rien);
            QTest::newRow(n + ", message closed")
                << e << Evenement::MessageFerme << e
                << (e == Etat::MessageOuvert ? QStringList{QStringLiteral("message \"Coup non autorisé\"")} : rien);
            QTest::newRow(n + ", search done")
                << e << Evenement::RechercheFinie << (e == Etat::OrdinateurCherche ? Etat::CoupMontre : e)
                << (e == Etat::OrdinateurCherche ? QStringList{QStringLiteral("attendre 200")} : rien);
            QTest::newRow(n + ", close") << e << Evenement::Fermeture << Etat::HorsJeu << interrompre;
        }
    }
    void transitions()
    {
        QFETCH(Etat, depart);
        QFETCH(Evenement, evenement);
        QFETCH(Etat, arrivee);
        QFETCH(QStringList, demandes);
        amener(depart);
        const T_TableauJeu jeu = TableauJeu;
        const bool tour = joueur;
        scene.demandes.clear();

        switch (evenement) {
        case Evenement::Activation:
            deroulement.activation();
            break;
        case Evenement::AppuiTrou:
            deroulement.appui(2, 2);
            break;
        case Evenement::AppuiAilleurs:
            deroulement.appui(10, 3);
            break;
        case Evenement::Tic:
            deroulement.tic();
            break;
        case Evenement::FinSemis:
            deroulement.finirSemis();
            break;
        case Evenement::MessageFerme:
            deroulement.messageFerme();
            break;
        case Evenement::RechercheFinie:
            deroulement.rechercheFinie(evaluerCoupsCPU(scene.cherche, false, 2, Precision::DeuxMeilleursScores));
            break;
        case Evenement::Fermeture:
            deroulement.abandon();
            break;
        }
        QCOMPARE(deroulement.etat(), arrivee);
        QCOMPARE(scene.demandes, demandes);
        if (evenement == Evenement::Fermeture) {
            // Whatever was under way is undone: the start position, player 1 to move.
            QCOMPARE(TableauJeu, positionDepart());
            QCOMPARE(joueur, true);
            QCOMPARE(colonneCPU, 5);
        } else if (scene.demandes.isEmpty()) {
            QCOMPARE(TableauJeu, jeu); // an event the state does not wait for changes nothing
            QCOMPARE(joueur, tour);
        }
    }

    // A game left, finished or not, is a game to keep as far as it went,
    // with who the computer was; a game without a move of its own, or whose
    // record does not follow from the start (a board set by hand), is not.
    void dernierePartieGardee_data()
    {
        QTest::addColumn<int>("anterieurs"); // moves the game was taken up after
        QTest::addColumn<int>("coups");      // then pressed in the game
        QTest::addColumn<bool>("aLaMain");
        QTest::addColumn<bool>("gardee");
        QTest::newRow("from the start") << 0 << 2 << false << true;
        QTest::newRow("taken up after two moves") << 2 << 1 << false << true;
        QTest::newRow("no move of its own") << 2 << 0 << false << false;
        QTest::newRow("a board set by hand") << 0 << 1 << true << false;
    }
    void dernierePartieGardee()
    {
        QFETCH(int, anterieurs);
        QFETCH(int, coups);
        QFETCH(bool, aLaMain);
        QFETCH(bool, gardee);
        nbjoueurs = 2;
        joueur = true;
        std::vector<int32_t> trous{1, 9, 5};
        trous.resize(size_t(anterieurs));
        const std::vector<T_CoupNote> joues = coupsNotes(rejouerPartie(trous), {});
        deroulement.reprendreA(joues, positionDeReprise(joues, false, 2, 0));
        deroulement.nouvellePartie();
        deroulement.activation();
        if (aLaMain)
            TableauJeu.GrainsJ1 = 1;
        const int32_t presses[] = {5, 3}; // both allowed wherever the game is taken up
        for (int i = 0; i < coups; ++i) {
            deroulement.appuiTrou(presses[i]);
            while (deroulement.etat() == Etat::CoupMontre)
                deroulement.tic();
        }
        const std::optional<T_PartieEnregistree> partie = deroulement.partieJouee();
        deroulement.abandon();
        QCOMPARE(partie.has_value(), gardee);
        if (gardee) {
            std::vector<int32_t> attendus = trous;
            attendus.insert(attendus.end(), presses, presses + coups);
            QCOMPARE(partie->trous, attendus);
            QCOMPARE(partie->reprise, anterieurs);
            QCOMPARE(partie->date, dateDuJour());
        }
    }

    // A sowing finished at once ends as the same sowing shown seed by seed:
    // the same last board painted, the same board, turn and record after it,
    // the same requests once the pauses and the boards in between are left
    // out. Only this move's boards are skipped: the computer's reply that
    // follows is sown as usual.
    void finirSemis_data()
    {
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<T_TableauJeu>("jeu");
        QTest::addColumn<int>("trou"); // of row 2, by player 1
        QTest::addColumn<int>("ticsAvant");
        QTest::addColumn<bool>("reponse"); // the computer's reply is the move finished
        const T_TableauJeu depart = positionDepart();
        QTest::newRow("nine seeds, at once") << 2 << depart << 1 << 0 << false;
        QTest::newRow("nine seeds, two shown") << 2 << depart << 1 << 2 << false;
        QTest::newRow("the computer's search follows") << 1 << depart << 1 << 0 << false;
        QTest::newRow("the computer's reply") << 1 << depart << 1 << 0 << true;
        QTest::newRow("a row emptied: the swept board is not painted")
            << 2 << test::plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 3 0", 70, 88) << 8 << 0 << false;
        QTest::newRow("a store past 81: the swept board is painted")
            << 2 << test::plateau("5 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 3 0", 79, 74) << 8 << 1 << false;
    }
    void finirSemis()
    {
        QFETCH(int, nbJ);
        QFETCH(T_TableauJeu, jeu);
        QFETCH(int, trou);
        QFETCH(int, ticsAvant);
        QFETCH(bool, reponse);
        struct Fin {
            QStringList demandes; // without the pauses and the boards in between
            T_TableauJeu peint, jeu;
            bool joueur;
            Etat etat;
            size_t coups;
            size_t repeints; // all of them
            bool attente;    // a pause was asked for
        };
        auto jouer = [&](bool aLaFois) {
            amener(Etat::AttentePersonne);
            nbjoueurs = nbJ;
            TableauJeu = jeu;
            deroulement.appuiTrou(trou);
            if (reponse) {
                while (deroulement.etat() == Etat::CoupMontre)
                    deroulement.tic();
                deroulement.rechercheFinie(evaluerCoupsCPU(scene.cherche, false, 2, Precision::DeuxMeilleursScores));
            }
            for (int i = 0; i < ticsAvant; ++i)
                deroulement.tic();
            scene.demandes.clear();
            scene.peints.clear();
            if (aLaFois)
                deroulement.finirSemis();
            while (deroulement.etat() == Etat::CoupMontre)
                deroulement.tic();
            Fin f{};
            for (const QString& d : std::as_const(scene.demandes))
                if (d != QStringLiteral("repeindre") && !d.startsWith(QStringLiteral("attendre")))
                    f.demandes << d;
            if (!scene.peints.empty())
                f.peint = scene.peints.back();
            f.jeu = TableauJeu;
            f.joueur = joueur;
            f.etat = deroulement.etat();
            f.coups = deroulement.historique().coups().size();
            f.repeints = scene.peints.size();
            f.attente = scene.demandes.join(' ').contains(QStringLiteral("attendre"));
            return f;
        };
        const Fin pasAPas = jouer(false);
        const Fin aLaFois = jouer(true);
        QCOMPARE(aLaFois.peint, pasAPas.peint);
        QCOMPARE(aLaFois.jeu, pasAPas.jeu);
        QCOMPARE(aLaFois.joueur, pasAPas.joueur);
        QCOMPARE(aLaFois.etat, pasAPas.etat);
        QCOMPARE(aLaFois.coups, pasAPas.coups);
        QCOMPARE(aLaFois.demandes, pasAPas.demandes);
        QVERIFY(pasAPas.coups > 0);
        QCOMPARE(aLaFois.repeints, size_t{1});
        QVERIFY(!aLaFois.attente);
    }

    // Against the master the thinking starts at the click, on the board the
    // person's move leaves; once that move is shown the master has its last
    // second, unless its hole came already; either way that hole is played,
    // with no random draw.
    void niveauMaitre_data()
    {
        QTest::addColumn<bool>("pendantSemis"); // the hole comes while the move is still sown
        QTest::addColumn<bool>("espace");       // the sowing is finished at once
        QTest::newRow("hole after the sowing") << false << false;
        QTest::newRow("hole during the sowing") << true << false;
        QTest::newRow("sowing finished at once, then the hole") << false << true;
    }
    void niveauMaitre()
    {
        QFETCH(bool, pendantSemis);
        QFETCH(bool, espace);
        amener(Etat::AttentePersonne);
        nbjoueurs = 1;
        maitre = true;
        const int tirages = hasard.tirages;
        scene.demandes.clear();
        deroulement.appui(1, 2); // nine seeds
        const T_TableauJeu apres = *jouerSilencieux(positionDepart(), 1, 1);
        QCOMPARE(scene.demandes.mid(0, 2), (QStringList{QStringLiteral("penser"), QStringLiteral("attendre 200")}));
        QCOMPARE(scene.cherche, apres);
        if (pendantSemis) {
            deroulement.penseeFinie(7);
            QCOMPARE(deroulement.etat(), Etat::CoupMontre);
        }
        if (espace)
            deroulement.finirSemis();
        while (deroulement.etat() == Etat::CoupMontre)
            deroulement.tic();
        if (!pendantSemis) {
            QCOMPARE(deroulement.etat(), Etat::OrdinateurCherche);
            QCOMPARE(scene.demandes.last(), QStringLiteral("presser %1").arg(DelaiMaitreMs));
            QCOMPARE(TableauJeu, apres);
            deroulement.penseeFinie(7);
            QCOMPARE(deroulement.etat(), Etat::CoupMontre); // the computer's hole 7 is being sown
            while (deroulement.etat() == Etat::CoupMontre)
                deroulement.tic();
        } // else the hole known already followed the person's move at once
        QVERIFY(!scene.demandes.contains(QStringLiteral("chercher")));
        QCOMPARE(colonneCPU, 7);
        QCOMPARE(deroulement.etat(), Etat::AttentePersonne);
        QCOMPARE(TableauJeu, *jouerSilencieux(apres, 2, 7));
        QCOMPARE(hasard.tirages, tirages);
        deroulement.penseeFinie(3); // stale: nothing is thought any more
        QCOMPARE(deroulement.etat(), Etat::AttentePersonne);
        maitre = false;
    }

    // The master opening the game thinks a second at most; a thought that
    // comes back after a close is dropped; two people never meet it.
    void maitreOuvertureEtFermeture()
    {
        nbjoueurs = 1;
        joueurCPU = true;
        maitre = true;
        joueur = true;
        deroulement.nouvellePartie();
        scene.demandes.clear();
        deroulement.activation();
        QCOMPARE(scene.demandes,
                 (QStringList{QStringLiteral("penser"), QStringLiteral("presser %1").arg(DelaiMaitreMs)}));
        QCOMPARE(scene.cherche, positionDepart());
        deroulement.abandon();
        deroulement.penseeFinie(4);
        QCOMPARE(deroulement.etat(), Etat::HorsJeu);
        QCOMPARE(TableauJeu, positionDepart());

        nbjoueurs = 2;
        joueur = true;
        deroulement.nouvellePartie();
        deroulement.activation();
        scene.demandes.clear();
        deroulement.appui(1, 2);
        QVERIFY(!scene.demandes.contains(QStringLiteral("penser")));
        maitre = false;
        joueurCPU = false;
    }

    // The computer that has no hole says so, nothing is played, and the
    // turn comes back to the person.
    void ordinateurSansCoup()
    {
        amener(Etat::OrdinateurCherche);
        scene.demandes.clear();
        deroulement.rechercheFinie(EvaluationCPU{});
        QCOMPARE(deroulement.etat(), Etat::MessageOuvert);
        QCOMPARE(scene.demandes, QStringList{QStringLiteral("message \"%1\"").arg(MessageCPUBloque)});
        QCOMPARE(colonneCPU, 0);
        deroulement.messageFerme();
        QCOMPARE(deroulement.etat(), Etat::AttentePersonne);
        QCOMPARE(joueur, true);
    }
};

QTEST_GUILESS_MAIN(TestAutomate)
#include "test_automate.moc"
