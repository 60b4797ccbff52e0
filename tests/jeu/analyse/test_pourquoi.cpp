// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence for a move compared with another, on fixed boards and lines:
// each kind (a capture taken or allowed, given back, a tuz made or allowed,
// a store at 81, a lead built over many plies, what only the judge's values
// tell, moves that tie, the only move), including the four ways the reasons
// used to contradict their verdicts; then the same held to the lines over
// hundreds of judged positions of games between the levels.
#include "computer/juge_racine.h"
#include "jeu/analyse/pourquoi.h"
#include "tests/jugement_fixe.h"
#include "tests/plateau.h"
#include "tests/protocole_outils.h"
#include "tests/verifier_raison.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

using namespace pelumar;
using pelumar::test::jugementFixe;
using pelumar::test::plateau;
using pelumar::test::VerdictFixe;

namespace {

struct CasRaison {
    const char* nom;
    T_TableauJeu jeu;
    int32_t joueur;
    VerdictFixe coup;
    std::optional<VerdictFixe> autre; // none: the only move
    std::string phrase;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasRaison& c, std::ostream* os) { *os << c.nom; }

class Raison : public ::testing::TestWithParam<CasRaison> {};

TEST_P(Raison, ComparesTheLines)
{
    const CasRaison& c = GetParam();
    std::vector<VerdictFixe> verdicts{c.coup};
    if (c.autre)
        verdicts.push_back(*c.autre);
    const T_Jugement j = jugementFixe(c.joueur, verdicts);
    const T_Raison r = raison(c.jeu, j, c.coup.trou);
    EXPECT_EQ(r.phrase, c.phrase) << test::decrire(c.jeu);
    for (const std::string& faute : test::fautesDeRaison(c.jeu, j, c.coup.trou, r))
        ADD_FAILURE() << faute;
}

const T_TableauJeu Depart = positionDepart();

INSTANTIATE_TEST_SUITE_P(
    Cas, Raison,
    ::testing::Values(
        // 9 sows up to hole 2 of the top row: 10 seeds, taken; 1 ends in its own row.
        CasRaison{"PriseDuCoup",
                  Depart,
                  1,
                  {9, 40, {9}},
                  VerdictFixe{1, 10, {1}},
                  "9 prend tout de suite 10 graines au trou 2 de l'adversaire\u00a0; 1, le deuxième, ne prend rien"},
        // The best a certain win by little beside a larger estimate: the
        // judge's order holds, and the sentence says why.
        CasRaison{"LeMeilleurGagneACoupSur",
                  Depart,
                  1,
                  {9, 40, {9}},
                  VerdictFixe{1, ValeurGagnee + 10, {1}, true, true},
                  "9 prend tout de suite 10 graines au trou 2 de l'adversaire\u00a0; 1 ne prend rien\u00a0; 1, lui, "
                  "gagne à coup sûr"},
        // The best explained by its downside further on, though it took 12
        // at once: now by what it takes over the second.
        CasRaison{"LeMeilleurParCeQuIlGagne",
                  plateau("0 10 10 0 10 1 11 11 11", "0 11 11 11 0 3 12 12 0", 12, 26),
                  1,
                  {2, -220, {2, 2, 4, 9, 6, 3, 3, 5, 2, 1, 6, 1}},
                  VerdictFixe{8, -308, {8, 9, 2, 5, 4, 9, 2, 5, 8, 4, 2, 3}},
                  "2 prend tout de suite 12 graines au trou 7 de l'adversaire\u00a0; 8, le deuxième, ne prend rien"},
        // A wrong move explained by what it took: now by what it gives back.
        CasRaison{"LErreurParCeQuElleRend",
                  plateau("4 8 1 0 10 9 3 1 5", "2 9 6 5 15 6 0 4 1", 32, 41, 4, 7),
                  1,
                  {6, -208, {6, 5, 1, 9, 9, 3, 8, 2, 4, 2, 1}},
                  VerdictFixe{3, -96, {3, 2, 4, 7, 2, 2, 4, 6, 1, 2, 1}},
                  "6 prend 2 graines au trou 8 de l'adversaire, mais l'adversaire en reprend 16 au trou 5\u00a0; après "
                  "3, il n'en prend que 8"},
        // The best whose own line takes nothing: what it keeps the opponent from.
        CasRaison{"LeMeilleurQuiDefend",
                  plateau("1 1 11 1 11 2 1 13 13", "1 2 13 1 3 6 15 1 2", 24, 40),
                  2,
                  {9, 216, {9, 6, 9, 8, 1, 9, 2, 2, 1, 3, 1}},
                  VerdictFixe{8, 161, {8, 9, 1, 6, 2, 9, 2, 2, 1, 4, 1}},
                  "9 ne prend que 2 graines, mais l'adversaire ne prend rien\u00a0; après 8, le deuxième, il prend 14 "
                  "graines au trou 9"},
        CasRaison{"UnePrisePermise",
                  plateau("1 1 11 1 11 2 1 13 13", "1 2 13 1 3 6 15 1 2", 24, 40),
                  2,
                  {1, 73, {1, 9, 3, 6, 9, 3, 8, 9, 9, 9, 3}},
                  VerdictFixe{9, 216, {9, 6, 9, 8, 1, 9, 2, 2, 1, 3, 1}},
                  "Après 1, l'adversaire prend 14 graines au trou 9\u00a0; 9 évitait cela"},
        // Player 1's 4 leaves one seed that moves on to hole 5 beside a 2:
        // the opponent's 2, eight seeds, ends there on 3, his tuz. After 6
        // it ends on 2 and takes them.
        CasRaison{"UnTuzPermis",
                  plateau("0 8 0 0 0 0 0 0 5", "0 0 0 1 0 2 0 0 3", 70, 73),
                  1,
                  {4, -200, {4, 2}},
                  VerdictFixe{6, -50, {6, 2}},
                  "Après 4, l'adversaire fait son tuz au trou 6\u00a0; après 6, il prend 2 graines au trou 6"},
        // 8's six seeds end on hole 6 of the top row, which had 2.
        CasRaison{"UnTuzFait",
                  plateau("0 0 0 0 0 2 0 0 5", "0 0 0 0 0 0 0 6 3", 70, 76),
                  1,
                  {8, 60, {8}},
                  VerdictFixe{9, 0, {9}},
                  "8 fait votre tuz au trou 6 de l'adversaire\u00a0; 9, le deuxième, ne prend rien"},
        CasRaison{"UnTuzQueLAutreFait",
                  plateau("1 14 14 1 4 3 13 2 13", "14 4 14 0 4 13 2 3 3", 14, 26, -1, 4),
                  1,
                  {2, -280, {2, 7, 5, 1, 8, 5, 6, 5, 7, 7, 2}},
                  VerdictFixe{9, -144, {9, 7, 3, 5, 5, 1, 1, 4, 8, 7, 9}},
                  "2 ne prend rien\u00a0; 9 fait votre tuz au trou 8 de l'adversaire"},
        // 9's two seeds end on the 3 of hole 9 above: 4 taken, 82 in the store.
        CasRaison{"LeKazanA81",
                  plateau("4 4 4 4 4 4 4 4 3", "3 3 3 3 3 3 3 3 2", 78, 23),
                  1,
                  {9, ValeurGagnee + 520, {9}},
                  VerdictFixe{1, 100, {1}},
                  "9 porte votre kazan à 82 graines\u00a0: la partie est gagnée de 52 graines\u00a0; avec 1, le "
                  "deuxième, la partie continue"},
        // After 5, his two seeds of hole 1 end on the 3 of hole 1 below:
        // 4 taken, 82. After 1 that hole holds one seed, and he takes 2.
        CasRaison{"LeKazanDeLAdversaireA81",
                  plateau("2 3 3 3 3 3 3 3 3", "3 4 4 4 4 4 4 4 4", 23, 78),
                  1,
                  {5, -ValeurGagnee - 520, {5, 1}},
                  VerdictFixe{1, -300, {1, 1}},
                  "Après 5, le kazan de l'adversaire atteint 82 graines\u00a0: la partie est perdue de 52 "
                  "graines\u00a0; 1 évitait cela"},
        CasRaison{"DeuxFinsGagnees",
                  plateau("2 1 1 0 0 0 0 0 0", "0 2 0 0 0 11 4 0 1", 80, 60, 9, 3),
                  1,
                  {6, ValeurGagnee + 260, {6}},
                  VerdictFixe{7, ValeurGagnee + 340, {7}},
                  "6 porte votre kazan à 83 graines\u00a0: la partie est gagnée de 26 graines\u00a0; 7 porte votre "
                  "kazan à 81 graines\u00a0: la partie est gagnée de 34 graines"},
        // What the stores' gap does over many plies, counted from the
        // position, the move's own seeds included.
        CasRaison{"UneAvanceSurLaLigne",
                  plateau("0 0 0 0 0 1 0 2 0", "1 0 0 0 1 1 0 2 1", 79, 74, 7, 2),
                  1,
                  {9, ValeurGagnee + 80, {9, 6, 8, 9, 6, 5, 8, 8, 5, 6, 7, 4, 6, 3, 8, 2, 9}},
                  VerdictFixe{1, ValeurGagnee + 100, {1, 6, 6, 5, 5, 4, 6, 3, 8, 2, 7, 8, 7, 1, 8, 9, 8, 8}},
                  "9 ne prend rien, mais en 17 coups, l'écart des kazans devient 2 graines moins bon pour vous "
                  "qu'avec 1"},
        // 8 ends the game at once, won; 3 later, by more.
        CasRaison{"DeuxFinsLUnePlusTard",
                  plateau("0 4 0 0 3 0 1 1 0", "0 0 1 1 0 1 8 14 1", 80, 47, 4, 2),
                  1,
                  {8, ValeurGagnee + 320, {8}},
                  VerdictFixe{3, ValeurGagnee + 520, {3, 7, 4, 2, 1, 1, 5, 2, 1, 6, 4, 8, 5, 1, 6, 7, 6, 6, 1, 5}},
                  "8 porte votre kazan à 81 graines\u00a0: la partie est gagnée de 32 graines\u00a0; avec 3, en 19 "
                  "coups, votre kazan atteint 81 graines\u00a0: la partie est gagnée de 52 graines"},
        CasRaison{"CeQueSeulLeJugeVoit",
                  plateau("3 3 0 2 0 2 2 1 0", "1 6 0 0 3 2 1 1 4", 55, 76, 9, 3),
                  1,
                  {9, -200, {9, 2, 9, 1, 1, 2, 8, 4, 9, 3, 7, 1, 1, 2, 5}},
                  VerdictFixe{5, -188, {5, 2, 7, 1, 1, 2, 6, 4, 7, 3, 8, 1, 1, 2, 5}},
                  "9 prend 1 graine, mais au bout des 14 coups suivants, le juge estime la position 1,2 graine moins "
                  "bonne qu'avec 5"},
        CasRaison{"DesCoupsQuiSeValent",
                  plateau("3 3 0 2 0 2 2 1 0", "1 6 0 0 3 2 1 1 4", 55, 76, 9, 3),
                  1,
                  {6, -188, {6, 2, 5, 1, 1, 2, 6, 4, 6, 3, 7, 1, 1, 2, 5}},
                  VerdictFixe{5, -180, {5, 2, 7, 1, 1, 2, 6, 4, 7, 3, 8, 1, 1, 2, 5}},
                  "Les coups 6 et 5 se valent à une graine près"},
        // Seeds that reach the opponent's tuz count with a capture.
        CasRaison{"DesGrainesEtUnTuz",
                  plateau("13 13 14 15 4 3 14 1 0", "3 3 12 12 0 0 2 1 13", 14, 25, 9, 6),
                  1,
                  {3, -148, {3, 7, 7, 1, 1, 5, 8, 5, 7, 6, 7}},
                  VerdictFixe{4, -12, {4, 6, 9, 6, 1, 6, 9, 8, 7, 6, 8}},
                  "3 ne prend que 1 graine\u00a0; 4 en prend 17"},
        // Only one hole has seeds: nothing to compare.
        CasRaison{"LeSeulCoup",
                  plateau("5 5 5 5 5 5 5 6 8", "0 0 0 0 0 0 0 0 1", 60, 52),
                  1,
                  {9, -ValeurGagnee - 480, {9}},
                  std::nullopt,
                  "9 est le seul coup possible"}),
    [](const ::testing::TestParamInfo<CasRaison>& i) { return std::string(i.param.nom); });

// A line that the board does not allow gives no sentence rather than a wrong one.
TEST(RaisonSansLigne, SaysNothingItCannotRead)
{
    EXPECT_EQ(pourquoi(Depart, jugementFixe(1, {{3, 0, {4}}, {1, 0, {1}}}), 3), "");
    EXPECT_EQ(pourquoi(Depart, jugementFixe(1, {{3, 0, {3}}, {1, 0, {2}}}), 3), "");
    T_Jugement sansLigne = jugementFixe(1, {{3, 0}});
    sansLigne.coups[0].ligne.clear();
    EXPECT_EQ(pourquoi(Depart, sansLigne, 3), "");
    EXPECT_EQ(pourquoi(Depart, jugementFixe(1, {{3, 0, {3}}}), 5), "");
}

// Every move of hundreds of positions of games between the levels, judged
// at a fixed depth so that the run is the same on any machine: each
// sentence holds to its lines and speaks for its verdict, and a mistake's
// says what is lost.
TEST(RaisonSurDesParties, EverySentenceHoldsToItsLines)
{
    std::ifstream fichier(PELUMAR_SOURCES "/tests/data/positions_juge.txt");
    ASSERT_TRUE(fichier);
    TableTransposition table(16);
    int32_t erreurs = 0;
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (ligne.empty() || ligne.front() == '#')
            continue;
        std::istringstream in(ligne);
        std::string phase;
        int32_t partie = 0, pli = 0, joueur = 0;
        T_TableauJeu jeu;
        in >> phase >> partie >> pli >> joueur;
        for (int32_t r = 1; r <= 2; ++r)
            for (int32_t t = 1; t <= NbTrous; ++t)
                in >> jeu.tableau(r, t);
        in >> jeu.GrainsJ1 >> jeu.GrainsJ2 >> jeu.tuzPlayer1 >> jeu.tuzPlayer2;
        const auto racine = jugerRacine(jeu, joueur, Echeance(), table, nullptr, 1, 7);
        ASSERT_TRUE(racine) << ligne;
        const T_Jugement j = jugementDe(*racine, joueur);
        for (const T_Verdict& v : j.coups) {
            const T_Raison r = raison(jeu, j, v.trou);
            SCOPED_TRACE(ligne + ", hole " + std::to_string(v.trou) + ": " + r.phrase);
            EXPECT_FALSE(r.phrase.empty());
            for (const std::string& faute : test::fautesDeRaison(jeu, j, v.trou, r))
                ADD_FAILURE() << faute;
            if (j.erreur(v.trou)) {
                ++erreurs;
                EXPECT_EQ(r.sens, -1);
            }
        }
    }
    EXPECT_GT(erreurs, 0) << "no mistake among the positions: the test saw nothing";
}

// From outside: the engine tool's why gives the judge's best, the loss,
// and a sentence that says a loss where there is one and a tie where the
// hole is as good as the best.
TEST(RaisonParLOutil, WhySaysTheLossAndItsSentence)
{
    ProtocoleMoteur protocole;
    const std::string depart = textePosition(Depart);
    for (int32_t trou = 1; trou <= NbTrous; ++trou) {
        const std::string reponse = *protocole.repondre("why 1 100 " + depart + ' ' + std::to_string(trou));
        SCOPED_TRACE(reponse);
        int32_t meilleur = 0, perte = -1;
        ASSERT_EQ(std::sscanf(reponse.c_str(), "best %d loss %d |", &meilleur, &perte), 2);
        const std::string phrase = reponse.substr(reponse.find("| ") + 2);
        EXPECT_FALSE(fauteTypographique(phrase));
        EXPECT_EQ(phrase.find("se valent") != std::string::npos, trou != meilleur && perte < 10);
        if (trou == meilleur) {
            EXPECT_NE(phrase.find("le deuxième"), std::string::npos);
        }
    }
    EXPECT_EQ(protocole.repondre("why 1 100 " + depart + " 10"), "error hole out of range 1..9");
    EXPECT_EQ(protocole.repondre("why 1 100 0 9 9 9 9 9 9 9 9 0 9 9 9 9 9 9 9 9 9 9 -1 -1 1"),
              "error hole 1 cannot be played");
}

} // namespace
