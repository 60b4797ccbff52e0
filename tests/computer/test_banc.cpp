// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's benchmark: its positions, and the node total that signs the
// search.
#include "computer/banc.h"
#include "computer/coups.h"
#include "tests/invariants.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace pelumar;

namespace {

TEST(Banc, PositionsAreGamesInPlayWithTheComputerToMove)
{
    const auto positions = positionsBanc();
    ASSERT_EQ(positions.size(), 24u);
    EXPECT_EQ(positions[0].jeu, positionDepart());
    for (const PositionBanc& p : positions) {
        EXPECT_EQ(test::invariantRompu(p.jeu), "") << test::decrire(p.jeu);
        EXPECT_GT(coupsPossibles(p.jeu, p.cpuEstJoueur1 ? 1 : 2).nb_coups, 0) << test::decrire(p.jeu);
        EXPECT_GT(coupsPossibles(p.jeu, p.cpuEstJoueur1 ? 2 : 1).nb_coups, 0) << test::decrire(p.jeu);
    }
}

// A change to the search that changes the number of nodes shows here: the
// number in computer/banc.h is then updated in the same change.
TEST(Banc, NodeTotalIsTheSignatureOfTheSearch)
{
    TableTransposition table(BitsTableSignature);
    const auto resultats = lancerBanc(ProfondeurSignature, 1, table);
    const uint64_t noeuds = std::accumulate(resultats.begin(), resultats.end(), uint64_t{0},
                                            [](uint64_t n, const ResultatBanc& r) { return n + r.compte.noeuds; });
    EXPECT_EQ(noeuds, NoeudsSignature);
}

// The same for the master: its search, its judgement and its weights.
TEST(Banc, MasterNodeTotalIsTheSignatureOfItsSearch)
{
    TableTransposition table(BitsTableSignature);
    const auto resultats = lancerBancMaitre(ProfondeurSignatureMaitre, table);
    const uint64_t noeuds = std::accumulate(resultats.begin(), resultats.end(), uint64_t{0},
                                            [](uint64_t n, const ResultatBanc& r) { return n + r.compte.noeuds; });
    EXPECT_EQ(noeuds, NoeudsSignatureMaitre);
}

} // namespace
