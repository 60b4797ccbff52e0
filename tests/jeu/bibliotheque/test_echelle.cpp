// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's table: the measured one, interpolation between measured
// difficulties, and the lines it refuses.
#include "jeu/bibliotheque/echelle.h"

#include <gtest/gtest.h>

using namespace pelumar;

namespace {

TEST(Echelle, LaTableMesureeSeLitEtTientSonAncre)
{
    const T_Echelle& e = T_Echelle::mesuree();
    ASSERT_FALSE(e.barreaux().empty());
    const auto ancre = e.niveau(1, 0);
    ASSERT_TRUE(ancre);
    // Depth 1 at difficulty 0 is the fixed point of the scale: a table measured again must still
    // put it at exactly 1000. No other level's value is pinned here, only its order.
    EXPECT_EQ(ancre->elo, 1000);
    for (int32_t p = 1; p <= 10; ++p) {
        const auto n = e.niveau(p, 100);
        ASSERT_TRUE(n) << "depth " << p;
        EXPECT_GT(n->elo, e.niveau(p, 0)->elo) << "depth " << p;
        EXPECT_GT(n->deviation, 0);
    }
    ASSERT_TRUE(e.maitre());
    EXPECT_GT(e.maitre()->elo, e.niveau(10, 100)->elo);
}

TEST(Echelle, InterpoleEntreLesDifficultesMesurees)
{
    const auto e = T_Echelle::lire("# a comment\n"
                                   "depth=3,difficulty=0\t1000\t1000\t1000\n"
                                   "depth=3,difficulty=50\t1400\t1302\t1498\n"
                                   "depth=3\t1800\t1702\t1898\n"
                                   "master=1000\t2600\t2404\t2796\n");
    ASSERT_TRUE(e);
    // Halfway between 1400 at difficulty 50 and 1800 at 100, which is what a depth line without a
    // difficulty stands for.
    EXPECT_DOUBLE_EQ(e->niveau(3, 75)->elo, 1600);
    // The last two columns bound a 95% interval: 1302 to 1498 is 98 each side, and 98 / 1.96 = 50.
    // Halfway to the zero-width interval at difficulty 0, that leaves 25.
    EXPECT_DOUBLE_EQ(e->niveau(3, 25)->deviation, 25);
    EXPECT_DOUBLE_EQ(e->maitre()->elo, 2600);
    EXPECT_FALSE(e->niveau(4, 100));
    EXPECT_FALSE(e->maitre(500));
    // 1590 would fall at 73.75. The answer is 75 (1600) although 74 would give 1592, so the search
    // moves in steps wider than one percent.
    EXPECT_EQ(*e->plusProche(1590), std::make_pair(3, 75));
    EXPECT_EQ(*e->plusProche(5000), std::make_pair(3, 100));
}

TEST(Echelle, RefuseUneLigneFausse)
{
    // Among them, spaces in place of tabs, and a value of 1000 outside its own interval of 1100 to
    // 1200.
    for (const char* texte : {"depth=3 1000 1000\n", "depth=11\t1\t0\t2\n", "depth=3\t1000\t1100\t1200\n",
                              "masterdepth=4\t1\t0\t2\n", "deep=3\t1\t0\t2\n"}) {
        std::string erreur;
        EXPECT_FALSE(T_Echelle::lire(texte, &erreur)) << texte;
        EXPECT_EQ(erreur.rfind("line 1: ", 0), 0u) << erreur;
    }
}

} // namespace
