// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The threats on a row: the opponent's captures and tuz if he moved now,
// and the ply at which a line empties the row, on small fixed boards.
#include "jeu/analyse/menaces.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelumar;
using pelumar::test::plateau;

namespace {

struct CasMenace {
    const char* nom;
    T_TableauJeu jeu;
    int32_t joueur;         // whose row is threatened
    int32_t trou;           // the hole looked at
    T_Menace attendue;      // there
    int32_t autresMenacees; // other holes of the row with a threat
};

// Row 1 is player 2's (he sows it from hole 9 to hole 1, then into row 2 from
// hole 1); row 2 is player 1's (hole 1 to 9, then row 1 from hole 9).
const CasMenace Cas[] = {
    {"two seeds end on a 3: 4 taken", plateau("2 0 0 0 0 0 0 0 0", "3 5 5 5 5 5 5 5 5", 60, 60), 1, 1, {4, false}, 0},
    {"an odd count is safe", plateau("2 0 0 0 0 0 0 0 0", "4 5 5 5 5 5 5 5 5", 60, 60), 1, 1, {0, false}, 0},
    {"a 2 made 3: his tuz", plateau("2 0 0 0 0 0 0 0 0", "2 5 5 5 5 5 5 5 5", 60, 60), 1, 1, {0, true}, 0},
    {"no second tuz: a 3 is safe",
     plateau("2 0 0 0 0 0 0 0 0", "2 5 5 5 0 5 5 5 5", 60, 65, PasDeTuz, 5),
     1,
     1,
     {0, false},
     0},
    {"a lap adds one more", plateau("20 0 0 0 0 0 0 0 0", "2 5 5 5 5 5 5 5 5", 40, 40), 1, 1, {4, false}, 0},
    {"his own tuz is never taken",
     plateau("0 3 0 0 0 0 0 0 0", "0 4 4 4 4 4 4 4 4", 60, 67, PasDeTuz, 1),
     1,
     1,
     {0, false},
     0},
    {"player 2's row: player 1's 9 ends on a 1",
     plateau("5 5 5 5 5 5 5 5 1", "0 0 0 0 0 0 0 0 2", 60, 60),
     2,
     9,
     {2, false},
     0},
    {"the start: each of his holes but 9 ends on a 9 of yours", positionDepart(), 1, 1, {10, false}, 7},
};

} // namespace

TEST(Menaces, CapturesEtTuzDeLAdversaire)
{
    for (const CasMenace& c : Cas) {
        SCOPED_TRACE(c.nom);
        const auto menaces = menacesSur(c.jeu, c.joueur);
        EXPECT_EQ(menaces[size_t(c.trou)], c.attendue);
        int32_t autres = 0;
        for (int32_t t = 1; t <= NbTrous; ++t)
            autres += t != c.trou && menaces[size_t(t)] != T_Menace{};
        EXPECT_EQ(autres, c.autresMenacees);
    }
}

TEST(Menaces, RangeeVideeParLaLigne)
{
    // Player 1's last seed moves on and his row is empty: the game ends on it.
    const T_TableauJeu seule = plateau("5 5 5 5 5 5 5 5 5", "0 0 0 0 0 0 0 0 1", 60, 56);
    struct {
        const char* nom;
        int32_t aJouer;
        std::vector<int32_t> ligne;
        int32_t joueur;
        int32_t attendu;
    } const cas[] = {
        {"his own move empties it", 1, {9}, 1, 1},
        {"the other row is not his", 1, {9}, 2, 0},
        {"after two plies of the opponent's", 2, {1, 9}, 1, 0},
        {"the line goes no further than the game", 1, {9, 3, 3}, 1, 1},
        {"an illegal first move", 1, {4}, 1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(rangeeVideeEn(seule, c.aJouer, c.ligne, c.joueur), c.attendu);
    }
}
