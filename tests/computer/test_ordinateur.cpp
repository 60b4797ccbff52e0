// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent: exact values against the plain full-width search,
// and the choice among the best and second-best holes.
#include "computer/banc.h"
#include "computer/choix.h"
#include "computer/minmax.h"
#include "tests/affichage_enregistre.h"
#include "tests/injection.h"
#include "tests/plateau.h"
#include "tests/reference_minmax.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

using namespace pelumar;
using pelumar::test::plateau;

namespace {

// Positions reached by random play of varied length, both sides to move.
const std::vector<T_TableauJeu>& positionsAleatoires()
{
    // Built once, at the first call, and shared by the tests. The fixed seed keeps each index on
    // the same position from run to run, which the tests that pick positions 17 and 40 rely on;
    // changing the seed, the count or the lengths changes what they examine.
    static const std::vector<T_TableauJeu> positions = [] {
        std::vector<T_TableauJeu> v;
        std::mt19937 alea(4242);
        while (v.size() < 160)
            v.push_back(jouerAuHasard(alea, static_cast<int>(alea() % 90)).jeu); // ended games included
        return v;
    }();
    return positions;
}

TEST(ValeurMinMax, EqualsTheFullWidthSearchOnRandomPositions)
{
    // 160 positions, two sides, two levels and depths 0 to 5 make 3840 comparisons. The assertion
    // is fatal, so the first mismatch ends the test with its position instead of flooding the
    // output.
    for (const T_TableauJeu& jeu : positionsAleatoires())
        for (bool cpuJ1 : {true, false})
            for (bool estMax : {true, false})
                for (int32_t profondeur = 0; profondeur <= 5; ++profondeur)
                    ASSERT_EQ(valeurMinMax(jeu, profondeur, estMax, cpuJ1),
                              test::valeurMinMaxReference(jeu, profondeur, estMax, cpuJ1))
                        << test::decrire(jeu) << " cpuJ1=" << cpuJ1 << " estMax=" << estMax << " depth=" << profondeur;
}

TEST(ValeurMinMax, ReadsTheProgramWideComputerSide)
{
    const T_TableauJeu jeu = positionsAleatoires()[17];
    // Only fills the fourth parameter; its content is not looked at.
    int32_t gagne;
    for (bool cote : {true, false}) {
        // ValeurMinMax takes no side argument and reads this global, unlike valeurMinMax, so it
        // has to be set before each call. The loop leaves it at false; the JouerCPU tests set it
        // again for themselves.
        joueurCPU = cote;
        EXPECT_EQ(ValeurMinMax(jeu, 3, true, gagne), test::valeurMinMaxReference(jeu, 3, true, cote));
    }
}

TEST(ValeurMinMax, LeafIsTheStoreDifferenceWhateverTheLevel)
{
    // Stores of 30 and 40 give 30 - 40 = -10 when the computer is player 1 and +10 when it is
    // player 2. At depth 0 the seeds still in the holes count for nothing, nor does it matter
    // whose turn it is.
    const T_TableauJeu jeu = plateau("1 2 3 4 5 6 7 8 9", "9 8 7 6 5 4 3 2 1", 30, 40);
    for (bool estMax : {true, false}) {
        EXPECT_EQ(valeurMinMax(jeu, 0, estMax, true), -10);
        EXPECT_EQ(valeurMinMax(jeu, 0, estMax, false), 10);
    }
    // A game over: no move for either side, the same value at every depth.
    const T_TableauJeu fini = plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 85, 77);
    for (int32_t profondeur = 0; profondeur <= 10; ++profondeur)
        for (bool estMax : {true, false}) {
            EXPECT_EQ(valeurMinMax(fini, profondeur, estMax, true), 8);
            EXPECT_EQ(valeurMinMax(fini, profondeur, estMax, false), -8);
        }
}

TEST(ValeurMinMax, LinesThatAllEndKeepTheirValueAtGreaterDepths)
{
    // Player 1's single seed captures the last two seeds and ends the game.
    const T_TableauJeu jeu = plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 80);
    for (int32_t profondeur = 1; profondeur <= 8; ++profondeur)
        EXPECT_EQ(valeurMinMax(jeu, profondeur, true, true), 2);
}

// Compares what the choice of a move uses: the two best scores and the holes that reach them, in
// order. The lists start at index 1. The counts are checked fatally before the entries are read,
// but a fatal failure leaves this helper alone and the caller carries on.
void attendreMemesListes(const EvaluationCPU& e, const EvaluationCPU& ref)
{
    ASSERT_EQ(e.coupsPossibles_.nb_coups, ref.coupsPossibles_.nb_coups);
    EXPECT_EQ(e.max, ref.max);
    EXPECT_EQ(e.max2, ref.max2);
    ASSERT_EQ(e.nb_meilleursCoups, ref.nb_meilleursCoups);
    ASSERT_EQ(e.nb_meilleursCoups2, ref.nb_meilleursCoups2);
    for (int k = 1; k <= ref.nb_meilleursCoups; ++k)
        EXPECT_EQ(e.meilleursCoups[k], ref.meilleursCoups[k]);
    for (int k = 1; k <= ref.nb_meilleursCoups2; ++k)
        EXPECT_EQ(e.meilleursCoups2[k], ref.meilleursCoups2[k]);
}

// Both precisions against the full-width choice, with each number of threads:
// every value when all are asked for, the lists and their scores when only
// the two best are.
void attendreCommeLaReference(const T_TableauJeu& jeu, bool cpuJ1, int32_t profondeur,
                              std::initializer_list<int> fils = {0})
{
    // The full-width reference is computed once and serves each thread count and both precisions,
    // as it depends on the position, the side and the depth alone.
    const EvaluationCPU ref = test::evaluationReference(jeu, cpuJ1, profondeur);
    for (int f : fils) {
        // The comparisons sit in a shared helper, so without this trace a failure would not tell
        // which position, side, depth or thread count it came from.
        SCOPED_TRACE(test::decrire(jeu) + " cpuJ1=" + std::to_string(cpuJ1) + " depth=" + std::to_string(profondeur)
                     + " threads=" + std::to_string(f));
        const EvaluationCPU toutes =
            evaluerCoupsCPU(jeu, cpuJ1, profondeur, Precision::ToutesLesValeurs, nullptr, nullptr, nullptr, f);
        attendreMemesListes(toutes, ref);
        for (int k = 1; k <= ref.coupsPossibles_.nb_coups; ++k) {
            EXPECT_EQ(toutes.tableauCoups[k].coup, ref.tableauCoups[k].coup);
            EXPECT_EQ(toutes.tableauCoups[k].valeur, ref.tableauCoups[k].valeur);
        }
        attendreMemesListes(
            evaluerCoupsCPU(jeu, cpuJ1, profondeur, Precision::DeuxMeilleursScores, nullptr, nullptr, nullptr, f), ref);
    }
}

TEST(EvaluationCPU, ScoresAndListsEqualTheFullWidthChoice)
{
    for (const T_TableauJeu& jeu : positionsAleatoires())
        for (bool cpuJ1 : {true, false})
            for (int32_t profondeur = 0; profondeur <= 3; ++profondeur)
                attendreCommeLaReference(jeu, cpuJ1, profondeur);
}

// Endgames of random games: few seeds left, so that the full-width tree stays
// small enough to compare with at depths where the table, the move ordering,
// the root's windows and, from depth 6, the other threads all take part.
const T_TableauJeu FinsDePartie[] = {
    plateau("4 0 2 0 0 3 0 0 0", "0 0 0 4 1 0 0 2 0", 72, 74, 9, 2),
    plateau("0 0 0 1 0 0 1 1 0", "0 2 1 1 0 0 0 6 0", 72, 77, 6, 5),
    plateau("3 2 2 1 0 0 1 0 0", "0 0 2 0 0 3 0 1 3", 80, 64, 9, -1),
    plateau("4 0 5 0 0 2 0 1 0", "0 1 2 0 0 0 1 1 1", 66, 78, -1, 4),
    plateau("0 3 0 1 0 0 0 2 0", "0 0 1 2 0 1 1 1 3", 79, 68, 6, 1),
    plateau("0 2 2 0 0 0 0 4 2", "0 0 1 1 1 1 1 0 1", 80, 66, 6, 2),
    plateau("1 1 1 1 0 1 0 2 0", "0 0 1 1 0 0 0 1 0", 74, 78, 5, 6),
    plateau("0 0 2 1 0 0 0 1 0", "0 1 9 0 0 1 2 1 0", 72, 72, 7, 4),
    plateau("1 0 0 4 3 0 0 2 0", "0 0 0 0 0 1 0 2 1", 74, 74, 9, 1),
    plateau("1 0 0 2 0 2 2 1 1", "0 1 1 0 2 0 0 0 1", 80, 68, 3, 6),
    plateau("1 5 0 0 1 0 0 0 0", "0 0 0 1 0 1 2 0 2", 78, 71, 8, 3),
    plateau("2 0 4 0 2 0 0 0 0", "1 1 0 1 0 0 1 2 0", 69, 79, 8, 6),
    plateau("3 0 0 1 2 2 0 2 0", "0 1 0 0 0 2 1 0 1", 74, 73, 9, 1),
    plateau("12 0 2 0 1 0 2 1 0", "0 1 0 0 0 0 0 1 1", 62, 79, 6, 3),
};

// The parameter is the depth, so each depth runs and is reported as a test of its own.
class EvaluationProfonde : public ::testing::TestWithParam<int32_t> {};

TEST_P(EvaluationProfonde, EqualsTheFullWidthChoiceInEndgames)
{
    // 14 endgames, each for both sides and with 1, 2 and 4 threads, at the depth given by the
    // parameter.
    for (const T_TableauJeu& jeu : FinsDePartie)
        for (bool cpuJ1 : {true, false})
            attendreCommeLaReference(jeu, cpuJ1, GetParam(), {1, 2, 4});
}

// The upper end of Range is excluded: depths 4 to 8, on both sides of depth 6 where the other
// threads come in. The names read profondeur4 to profondeur8, since a test name may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EvaluationCPU, EvaluationProfonde, ::testing::Range(4, 9),
                         [](const auto& info) { return "profondeur" + std::to_string(info.param); });

// Two or four threads share the candidates from depth 6 on: they may change
// the time and the node count, never a value or a list. Every value is
// compared when all are exact; the lists and their scores when only the two
// best are.
class PlusieursFils : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlusieursFils, GiveTheSameScoresAndListsAsOne)
{
    const int32_t profondeur = GetParam();
    for (const PositionBanc& p : positionsBanc()) {
        SCOPED_TRACE(test::decrire(p.jeu) + " cpuJ1=" + std::to_string(p.cpuEstJoueur1));
        for (Precision precision : {Precision::ToutesLesValeurs, Precision::DeuxMeilleursScores}) {
            // The search on one thread is the reference here, not the full-width one, so this test
            // shows agreement between thread counts; the endgame test above ties the values to the
            // full-width search.
            const EvaluationCPU un =
                evaluerCoupsCPU(p.jeu, p.cpuEstJoueur1, profondeur, precision, nullptr, nullptr, nullptr, 1);
            for (int fils : {2, 4}) {
                SCOPED_TRACE(std::to_string(fils) + " threads");
                const EvaluationCPU plusieurs =
                    evaluerCoupsCPU(p.jeu, p.cpuEstJoueur1, profondeur, precision, nullptr, nullptr, nullptr, fils);
                attendreMemesListes(plusieurs, un);
                // With DeuxMeilleursScores the scores of the other candidates need not be exact
                // and may vary with the threads, so only the lists are compared in that case.
                if (precision == Precision::ToutesLesValeurs) {
                    for (int k = 1; k <= un.coupsPossibles_.nb_coups; ++k)
                        EXPECT_EQ(plusieurs.tableauCoups[k].valeur, un.tableauCoups[k].valeur) << "candidate " << k;
                }
            }
        }
    }
}

// Depths 6, 7 and 8, as the upper end is excluded; below 6 the candidates are not shared and there
// would be nothing to compare.
INSTANTIATE_TEST_SUITE_P(EvaluationCPU, PlusieursFils, ::testing::Range(6, 9),
                         [](const auto& info) { return "profondeur" + std::to_string(info.param); });

TEST(EvaluationCPU, DepthZeroJudgesTheMoveByTheStoresRightAfterIt)
{
    // Player 2's hole 1 captures 10 from the start; every other hole nothing.
    const EvaluationCPU e = evaluerCoupsCPU(positionDepart(), false, 0, Precision::ToutesLesValeurs);
    // From the start all nine holes can be played. Holes 1 to 8 each bring a hole of 9 to 10 and
    // capture it, so the stores differ by 10 - 0 = 10 right after the move; hole 9 captures
    // nothing and stays at 0.
    ASSERT_EQ(e.coupsPossibles_.nb_coups, 9);
    EXPECT_EQ(e.tableauCoups[1].valeur, 10);
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(e.tableauCoups[k].valeur, 10) << "holes 2..8 capture the 10 of the hole they reach";
    EXPECT_EQ(e.tableauCoups[9].valeur, 0);
}

// Draws handed out in order; records the n of each request.
struct HasardScripte : Hasard {
    std::deque<int32_t> tirages;
    std::vector<int32_t> demandes;
    // The scripted value is returned as it is, without a check against n, so a test must script
    // draws that fit the list it expects. The request is recorded first, which keeps even an
    // unexpected one visible in demandes.
    int32_t tirer(int32_t n) override
    {
        demandes.push_back(n);
        if (tirages.empty()) {
            // ADD_FAILURE marks the test as failed without leaving the function, which has to
            // return a value; the return of 0 then avoids reading the front of an empty queue.
            ADD_FAILURE() << "unexpected draw";
            return 0;
        }
        const int32_t t = tirages.front();
        tirages.pop_front();
        return t;
    }
};

// Builds an evaluation from given scores without any search, so that the choice can be tested
// alone. The counter is raised before each write because the arrays start at index 1, and the
// ranking comes last because it needs all the scores.
EvaluationCPU evaluationAvecScores(std::initializer_list<std::pair<uint8_t, int32_t>> scores)
{
    EvaluationCPU e;
    for (auto [trou, valeur] : scores) {
        ++e.coupsPossibles_.nb_coups;
        e.coupsPossibles_.coups[e.coupsPossibles_.nb_coups] = trou;
        e.tableauCoups[e.coupsPossibles_.nb_coups] = {trou, valeur};
    }
    classerCoupsCPU(e);
    return e;
}

TEST(ChoixCPU, BestAndSecondListsFromTheScores)
{
    // The best score, 5, is shared by holes 1 and 4 and the second, 3, by holes 2 and 9; hole 7
    // with -2 falls in neither list. Both lists keep the order of the candidates.
    const EvaluationCPU e = evaluationAvecScores({{1, 5}, {2, 3}, {4, 5}, {7, -2}, {9, 3}});
    EXPECT_EQ(e.max, 5.0);
    EXPECT_EQ(e.max2, 3.0);
    ASSERT_EQ(e.nb_meilleursCoups, 2);
    EXPECT_EQ(e.meilleursCoups[1], 1);
    EXPECT_EQ(e.meilleursCoups[2], 4);
    ASSERT_EQ(e.nb_meilleursCoups2, 2);
    EXPECT_EQ(e.meilleursCoups2[1], 2);
    EXPECT_EQ(e.meilleursCoups2[2], 9);
    // Whatever the draws, hole 7 is never played.
    for (int32_t diff : {0, 50, 100})
        for (int32_t r = 0; r < 100; ++r)
            for (int32_t index = 0; index < 2; ++index) {
                // A new script for each choice, since a choice uses up both draws. An index of 0
                // or 1 fits either list, as each holds two holes.
                HasardScripte hasard;
                hasard.tirages = {r, index};
                EXPECT_NE(choisirCoupCPU(e, diff, hasard), 7);
            }
}

// tirage is the first draw, from 0 to 99, which decides between the two lists; attendu is the hole
// expected when the second draw is 1.
struct CasTirage {
    const char* nom;
    int32_t difficulte;
    int32_t tirage;
    uint8_t attendu;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CasTirage& c, std::ostream* os) { *os << c.nom; }

class ChoixParTirage : public ::testing::TestWithParam<CasTirage> {};

TEST_P(ChoixParTirage, DrawsTwiceInOrderAndPicksTheList)
{
    const EvaluationCPU e = evaluationAvecScores({{1, 5}, {2, 3}, {4, 5}, {7, -2}, {9, 3}});
    HasardScripte hasard;
    // The second draw, 1, takes the second entry of the chosen list: hole 4 from the best, hole 9
    // from the second. The first request is out of 100, the next out of the size of that list,
    // here 2 for both.
    hasard.tirages = {GetParam().tirage, 1};
    EXPECT_EQ(choisirCoupCPU(e, GetParam().difficulte, hasard), GetParam().attendu);
    EXPECT_EQ(hasard.demandes, (std::vector<int32_t>{100, 2}));
}

// The best list is taken when the draw is below chancesMeilleurCoup. Difficulty 25 gives 50, so 49
// takes the best and 50 the second; at 0 even a draw of 0 is not below 0; at 99 and 100 the
// chances are 100 and the highest draw, 99, still takes the best.
INSTANTIATE_TEST_SUITE_P(ChoixCPU, ChoixParTirage,
                         ::testing::Values(CasTirage{"diff25_tirage50_second", 25, 50, 9},
                                           CasTirage{"diff25_tirage49_meilleur", 25, 49, 4},
                                           CasTirage{"diff0_tirage0_second", 0, 0, 9},
                                           CasTirage{"diff100_tirage99_meilleur", 100, 99, 4},
                                           CasTirage{"diff99_tirage99_meilleur", 99, 99, 4}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(ChoixCPU, SingleHoleStillDrawsTwice)
{
    const EvaluationCPU e = evaluationAvecScores({{6, -4}});
    HasardScripte hasard;
    // At difficulty 0 a draw of 99 points to the second list, which is empty, so the best one is
    // used instead. The second draw still takes place, out of 1: the number of draws does not
    // depend on how many holes there are.
    hasard.tirages = {99, 0};
    EXPECT_EQ(choisirCoupCPU(e, 0, hasard), 6);
    EXPECT_EQ(hasard.demandes, (std::vector<int32_t>{100, 1}));
}

TEST(ChoixCPU, EqualScoresLeaveTheSecondListEmpty)
{
    const EvaluationCPU e = evaluationAvecScores({{2, 7}, {3, 7}, {8, 7}});
    EXPECT_EQ(e.nb_meilleursCoups2, 0);
    // With no second score, max2 keeps this very low value, so it is nb_meilleursCoups2 that tells
    // whether there is a second list.
    EXPECT_EQ(e.max2, -999999.0);
    for (int32_t index = 0; index < 3; ++index) {
        HasardScripte hasard;
        hasard.tirages = {99, index};
        EXPECT_EQ(choisirCoupCPU(e, 0, hasard), e.meilleursCoups[index + 1]);
        EXPECT_EQ(hasard.demandes.back(), 3);
    }
}

TEST(ChoixCPU, ChancesOfTheBestList)
{
    // The values match 10 times the square root of the difficulty, rounded up: 10 gives 31.6, so
    // 32, and 50 gives 70.7, so 71. Difficulty 99 tells the roundings apart: 99.499 becomes 100,
    // where rounding to the nearest would give 99.
    const std::pair<int32_t, int32_t> table[] = {{0, 0},   {1, 10},  {4, 20},  {9, 30},  {10, 32},  {25, 50},  {36, 60},
                                                 {50, 71}, {64, 80}, {75, 87}, {90, 95}, {99, 100}, {100, 100}};
    for (auto [diff, chances] : table)
        EXPECT_EQ(chancesMeilleurCoup(diff), chances) << diff;
}

TEST(JouerCPU, NoLegalMoveShowsTheMessageAndDrawsNothing)
{
    test::AffichageEnregistre affichage;
    HasardScripte hasard;
    // Declared after the objects they inject, these two are destroyed before them, so neither
    // outlives what it refers to.
    const test::AffichageInjecte affichageInjecte(affichage);
    const test::HasardInjecte hasardInjecte(hasard);
    // JouerCPU takes no arguments: the board, the side, the depth and the difficulty are globals
    // that must be in place before the call.
    TableauJeu = plateau("0 0 0 0 0 0 0 0 0", "3 0 0 0 0 0 0 0 0", 80, 79);
    joueurCPU = false;
    profondeur = 4;
    difficulte = 100;
    // 0 stands for no move, which is possible because holes are numbered from 1.
    EXPECT_EQ(JouerCPU(), 0);
    EXPECT_EQ(affichage.etapes, std::vector<std::string>{"message:L'ordinateur ne peut pas jouer ! A vous !"});
    EXPECT_TRUE(hasard.demandes.empty());
}

TEST(JouerCPU, PlaysABestHoleOfItsRowAndLeavesTableauJeuAlone)
{
    HasardScripte hasard;
    const test::HasardInjecte injection(hasard);
    for (bool cote : {true, false}) {
        TableauJeu = positionsAleatoires()[40];
        const T_TableauJeu avant = TableauJeu;
        joueurCPU = cote;
        profondeur = 3;
        difficulte = 100;
        // At difficulty 100 a first draw of 0 takes the best list and the second 0 its first
        // entry, hence the comparison with meilleursCoups[1]. The assignment replaces whatever is
        // left of the script, so each side starts with exactly two draws.
        hasard.tirages = {0, 0};
        const uint8_t trou = JouerCPU();
        EXPECT_EQ(TableauJeu, avant);
        // Computed from the copy made before the call, so the expected hole does not depend on
        // what JouerCPU may do to the global board.
        const EvaluationCPU ref = test::evaluationReference(avant, cote, 3);
        EXPECT_EQ(trou, ref.meilleursCoups[1]);
    }
}

} // namespace
