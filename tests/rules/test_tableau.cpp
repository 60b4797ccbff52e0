// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tableau.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

using namespace pelumar;

// Checks the board: the step from one hole to the next around its 18 cells, the bounds of checked
// cell access, and the reset of the global game. The parameterised cases give caseSuivante one
// start cell each and compare where it leads, while the plain tests walk the ring from all 18
// starts and try rows and holes that do not exist. Row 2 is walked with rising hole numbers and
// row 1 with falling ones, the row changing at holes 9 and 1. The reset test works on the shared
// TableauJeu, the access tests on local boards.
struct PasAnneau {
    int32_t trou, rangee, trouSuivant, rangeeSuivante;
};

// Names the case in the test's name: hole and row, then where the step leads.
void PrintTo(const PasAnneau& p, std::ostream* os)
{
    *os << "hole " << p.trou << " row " << p.rangee << " -> hole " << p.trouSuivant << " row " << p.rangeeSuivante;
}

class CaseSuivante : public ::testing::TestWithParam<PasAnneau> {};

TEST_P(CaseSuivante, StepsAlongTheRing)
{
    const auto p = GetParam();
    // -7 is neither a hole nor a row, so an output that the call leaves unwritten cannot pass for
    // a right answer.
    int32_t trou = -7, rangee = -7;
    caseSuivante(p.trou, p.rangee, trou, rangee);
    EXPECT_EQ(trou, p.trouSuivant);
    EXPECT_EQ(rangee, p.rangeeSuivante);

    // The same variables in and out step the position in place.
    trou = p.trou;
    rangee = p.rangee;
    caseSuivante(trou, rangee, trou, rangee);
    EXPECT_EQ(trou, p.trouSuivant);
    EXPECT_EQ(rangee, p.rangeeSuivante);
}

INSTANTIATE_TEST_SUITE_P(Regles, CaseSuivante,
                         ::testing::Values(PasAnneau{9, 2, 9, 1}, // up at the right end
                                           PasAnneau{1, 1, 1, 2}, // down at the left end
                                           PasAnneau{5, 2, 6, 2}, PasAnneau{5, 1, 4, 1}, PasAnneau{1, 2, 2, 2},
                                           PasAnneau{9, 1, 8, 1}));

TEST(CaseSuivante, EighteenStepsVisitEveryHoleOnceAndComeBack)
{
    for (int32_t rangee0 = 1; rangee0 <= 2; ++rangee0) {
        for (int32_t trou0 = 1; trou0 <= NbTrous; ++trou0) {
            std::set<std::pair<int32_t, int32_t>> vues;
            int32_t trou = trou0, rangee = rangee0;
            for (int pas = 0; pas < NbCases; ++pas) {
                caseSuivante(trou, rangee, trou, rangee);
                // Recorded after the step, so the start cell enters the set only when the walk
                // comes back to it. 18 entries from 18 steps mean that no cell came twice.
                vues.insert({rangee, trou});
            }
            EXPECT_EQ(vues.size(), 18u);
            EXPECT_EQ(std::tie(trou, rangee), std::tie(trou0, rangee0));
        }
    }
}

TEST(CaseSuivante, RowOtherThanOneOrTwoLeavesOutputsAlone)
{
    for (int32_t rangee : {0, 3, -1}) {
        int32_t trou = 42, suivante = 43;
        caseSuivante(5, rangee, trou, suivante);
        EXPECT_EQ(trou, 42);
        EXPECT_EQ(suivante, 43);
    }
}

TEST(CaseSuivante, HoleOutsideTheRowThrows)
{
    int32_t t, r;
    EXPECT_THROW(caseSuivante(0, 1, t, r), std::out_of_range);
    EXPECT_THROW(caseSuivante(10, 2, t, r), std::out_of_range);
}

TEST(Tableau, CheckedAccessThrowsOutsideTheBoard)
{
    T_TableauJeu jeu = positionDepart();
    // The row comes first here and the hole second, the reverse of caseSuivante: tableau(3, 1)
    // fails on its row, tableau(2, 10) on its hole.
    EXPECT_EQ(jeu.tableau(1, 1), 9);
    EXPECT_THROW(jeu.tableau(0, 1), std::out_of_range);
    EXPECT_THROW(jeu.tableau(3, 1), std::out_of_range);
    EXPECT_THROW(jeu.tableau(1, 0), std::out_of_range);
    EXPECT_THROW(jeu.tableau(2, 10), std::out_of_range);
}

TEST(Tableau, RowsAndHolesAreIndependentCells)
{
    T_TableauJeu jeu;
    // The cells get 1 to 18, row 2 starting at 10, and all are written before any is read: two
    // coordinates sharing a cell would show the later number.
    int32_t n = 1;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            jeu.tableau(r, t) = n++;
    n = 1;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            EXPECT_EQ(jeu.tableau(r, t), n++);
}

TEST(ReinitialiserJeu, GivesTheStartPositionFromAnyState)
{
    // Every field checked below is first moved off its start value, so one that the reset forgets
    // is seen.
    TableauJeu.tableau.anneau.fill(0);
    TableauJeu.tableau(2, 4) = 77;
    TableauJeu.GrainsJ1 = 40;
    TableauJeu.GrainsJ2 = 45;
    TableauJeu.tuzPlayer1 = 3;
    TableauJeu.tuzPlayer2 = 6;
    ReinitialiserJeu();
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            EXPECT_EQ(TableauJeu.tableau(r, t), 9);
    EXPECT_EQ(TableauJeu.GrainsJ1, 0);
    EXPECT_EQ(TableauJeu.GrainsJ2, 0);
    EXPECT_EQ(TableauJeu.tuzPlayer1, PasDeTuz);
    EXPECT_EQ(TableauJeu.tuzPlayer2, PasDeTuz);
    // 18 holes of 9 seeds make 162, with both stores empty.
    EXPECT_EQ(totalGrains(TableauJeu), GrainsTotal);
}
