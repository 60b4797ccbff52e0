// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A round of moves shared by a team's threads: the first to finish a move
// gives its result and the others on it give up, a move opened again drops
// what older attempts find, a result cut short stops the round; and a team
// runs its work on every thread it has.
#include "computer/racine_commune.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace pelumar;

namespace {

// Stands for a search: counts what the round asks of it.
struct Chercheur {
    int abandons = 0;
    int reprises = 0;
    void abandonner() { ++abandons; }
    void reprendre() { ++reprises; }
};

TEST(RondeCoups, TheFirstToFinishAMoveGivesItAndTheOthersOnItGiveUp)
{
    RondeCoups<Chercheur> ronde(2);
    Chercheur a, b, c;
    const auto pa = ronde.prendre(0, a);
    const auto pb = ronde.prendre(1, b);
    // Nothing left to take: c joins one of them, the first with the fewest.
    const auto pc = ronde.rejoindre(c);
    EXPECT_TRUE(pa.nouveau && pb.nouveau);
    EXPECT_FALSE(pc.nouveau);
    EXPECT_EQ(pc.i, 0);
    EXPECT_EQ(ronde.enCours(), 2);

    EXPECT_TRUE(ronde.finir(pc, c, true));
    EXPECT_EQ(a.abandons, 1);
    EXPECT_FALSE(ronde.finir(pa, a, false)); // given up: dropped, the round goes on
    EXPECT_FALSE(ronde.arretee());
    EXPECT_FALSE(ronde.complete());
    EXPECT_TRUE(ronde.finir(pb, b, true));
    EXPECT_TRUE(ronde.complete());
    EXPECT_EQ(ronde.rejoindre(a).i, -1);
    EXPECT_EQ(a.reprises + b.reprises + c.reprises, 3);
}

TEST(RondeCoups, AMoveOpenedAgainDropsTheOlderAttempt)
{
    RondeCoups<Chercheur> ronde(1);
    Chercheur a, b, c;
    const auto premier = ronde.prendre(0, a);
    const auto tard = ronde.rejoindre(b);
    ASSERT_TRUE(ronde.finir(premier, a, true));
    const auto encore = ronde.prendre(0, c);
    EXPECT_TRUE(encore.nouveau);
    EXPECT_NE(encore.essai, tard.essai);
    EXPECT_FALSE(ronde.complete());
    EXPECT_FALSE(ronde.finir(tard, b, true));
    EXPECT_TRUE(ronde.finir(encore, c, true));
}

TEST(RondeCoups, AResultCutShortStopsTheRound)
{
    RondeCoups<Chercheur> ronde(3);
    Chercheur a, b;
    const auto pa = ronde.prendre(0, a);
    const auto pb = ronde.prendre(1, b);
    EXPECT_FALSE(ronde.finir(pa, a, false));
    EXPECT_TRUE(ronde.arretee());
    EXPECT_EQ(b.abandons, 1);
    EXPECT_FALSE(ronde.finir(pb, b, true));
}

// A move no thread needs to search is done as it is.
TEST(RondeCoups, AMovePassedIsDone)
{
    RondeCoups<Chercheur> ronde(2);
    Chercheur a;
    ronde.passer(1);
    EXPECT_FALSE(ronde.libre(1));
    const auto p = ronde.prendre(0, a);
    EXPECT_TRUE(ronde.finir(p, a, true));
    EXPECT_TRUE(ronde.complete());
}

TEST(Equipe, RunsItsWorkOnEachOfItsThreadsOnce)
{
    for (const int fils : {1, 2, 4}) {
        Equipe equipe(fils);
        EXPECT_GE(equipe.taille(), 1);
        EXPECT_LE(equipe.taille(), fils);
        // Every rank runs: the caller's at once, each helper's once it has
        // started, which the work waits for here.
        std::atomic<int> partis{0};
        std::set<int> rangs;
        std::mutex mutex;
        equipe.ensemble([&](int rang) {
            {
                std::lock_guard verrou(mutex);
                rangs.insert(rang);
            }
            partis.fetch_add(1);
            while (partis.load() < equipe.taille())
                std::this_thread::yield();
        });
        EXPECT_EQ(static_cast<int>(rangs.size()), equipe.taille());
        EXPECT_EQ(*rangs.begin(), 0);
    }
}

} // namespace
