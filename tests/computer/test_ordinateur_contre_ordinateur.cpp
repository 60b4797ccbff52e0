// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the computer against itself: JouerCPU plays both sides by
// turns (joueurCPU flipped before each move), at every depth from 1 to 6 and
// several difficulties; the board is checked after every move.
#include "computer/choix.h"
#include "computer/minmax.h"
#include "rules/jouer.h"
#include "tests/injection.h"
#include "tests/invariants.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace pelumar;

namespace {

class OrdinateurContreOrdinateur : public ::testing::TestWithParam<std::tuple<int32_t, int32_t, uint64_t>> {};

TEST_P(OrdinateurContreOrdinateur, WholeGameKeepsTheBoardSound)
{
    const auto [prof, diff, graine] = GetParam();
    HasardStandard hasard(graine);
    const test::HasardInjecte injection(hasard);
    profondeur = prof;
    difficulte = diff;
    ReinitialiserJeu();
    bool joueur1 = true;
    int32_t gagne = 0;
    int coups = 0;
    for (; gagne == 0; ++coups) {
        ASSERT_LT(coups, 1000) << "a game ends";
        joueurCPU = joueur1;
        const T_TableauJeu avant = TableauJeu;
        const uint8_t trou = JouerCPU();
        ASSERT_EQ(TableauJeu, avant) << "the choice only looks";
        ASSERT_GE(trou, 1);
        ASSERT_LE(trou, 9);
        bool bon;
        const int32_t joueur = joueur1 ? 1 : 2;
        TableauJeu = Jouer(trou, 3 - joueur, joueur, TableauJeu, true, gagne, bon);
        ASSERT_TRUE(bon) << "the computer plays only legal holes";
        ASSERT_EQ(test::invariantRompu(TableauJeu, &avant), "") << test::decrire(TableauJeu);
        joueur1 = !joueur1;
    }
    EXPECT_NE(gagne, PartieNulle);
}

INSTANTIATE_TEST_SUITE_P(Parties, OrdinateurContreOrdinateur,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Values(0, 50, 100),
                                            ::testing::Values(uint64_t{1}, uint64_t{20261215})));

} // namespace
