// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of random legal moves: the invariants of the board hold after
// every move, and both modes of Jouer agree.
#include "computer/coups.h"
#include "rules/jouer.h"
#include "tests/invariants.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <random>

using namespace pelumar;

namespace {

// Counts the steps instead of recording them: games are long.
struct AffichageCompteur : Affichage {
    // Checked against the hole played: a move of 9 seeds must pause 8 times, a move of a single
    // seed not at all.
    int pauses = 0;
    // ADD_FAILURE is not fatal: the test is marked as failed but the move still runs to its end,
    // so the comparisons after it are made too.
    void message(std::string_view) override { ADD_FAILURE() << "no message for a legal move"; }
    void pause(int) override { ++pauses; }
    void publier(const T_TableauJeu&) override {}
    void repeindre() override {}
    void pomper() override {}
};

TEST(PartiesAleatoires, InvariantsHoldAfterEveryMoveAndBothModesAgree)
{
    // The fixed seed and the plain modulo below, in place of a standard distribution whose results
    // vary between libraries, give the same games on every run.
    std::mt19937 alea(20261215);
    int finsParRangeeVide = 0, finsPar81 = 0;
    for (int partie = 0; partie < 3000; ++partie) {
        T_TableauJeu jeu = positionDepart();
        int32_t joueur = 1;
        // A game still going after 1000 moves leaves this loop without being counted, and the
        // total of 3000 at the end then fails.
        for (int coup = 0; coup < 1000; ++coup) {
            const tcoups liste = coupsPossibles(jeu, joueur);
            // Must stop the test here: the next line takes a remainder by nb_coups, which would
            // divide by zero on an empty list.
            ASSERT_GT(liste.nb_coups, 0) << "a game that goes on always leaves the side to move a move";
            // The list is filled from index 1, so the draw falls in 1..nb_coups.
            const int32_t trou = liste.coups[1 + alea() % liste.nb_coups];
            int32_t gagne;
            bool bon;
            // Each player plays from the row numbered 3 - joueur: player 1 from row 2, player 2
            // from row 1.
            const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
            ASSERT_TRUE(bon);
            ASSERT_EQ(test::invariantRompu(apres, &jeu), "") << test::decrire(apres);
            if (partie < 300) {
                AffichageCompteur affichage;
                int32_t gagneVisible;
                bool bonVisible;
                // jeu is still the board before the move, so both modes start from the same
                // position; it advances only once they have been compared.
                ASSERT_EQ(Jouer(trou, 3 - joueur, joueur, jeu, affichage, gagneVisible, bonVisible), apres);
                ASSERT_EQ(gagneVisible, gagne);
                ASSERT_EQ(affichage.pauses, std::max(0, jeu.tableau(3 - joueur, trou) - 1));
            }
            jeu = apres;
            if (gagne != PartieEnCours) {
                // A finished game leaves no seed in the holes, so with the total kept, the two
                // stores hold all 162.
                for (int32_t n : jeu.tableau.anneau)
                    ASSERT_EQ(n, 0);
                ASSERT_NE(gagne, PartieNulle) << "162 seeds never end in outcome 3";
                (gagne == PlusDeGraines ? finsParRangeeVide : finsPar81)++;
                break;
            }
            ASSERT_LT(jeu.GrainsJ1, GrainsPourGagner);
            ASSERT_LT(jeu.GrainsJ2, GrainsPourGagner);
            joueur = 3 - joueur;
        }
    }
    EXPECT_EQ(finsParRangeeVide + finsPar81, 3000) << "every game ends";
    // Both kinds of ending must turn up, or one of them would have gone untested.
    EXPECT_GT(finsParRangeeVide, 0);
    EXPECT_GT(finsPar81, 0);
}

// nom also becomes the test's name, so it must be unique and made of letters, digits and
// underscores, as googletest requires.
struct CasInvariant {
    const char* nom;
    T_TableauJeu jeu;
    const char* rompu; // the start of the message, "" for a sound board
};

std::ostream& operator<<(std::ostream& os, const CasInvariant& c) { return os << c.nom; }

class Invariants : public ::testing::TestWithParam<CasInvariant> {};

// The helper every game test relies on names each broken invariant.
TEST_P(Invariants, NameTheFirstOneBroken)
{
    // The board before the move: 162 seeds, with player 2's tuz already in hole 3. Only the case
    // that moves this tuz depends on it.
    const T_TableauJeu avant = test::plateau("9 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 9, 0, -1, 3);
    const CasInvariant& c = GetParam();
    const std::string rompu = test::invariantRompu(c.jeu, &avant);
    // A sound board needs its own branch: every string starts with "", so the prefix test below
    // would accept any message.
    if (*c.rompu == '\0')
        EXPECT_EQ(rompu, "");
    else
        EXPECT_EQ(rompu.rfind(c.rompu, 0), 0u) << rompu;
}

// Checks run in a fixed order and the first failure wins, so each broken board passes the checks
// before its own. In compte_negatif, the tenth seed in the last hole makes up for the store at -1:
// 81 + 73 + 9 - 1 = 162.
INSTANTIATE_TEST_SUITE_P(
    Plateaux, Invariants,
    ::testing::Values(
        CasInvariant{"sain", test::plateau("9 0 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 9, 9, 2, 3), ""},
        CasInvariant{"graine_en_trop", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 9, 1, -1, 3),
                     "seeds in all: 163"},
        CasInvariant{"compte_negatif", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 10", 9, -1, -1, 3),
                     "a negative count"},
        CasInvariant{"tuz_J1_dernier_trou", test::plateau("0 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 18, 0, 1, 3),
                     "player 1's tuz is 1"},
        CasInvariant{"tuz_J2_hors_rangee", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 9, 0, -1, 0),
                     "player 2's tuz is 0"},
        CasInvariant{"tuz_face_a_face", test::plateau("9 9 0 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 18, 0, 3, 3),
                     "the two tuz face each other"},
        CasInvariant{"tuz_J1_plein", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 0 9 9 9 9 9 9", 9, 0, 4, 3),
                     "player 1's tuz hole holds seeds"},
        CasInvariant{"tuz_J2_plein", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 9 9 9 9 9 9 9", 0, 0, -1, 3),
                     "player 2's tuz hole holds seeds"},
        CasInvariant{"tuz_J2_deplace", test::plateau("9 9 9 9 9 9 9 9 9", "9 9 9 0 9 9 9 9 9", 9, 0, -1, 4),
                     "player 2's tuz moved from hole 3"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Perft, FromTheStartPlayerOneToMove)
{
    // Entry 0 is depth 1. At depth 2, eight of the nine first moves capture a hole and leave eight
    // replies, the other leaves nine: 8 * 8 + 9 = 73.
    const uint64_t attendu[] = {9, 73, 613, 5199, 43184, 360045, 3003094};
    for (int32_t profondeur = 1; profondeur <= 7; ++profondeur)
        EXPECT_EQ(perft(positionDepart(), 1, profondeur).feuilles, attendu[profondeur - 1]) << profondeur;
}

TEST(Perft, SideWithoutMoveIsALeafAndEndsAreCounted)
{
    // Player 1's single seed captures the last two: the game ends at ply 1.
    const T_TableauJeu jeu = test::plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 80);
    // Five plies are asked for, but the capture ends the game at the first: that one position
    // counts both as a leaf and as an end.
    const ResultatPerft r = perft(jeu, 1, 5);
    EXPECT_EQ(r.feuilles, 1u);
    EXPECT_EQ(r.fins, 1u);
    EXPECT_EQ(perft(jeu, 2, 3).feuilles, 1u) << "player 2 has no seed: the root is a leaf";
    // At depth 0 nothing is played and the root itself is the single leaf.
    EXPECT_EQ(perft(jeu, 1, 0).feuilles, 1u);
}

TEST(CoupsPossibles, ListsHolesWithSeedsOutsideTheOpponentsTuz)
{
    const tcoups depart = coupsPossibles(positionDepart(), 2);
    ASSERT_EQ(depart.nb_coups, 9);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(depart.coups[k], k);

    // Hole 6 of row 2 holds 4 seeds although it is a tuz, which no board in play allows. It can
    // therefore be left out only because it is a tuz, not because it is empty.
    const T_TableauJeu jeu = test::plateau("0 3 0 0 7 0 0 0 1", "1 0 0 0 0 4 0 2 0", 0, 0, -1, 6);
    const tcoups j2 = coupsPossibles(jeu, 2);
    ASSERT_EQ(j2.nb_coups, 3);
    EXPECT_EQ(j2.coups[1], 2);
    EXPECT_EQ(j2.coups[2], 5);
    EXPECT_EQ(j2.coups[3], 9);
    const tcoups j1 = coupsPossibles(jeu, 1); // hole 6 is player 2's tuz
    ASSERT_EQ(j1.nb_coups, 2);
    EXPECT_EQ(j1.coups[1], 1);
    EXPECT_EQ(j1.coups[2], 8);
}

} // namespace
