// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The terms of the master's judgement as read from a board, and their weights
// as the build and the tools read them.
#include "computer/poids_maitre.h"
#include "computer/termes_maitre.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

using namespace pelumar;

namespace {

struct CasTermes {
    const char* nom;
    T_TableauJeu jeu;
    int32_t joueur;
    TermesPosition attendus;
};

TermesPosition termes(int32_t kazans, int32_t enJeu, std::array<int32_t, NbTermesLineaires> lineaires, int32_t tuzMoi,
                      int32_t tuzLui)
{
    TermesPosition t;
    t.kazans = kazans;
    t.grainsEnJeu = enJeu;
    t.termes = lineaires;
    t.tuzMoi = tuzMoi;
    t.tuzLui = tuzLui;
    return t;
}

// Rangees, Mobilite, CiblesLui, CiblesMoi, Approche; then each
// tuz's place in the other's row, counted the way the seeds go (player 1's
// tuz in row 1 from hole 9 to hole 2, player 2's in row 2 from hole 1 to 8).
const CasTermes Cas[] = {
    {"the start", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 9 9 9 9 9 9 9"), 1, termes(0, 162, {0, 0, 9, 9, 0}, -1, -1)},
    {"empty holes, odd counts, the rows' seeds, for player 2",
     test::plateau("0 2 0 4 1 0 0 30 3", "1 1 1 1 1 0 0 0 12", 60, 45), 2,
     termes(-15, 57, {40 - 17, 5 - 6, 5, 2, 0}, -1, -1)},
    {"near the 81 seeds: only what lies beyond 60 counts",
     test::plateau("1 0 0 0 0 0 0 0 0", "2 0 0 0 0 0 0 0 0", 70, 89), 1, termes(-19, 3, {1, 0, 1, 0, 10 - 29}, -1, -1)},
    {"player 1's tuz in row 1 hole 9, the first the seeds reach; player 2's in row 2 hole 8, the last",
     test::plateau("5 5 5 5 5 5 5 5 0", "5 5 5 5 5 5 5 0 5", 40, 42, 9, 8), 1, termes(-2, 80, {0, 0, 8, 8, 0}, 0, 7)},
    {"the same seen by player 2", test::plateau("5 5 5 5 5 5 5 5 0", "5 5 5 5 5 5 5 0 5", 40, 42, 9, 8), 2,
     termes(2, 80, {0, 0, 8, 8, 0}, 7, 0)},
    {"player 1's tuz in row 1 hole 2, player 2's in row 2 hole 1",
     test::plateau("4 0 4 4 4 4 4 4 4", "0 4 4 4 4 4 4 4 4", 30, 68, 2, 1), 1, termes(-38, 64, {0, 0, 0, 0, -8}, 7, 0)},
};

TEST(TermesMaitre, ReadFromTheBoardForTheSideToMove)
{
    for (const CasTermes& c : Cas) {
        PlateauOctets p;
        ASSERT_TRUE(versOctets(c.jeu, p)) << c.nom;
        const TermesPosition t = termesPosition(p, c.joueur);
        EXPECT_EQ(t.kazans, c.attendus.kazans) << c.nom;
        EXPECT_EQ(t.grainsEnJeu, c.attendus.grainsEnJeu) << c.nom;
        for (int32_t k = 0; k < NbTermesLineaires; ++k)
            EXPECT_EQ(t.termes[k], c.attendus.termes[k]) << c.nom << ": " << NomsTermes[k];
        EXPECT_EQ(t.tuzMoi, c.attendus.tuzMoi) << c.nom;
        EXPECT_EQ(t.tuzLui, c.attendus.tuzLui) << c.nom;
    }
}

// Each weight counts in full with all seeds in the holes (debut) or with
// none (fin), and in proportion between; the stores at 10 a seed.
TEST(TermesMaitre, WeightsGoFromTheStartToTheEndWithTheSeedsLeft)
{
    PoidsMaitre poids;
    poids.debut[Mobilite] = 300;
    poids.fin[Mobilite] = -100;
    poids.debut[Tuz1 + 3] = 2000;
    TermesPosition t;
    t.kazans = 2;
    t.termes[Mobilite] = 2;
    t.tuzMoi = 3;
    for (const auto& [enJeu, attendu] :
         {std::pair{162, 20 + 60 + 200}, std::pair{0, 20 - 20}, std::pair{81, 20 + 20 + 100}}) {
        t.grainsEnJeu = enJeu;
        EXPECT_EQ(valeurTermes(t, poids), attendu) << enJeu;
    }
    t.tuzLui = 3;
    t.grainsEnJeu = 162;
    EXPECT_EQ(valeurTermes(t, poids), 20 + 60);
}

} // namespace
