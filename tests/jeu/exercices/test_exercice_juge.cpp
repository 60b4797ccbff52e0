// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The judge's exercises: which judgements make one, the theme read from the
// comparison of the move with the others, the text form's new fields, and
// the whole making and checking again, at a short time, on positions where
// the judge's mind is made up at once.
#include "jeu/exercices/exercice_juge.h"

#include "jeu/analyse/analyse.h"
#include "tests/jugement_fixe.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

using namespace pelumar;
using pelumar::test::jugementFixe;
using pelumar::test::plateau;
using pelumar::test::VerdictFixe;

namespace {

struct CasCoupDuJuge {
    const char* nom;
    std::vector<VerdictFixe> verdicts;
    std::optional<T_CoupJuge> attendu;
};

void PrintTo(const CasCoupDuJuge& c, std::ostream* os) { *os << c.nom; }

class CoupDuJugeTable : public ::testing::TestWithParam<CasCoupDuJuge> {};

TEST_P(CoupDuJugeTable, EveryOtherMoveIsAMistake)
{
    EXPECT_EQ(coupDuJuge(jugementFixe(1, GetParam().verdicts)), GetParam().attendu);
}

constexpr int32_t Gagne = ValeurGagnee;

INSTANTIATE_TEST_SUITE_P(
    Exercices, CoupDuJugeTable,
    ::testing::Values(
        CasCoupDuJuge{"FirmlyBestByFiveSeeds", {{3, 40}, {5, -15}, {7, -60}}, T_CoupJuge{3, 5, 55}},
        CasCoupDuJuge{"AnotherWithinFiveSeeds", {{3, 40}, {5, -5}, {7, -60}}, std::nullopt},
        CasCoupDuJuge{"AnotherNotHeldFirmly", {{3, 40}, {5, -60, {}, false}, {7, -60}}, std::nullopt},
        // The losses held all the same (the swing of the whole position
        // taken off): the best's own value need not be.
        CasCoupDuJuge{"TheBestNotHeldFirmly", {{3, 40, {}, false}, {5, -60}, {7, -60}}, T_CoupJuge{3, 5, 100}},
        CasCoupDuJuge{"OneMoveOnly", {{3, 40}}, std::nullopt},
        // Already lost by more than ten seeds: no lesson in it.
        CasCoupDuJuge{"AlreadyLost", {{3, -110}, {5, -200}}, std::nullopt},
        CasCoupDuJuge{"LostByTenAtMost", {{3, -100}, {5, -200}}, T_CoupJuge{3, 5, 100}},
        // The only move that keeps a certain win, by little.
        CasCoupDuJuge{
            "KeepsTheWin",
            {{3, Gagne + 20, {}, true, true}, {5, -Gagne - 10, {}, true, true}, {7, -Gagne - 40, {}, true, true}},
            T_CoupJuge{3, 5, 30, T_Exercice::Garde::Gain}},
        // Far behind, but the draw is saved: that is the lesson.
        CasCoupDuJuge{"SavesTheDraw",
                      {{3, 0, {}, true, true}, {5, -Gagne - 10, {}, true, true}},
                      T_CoupJuge{3, 5, 10, T_Exercice::Garde::Nulle}},
        // One other throws the certain win away by 3 seeds, the next best by
        // value loses 8 seeds of an estimate: the move is the one that keeps the win.
        CasCoupDuJuge{"KeepsTheWinAmongEstimates",
                      {{3, Gagne + 20, {}, true, true}, {5, -Gagne - 10, {}, true, true}, {7, -60}},
                      T_CoupJuge{3, 7, 30, T_Exercice::Garde::Gain}},
        CasCoupDuJuge{
            "TwoMovesKeepTheWin",
            {{3, Gagne + 20, {}, true, true}, {5, Gagne + 10, {}, true, true}, {7, -Gagne - 40, {}, true, true}},
            std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

// Far from the end a position's values swing together from depth to depth:
// a loss that holds at the last two depths once that swing is taken off is
// held, though no value alone is.
TEST(ExercicesDuJuge, ALossThatHoldsOverTwoDepthsCounts)
{
    JugeRacine racine;
    for (const auto& [trou, valeur, avant] : {std::tuple{3, 375, 455}, {4, 319, 395}, {5, 221, 277}}) {
        ValeurRacine v;
        v.trou = trou;
        v.valeur = valeur;
        v.valeurPrecedente = avant;
        v.aPrecedente = true;
        v.profondeur = 18;
        v.ligne = {trou};
        racine.coups.push_back(v);
    }
    T_Jugement j = jugementDe(racine, 1);
    ASSERT_FALSE(j.meilleur()->ferme);
    EXPECT_EQ(coupDuJuge(j), (T_CoupJuge{3, 4, 56}));
    // 4's loss was 1 seed the depth before: it does not hold.
    racine.coups[1].valeurPrecedente = 445;
    EXPECT_FALSE(coupDuJuge(jugementDe(racine, 1)));
}

struct CasThemeDuJuge {
    const char* nom;
    T_TableauJeu jeu;
    std::vector<VerdictFixe> verdicts;
    T_Theme attendu;
};

void PrintTo(const CasThemeDuJuge& c, std::ostream* os) { *os << c.nom; }

class ThemeDuJugeTable : public ::testing::TestWithParam<CasThemeDuJuge> {};

TEST_P(ThemeDuJugeTable, ComesFromTheComparison)
{
    const T_Jugement j = jugementFixe(1, GetParam().verdicts);
    const auto c = coupDuJuge(j);
    ASSERT_TRUE(c);
    EXPECT_EQ(themeDuJuge(GetParam().jeu, j, *c), GetParam().attendu);
}

const T_TableauJeu Depart = positionDepart();

INSTANTIATE_TEST_SUITE_P(
    Exercices, ThemeDuJugeTable,
    ::testing::Values(
        // 8 makes a tuz on hole 6 of the top row; 9 takes nothing.
        CasThemeDuJuge{
            "TuzMadeNow", plateau("0 0 0 0 0 2 0 0 5", "0 0 0 0 0 0 0 6 3", 70, 76), {{8, 60}, {9, 0}}, T_Theme::Tuz},
        // 9 takes 10 at once, 1 nothing, and no other move is judged.
        CasThemeDuJuge{"ACaptureNoOtherMatches", Depart, {{9, 100}, {1, 0}}, T_Theme::Prise},
        // At the start every hole but 1 takes 10 at once: the best's capture
        // is no lesson of its own.
        CasThemeDuJuge{"EveryMoveCapturesAsMuch", Depart, {{9, 100}, {1, 0}, {2, 0}}, T_Theme::PlusLoin},
        // After 6 the opponent's 2 takes 2 seeds on hole 6; after 4 it
        // makes his tuz there.
        CasThemeDuJuge{"ATuzTheNextBestAllows",
                       plateau("0 8 0 0 0 0 0 0 5", "0 0 0 1 0 2 0 0 3", 70, 73),
                       {{6, 0, {6, 2}}, {4, -200, {4, 2}}},
                       T_Theme::TuzEmpeche},
        // 9 ends the game with the store at 82.
        CasThemeDuJuge{"TheGamesEnd",
                       plateau("4 4 4 4 4 4 4 4 3", "3 3 3 3 3 3 3 3 2", 78, 23),
                       {{9, Gagne + 520, {}, true, true}, {1, 100}},
                       T_Theme::Fin}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ExercicesDuJuge, TheNextBestAndWhatIsKeptReadBack)
{
    const std::string ligne = "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 | margin 9 | theme later | "
                              "depth 3 | second 2 | keeps draw";
    const T_Exercice ex = lireExercice(ligne);
    EXPECT_EQ(ex.second, 2);
    EXPECT_EQ(ex.garde, T_Exercice::Garde::Nulle);
    EXPECT_EQ(ex.theme, T_Theme::PlusLoin);
    EXPECT_EQ(ecrireExercice(ex), ligne);
    // Each field alone, and none: the old lines read as they were.
    for (const std::string fin : {" | second 2", " | keeps win", ""}) {
        const std::string l = "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 | margin 9 | theme capture | "
                              "depth 3"
                              + fin;
        EXPECT_EQ(ecrireExercice(lireExercice(l)), l);
    }
}

// Made and checked again by the real judge, at a short time, near the end
// where its values are proven at once: player 1's 1 is the one move that
// keeps the game won.
TEST(ExercicesDuJuge, MadeThenCheckedAgain)
{
    const T_TableauJeu jeu = plateau("1 0 0 0 0 0 0 0 1", "1 0 1 0 0 0 1 0 0", 77, 80, 8, 4);
    TableTransposition table(16);
    const auto ex = exerciceDuJuge(jeu, 1, 100, table, 1);
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->ligne.front(), 1);
    EXPECT_EQ(ex->garde, T_Exercice::Garde::Gain);
    EXPECT_EQ(ex->theme, T_Theme::Fin);
    EXPECT_NE(ex->second, 0);
    const auto encore = reverifierExercice(*ex, 300, table, 1);
    ASSERT_TRUE(encore);
    EXPECT_EQ(encore->ligne.front(), 1);
    // A first move the judge does not hold is dropped.
    T_Exercice autre = *ex;
    autre.ligne = {ex->second};
    EXPECT_FALSE(reverifierExercice(autre, 100, table, 1));
}

} // namespace
