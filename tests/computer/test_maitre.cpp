// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: a legal hole whatever the time, the best of the deepest
// depth it completed, an early end when the game is solved, and the deadline
// and the stop flag heeded from another thread.
#include "computer/banc.h"
#include "computer/coups.h"
#include "computer/maitre.h"
#include "computer/minmax.h"
#include "computer/poids_maitre.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace pelumar;
using namespace std::chrono_literals;
using pelumar::test::plateau;

namespace {

using Horloge = Echeance::Horloge;

// How late the master may answer after its deadline: it completes the first
// four plies whatever the time, which under a sanitizer on a loaded machine
// takes a while. Without the deadline it would search for minutes.
constexpr auto Retard = 5s;

bool legal(const T_TableauJeu& jeu, bool cpuJ1, uint8_t trou)
{
    const tcoups coups = coupsPossibles(jeu, cpuJ1 ? 1 : 2);
    for (int32_t k = 1; k <= coups.nb_coups; ++k)
        if (coups.coups[k] == trou)
            return true;
    return false;
}

// The hole is the best of the depth it reports: its value is the master's
// fixed-depth value of the board, and the move leads to that value.
void attendreMeilleurDeSaProfondeur(const T_TableauJeu& jeu, bool cpuJ1, const ChoixMaitre& c)
{
    const int32_t joueur = cpuJ1 ? 1 : 2;
    ASSERT_TRUE(legal(jeu, cpuJ1, c.trou)) << test::decrire(jeu);
    EXPECT_EQ(c.valeur, valeurMaitre(jeu, joueur, c.profondeur)) << test::decrire(jeu) << " depth " << c.profondeur;
    const T_TableauJeu apres = *jouerSilencieux(jeu, joueur, c.trou);
    EXPECT_EQ(-valeurMaitre(apres, 3 - joueur, c.profondeur - 1), c.valeur)
        << test::decrire(jeu) << " hole " << int(c.trou) << " depth " << c.profondeur;
}

class PenserMaitre : public ::testing::TestWithParam<int> {};

TEST_P(PenserMaitre, PlaysTheBestHoleOfItsDeepestDepthWithinItsTime)
{
    const PositionBanc p = positionsBanc()[static_cast<size_t>(GetParam())];
    TableTransposition table(16);
    for (int fils : {1, 2, 4}) {
        const auto debut = Horloge::now();
        const ChoixMaitre c = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(debut + 40ms), nullptr, &table, fils);
        // A generous margin: the machine may be busy; the search itself
        // stops within a few hundred microseconds of its time.
        EXPECT_LT(Horloge::now() - debut, 40ms + Retard);
        EXPECT_GE(c.profondeur, ProfondeurMaitreMin);
        EXPECT_GT(c.noeuds, 0u);
        attendreMeilleurDeSaProfondeur(p.jeu, p.cpuEstJoueur1, c);
    }
}

INSTANTIATE_TEST_SUITE_P(Maitre, PenserMaitre, ::testing::Values(0, 1, 5, 12, 17, 23));

// Threads share the search of each depth: they change the time, never a value.
TEST(Maitre, AFixedDepthGivesTheFixedDepthValue)
{
    for (const PositionBanc& p : positionsBanc()) {
        for (int fils : {2, 4}) {
            TableTransposition table(16);
            const ChoixMaitre c = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(), nullptr, &table, fils, 7);
            EXPECT_EQ(c.profondeur, 7);
            attendreMeilleurDeSaProfondeur(p.jeu, p.cpuEstJoueur1, c);
        }
    }
}

TEST(Maitre, AnswersALegalHoleWhenTheTimeIsAlreadyUpOrTheStopSet)
{
    const std::atomic<bool> arret{true};
    for (const PositionBanc& p : positionsBanc()) {
        const ChoixMaitre tard = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(Horloge::now() - 1s));
        EXPECT_TRUE(legal(p.jeu, p.cpuEstJoueur1, tard.trou));
        EXPECT_EQ(tard.profondeur, ProfondeurMaitreMin);
        const ChoixMaitre arrete = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(), &arret);
        EXPECT_TRUE(legal(p.jeu, p.cpuEstJoueur1, arrete.trou));
        EXPECT_EQ(arrete.profondeur, ProfondeurMaitreMin);
    }
}

// The board window sets no limit while the person's move is shown, then
// gives the master one more second: the limit moves while it searches.
TEST(Maitre, HeedsADeadlineSetWhileItSearches)
{
    Echeance echeance;
    const auto debut = Horloge::now();
    std::thread gui([&] {
        std::this_thread::sleep_for(30ms);
        echeance.fixerDans(30ms);
    });
    const ChoixMaitre c = penserMaitre(positionDepart(), true, echeance);
    gui.join();
    EXPECT_LT(Horloge::now() - debut, 60ms + Retard);
    EXPECT_TRUE(legal(positionDepart(), true, c.trou));
    EXPECT_FALSE(c.prouvee);
}

// A budget of positions (the match's fixed nodes a move) is looked at every
// 1024 positions, however many the last ply counts at once: the search stops
// within two looks of it once past the depths always completed, and the
// same budget gives the same move and count again.
TEST(Maitre, StopsWithinALookOfItsNodeBudgetAndRepeatsItself)
{
    for (const uint64_t budget : {uint64_t{30000}, uint64_t{150000}}) {
        for (const PositionBanc& p : positionsBanc()) {
            TableTransposition table(16);
            const ChoixMaitre c =
                penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance::apresNoeuds(budget), nullptr, &table, 1);
            EXPECT_TRUE(legal(p.jeu, p.cpuEstJoueur1, c.trou));
            if (c.profondeur > ProfondeurMaitreMin && !c.prouvee) {
                EXPECT_LT(c.noeuds, budget + 2048) << test::decrire(p.jeu) << " budget " << budget;
            }
            table.vider();
            const ChoixMaitre encore =
                penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance::apresNoeuds(budget), nullptr, &table, 1);
            EXPECT_EQ(encore.trou, c.trou);
            EXPECT_EQ(encore.noeuds, c.noeuds);
        }
    }
}

// A match between weights gives each side its own: the whole search judges
// with the weights in force, the helper thread's share of the table
// included, and the master's own come back after.
TEST(Maitre, TheWeightsInForceAreThoseOfTheWholeSearch)
{
    for (const size_t i : {size_t{5}, size_t{12}, size_t{20}}) {
        const PositionBanc p = positionsBanc()[i];
        const int32_t joueur = p.cpuEstJoueur1 ? 1 : 2;
        const int32_t propre = valeurMaitre(p.jeu, joueur, 6);
        {
            PoidsMaitre poids = PoidsDuMaitre;
            poids.debut[Rangees] += 400;
            poids.fin[Mobilite] -= 900;
            const PoidsEnVigueur enVigueur(poids);
            const int32_t autre = valeurMaitre(p.jeu, joueur, 6);
            EXPECT_NE(autre, propre) << test::decrire(p.jeu);
            TableTransposition table(16);
            const ChoixMaitre c = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(), nullptr, &table, 2, 6);
            EXPECT_EQ(c.valeur, autre) << test::decrire(p.jeu);
        }
        EXPECT_EQ(valeurMaitre(p.jeu, joueur, 6), propre);
    }
}

// Once every line is searched to the end of the game, deeper searches
// would only repeat the value: the master stops there, with no deadline.
TEST(Maitre, StopsWhenTheGameIsSolved)
{
    struct Cas {
        T_TableauJeu jeu;
        bool cpuJ1;
    };
    const Cas cas[] = {
        // A single seed captures the last two and ends the game.
        {plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 80), true},
        {plateau("0 0 0 0 0 0 0 0 1", "1 0 0 0 0 0 0 0 1", 79, 81), false},
        {plateau("0 0 0 0 0 0 0 1 1", "0 0 0 0 0 0 0 0 2", 78, 80), true},
    };
    // One thread: with two, the other thread's entries in the table may put
    // the proof off by a few plies (never make a false one).
    for (const Cas& c : cas) {
        TableTransposition table(16);
        const ChoixMaitre choix = penserMaitre(c.jeu, c.cpuJ1, Echeance(), nullptr, &table, 1);
        EXPECT_TRUE(choix.prouvee) << test::decrire(c.jeu);
        EXPECT_TRUE(legal(c.jeu, c.cpuJ1, choix.trou));
        // The final margin of best play, as the exact levels find it deep
        // enough to see every game end: a win counts ValeurGagnee more.
        const int32_t marge = valeurMinMax(c.jeu, 40, true, c.cpuJ1);
        const int32_t attendu = marge > 0 ? ValeurGagnee + 10 * marge : marge < 0 ? -ValeurGagnee + 10 * marge : 0;
        EXPECT_EQ(choix.valeur, attendu) << test::decrire(c.jeu);
    }
}

TEST(Maitre, NoLegalMoveGivesNoHole)
{
    const T_TableauJeu jeu = plateau("0 0 0 0 0 0 0 0 0", "3 0 0 0 0 0 0 0 0", 80, 79);
    EXPECT_EQ(penserMaitre(jeu, false, Echeance()).trou, 0);
}

} // namespace
