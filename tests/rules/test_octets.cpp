// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The search's byte board against Jouer: the same move on the same board
// gives the same board, the same outcome and the same refusals, on millions
// of random boards (laps, tuz claims and diversions, captures, empty rows,
// ends of the game, boards no game reaches).
#include "computer/coups.h"
#include "computer/maitre.h"
#include "rules/octets.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace pelumar;
using pelumar::test::plateau;

namespace {

// Boards that fit in bytes, of every kind the engine may be handed: positions
// of random games, and seeds thrown at random into the holes and the stores,
// a few holes holding most of them (laps), whole rows left empty, tuz fields
// anywhere in -1..9, their holes emptied as in play or not.
class Tirage {
public:
    explicit Tirage(uint64_t graine) : alea_(graine) {}

    T_TableauJeu plateauAuHasard()
    {
        if (entre(0, 3) == 0)
            return avancerPartie();
        T_TableauJeu jeu;
        const int32_t total = entre(0, 3) == 0 ? entre(0, 255) : entre(0, 162);
        const int32_t gros = entre(0, 3); // holes that draw most of the seeds
        int32_t cibles[3] = {entre(0, 17), entre(0, 17), entre(0, 17)};
        const int32_t videe = entre(0, 5); // 1: row 2 empty, 2: row 1 empty
        for (int32_t reste = total; reste > 0;) {
            const int32_t n = std::min(reste, entre(1, 6)); // a handful of seeds at a time
            reste -= n;
            int32_t i = entre(0, 19);
            if (gros > 0 && entre(0, 2) == 0)
                i = cibles[entre(0, gros - 1)];
            if ((videe == 1 && i < NbTrous) || (videe == 2 && i >= NbTrous && i < NbCases))
                i = 18 + entre(0, 1);
            if (i < NbCases)
                jeu.tableau.anneau[i] += n;
            else
                (i == 18 ? jeu.GrainsJ1 : jeu.GrainsJ2) += n;
        }
        jeu.tuzPlayer1 = entre(0, 1) ? PasDeTuz : entre(-1, 9);
        jeu.tuzPlayer2 = entre(0, 1) ? PasDeTuz : entre(-1, 9);
        if (entre(0, 1)) {
            // As in play: a tuz hole holds nothing, its seeds went to the owner.
            if (jeu.tuzPlayer1 >= 1) {
                jeu.GrainsJ1 += jeu.tableau(1, jeu.tuzPlayer1);
                jeu.tableau(1, jeu.tuzPlayer1) = 0;
            }
            if (jeu.tuzPlayer2 >= 1) {
                jeu.GrainsJ2 += jeu.tableau(2, jeu.tuzPlayer2);
                jeu.tableau(2, jeu.tuzPlayer2) = 0;
            }
        }
        return jeu;
    }

private:
    // The next position of a game played at random, a new game once it ends.
    const T_TableauJeu& avancerPartie()
    {
        if (partie_.gagne != PartieEnCours || partie_.jeu == T_TableauJeu{})
            partie_ = PositionAleatoire{positionDepart()};
        const ListeCoups liste = listerCoups(partie_.jeu, partie_.joueur);
        const CoupLegal& coup = liste.coups[alea_() % static_cast<uint64_t>(liste.n)];
        partie_.jeu = coup.jeu;
        partie_.gagne = coup.gagne;
        partie_.joueur = 3 - partie_.joueur;
        return partie_.jeu;
    }

    PositionAleatoire partie_{};
    int32_t entre(int32_t a, int32_t b) { return a + static_cast<int32_t>(alea_() % static_cast<uint64_t>(b - a + 1)); }
    std::mt19937_64 alea_;
};

// What the last ply of the master's search reads instead of the board after
// a move: the stores, the rows' totals, a tuz claimed, the end of the game,
// and the master's judgement of them, the same as that of the board itself.
template <int32_t J>
void comparerBilan(const PlateauOctets& p, int32_t trou, const T_TableauJeu& attendu, const PlateauOctets& apres,
                   int32_t gagne)
{
    const GainsOctets<J, true> gains(p);
    typename GainsOctets<J, true>::Bilan b;
    ASSERT_TRUE(gains.bilan(trou, b));
    int32_t rangee[3] = {0, 0, 0};
    for (int32_t i = 0; i < NbCases; ++i)
        rangee[T_Tableau::rangeeDe(i)] += attendu.tableau.anneau[static_cast<size_t>(i)];
    const bool fin = gagne != PartieEnCours;
    const int32_t tuzAvant = J == 1 ? p.tuzJ1() : p.tuzJ2();
    const int32_t tuzApres = J == 1 ? attendu.tuzPlayer1 : attendu.tuzPlayer2;
    EXPECT_EQ(b.kazanMoi, J == 1 ? attendu.GrainsJ1 : attendu.GrainsJ2);
    EXPECT_EQ(b.kazanLui, J == 1 ? attendu.GrainsJ2 : attendu.GrainsJ1);
    EXPECT_EQ(b.rangeeMoi, fin ? 0 : rangee[3 - J]);
    EXPECT_EQ(b.rangeeLui, fin ? 0 : rangee[J]);
    EXPECT_EQ(b.fin, fin);
    EXPECT_EQ(b.tuzPris, tuzAvant < 1 && tuzApres >= 1);
    if (!fin) {
        uint32_t pleins = 0, impairs = 0;
        for (int32_t i = 0; i < NbCases; ++i) {
            const int32_t n = attendu.tableau.anneau[static_cast<size_t>(i)];
            pleins |= static_cast<uint32_t>(n != 0) << i;
            impairs |= static_cast<uint32_t>(n & 1) << i;
        }
        EXPECT_EQ(b.pleins, pleins);
        EXPECT_EQ(b.impairs, impairs);
        if (b.tuzPris) {
            EXPECT_EQ(b.dernier, T_Tableau::indice(J, tuzApres));
        }
    }
    EXPECT_EQ(EvaluationMaitre::apres<J>(gains, b), -EvaluationMaitre::horizon<3 - J>(apres));
}

// Every hole of both sides on `jeu`, through Jouer and through the byte board.
void comparerAJouer(const T_TableauJeu& jeu)
{
    PlateauOctets p;
    ASSERT_TRUE(versOctets(jeu, p)) << test::decrire(jeu);
    ASSERT_EQ(depuisOctets(p), jeu);
    for (int32_t joueur = 1; joueur <= 2; ++joueur) {
        for (int32_t trou = 1; trou <= NbTrous; ++trou) {
            int32_t gagne = -1, gagneOctets = -1;
            bool bon;
            const T_TableauJeu attendu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
            PlateauOctets apres = p;
            const bool bonOctets = jouerOctets(p, trou, joueur, apres, gagneOctets);
            int32_t difference = -1000;
            ASSERT_EQ(differenceApresOctets(p, trou, joueur, difference), bon);
            ASSERT_EQ(bonOctets, bon) << test::decrire(jeu) << " player " << joueur << " hole " << trou;
            if (!bon) {
                EXPECT_EQ(apres, p) << "a refused move leaves the board alone";
                continue;
            }
            ASSERT_EQ(depuisOctets(apres), attendu) << test::decrire(jeu) << " player " << joueur << " hole " << trou;
            ASSERT_EQ(gagneOctets, gagne) << test::decrire(jeu) << " player " << joueur << " hole " << trou;
            ASSERT_EQ(difference,
                      joueur == 1 ? attendu.GrainsJ1 - attendu.GrainsJ2 : attendu.GrainsJ2 - attendu.GrainsJ1)
                << test::decrire(jeu) << " player " << joueur << " hole " << trou;
            if (joueur == 1)
                comparerBilan<1>(p, trou, attendu, apres, gagne);
            else
                comparerBilan<2>(p, trou, attendu, apres, gagne);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << test::decrire(jeu) << " player " << joueur << " hole " << trou;
                return;
            }
            ASSERT_EQ(apres.grainsEnJeu(),
                      static_cast<int32_t>(totalGrains(attendu)) - attendu.GrainsJ1 - attendu.GrainsJ2);
        }
    }
}

TEST(PlateauOctets, PlaysAsJouerOnMillionsOfRandomBoards)
{
    Tirage tirage(20261216);
    for (int n = 0; n < 2'000'000; ++n) {
        comparerAJouer(tirage.plateauAuHasard());
        if (HasFatalFailure())
            return;
    }
}

// The cases of the rules' own tests that fit in bytes, written out: each
// holds one rule at its edge.
TEST(PlateauOctets, PlaysAsJouerOnTheRulesEdges)
{
    const char* const cinq = "5 5 5 5 5 5 5 5 5";
    const T_TableauJeu cas[] = {
        positionDepart(),
        plateau("2 2 2 2 2 2 2 2 2", "2 2 2 2 19 2 2 2 2"),
        plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 200 0 0 0 0", 30, 25),
        plateau("5 5 5 5 5 5 5 2 5", "5 5 5 5 5 5 5 4 5"),
        plateau("5 5 5 5 5 5 5 2 5", "5 5 5 5 5 6 5 0 5", 0, 0, -1, 8),
        plateau("2 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 10"),
        plateau("10 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 2"),
        plateau(cinq, "5 5 5 5 0 5 5 5 5", 0, 0, -1, 5),
        plateau("5 5 5 5 5 5 5 1 0", "5 5 5 5 5 5 5 4 5", 0, 0, 9, -1),
        plateau("5 5 5 5 5 5 5 5 0", "5 5 5 5 5 5 5 5 1", 0, 0, 9, -1),
        plateau("1 5 5 5 5 5 5 5 5", "0 5 5 5 5 5 5 5 5", 0, 0, -1, 1),
        plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 79, 64),
        plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 83, 86),
        plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 80),
        plateau("1 0 0 0 0 0 0 0 0", "0 3 0 0 0 0 0 2 0", 80, 76),
        plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 81, 81),
        plateau("3 0 0 0 2 0 0 0 0", "0 0 0 0 0 0 0 0 7", 0, 0, 0, 0),
    };
    for (const T_TableauJeu& jeu : cas)
        comparerAJouer(jeu);
}

TEST(PlateauOctets, TakesOnlyTheBoardsItHolds)
{
    struct Cas {
        T_TableauJeu jeu;
        bool tient;
    };
    const Cas cas[] = {
        {plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 200, 55), true},
        {plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 1", 200, 55), false},
        {plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 0, 0, 10, -1), false},
        {plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 0, 0, -1, -2), false},
        {plateau("0 0 0 0 0 0 0 0 -1", "0 0 0 0 0 0 0 0 0"), false},
    };
    for (const Cas& c : cas) {
        PlateauOctets p;
        EXPECT_EQ(versOctets(c.jeu, p), c.tient) << test::decrire(c.jeu);
    }
}

} // namespace
