// The sentence for a move, read from its line on fixed boards: each kind
// (a capture after the move, a tuz made or allowed, a row emptied and the
// sweep, a store at 81, what the move took, an end further on, a quiet gain).
#include "jeu/analyse/pourquoi.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace pelumar;
using pelumar::test::plateau;

namespace {

struct CasPourquoi {
    const char* nom;
    T_TableauJeu jeu;
    int32_t joueur;
    std::vector<int32_t> ligne; // the move, then the replies
    std::string phrase;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasPourquoi& c, std::ostream* os) { *os << c.nom; }

// A judgement of the one move, with its line: the sentence reads nothing else.
T_Jugement jugementDeLigne(int32_t joueur, const std::vector<int32_t>& ligne)
{
    T_Jugement j;
    j.joueur = joueur;
    T_Verdict v;
    v.trou = ligne.front();
    v.ligne = ligne;
    j.coups.push_back(v);
    j.meilleurTrou = v.trou;
    return j;
}

class Pourquoi : public ::testing::TestWithParam<CasPourquoi> {};

TEST_P(Pourquoi, ReadsTheLine)
{
    const CasPourquoi& c = GetParam();
    EXPECT_EQ(pourquoi(c.jeu, jugementDeLigne(c.joueur, c.ligne), c.ligne.front()), c.phrase) << test::decrire(c.jeu);
}

const T_TableauJeu Depart = positionDepart();

INSTANTIATE_TEST_SUITE_P(
    Cas, Pourquoi,
    ::testing::Values(
        // 9 sows up to hole 2 of the top row: 10 seeds, taken.
        CasPourquoi{"PriseDuCoup", Depart, 1, {9}, "9 prenait 10 graines tout de suite"},
        // After 1, player 2's 8 ends in hole 1, left with one seed: now 2.
        CasPourquoi{"PriseDeLAdversaire", Depart, 1, {1, 8, 9}, "Après 1, l'adversaire prend 2 graines au trou 1"},
        // Player 2's answer: his 8 seeds of hole 2 end in hole 6, which had 2.
        CasPourquoi{"TuzPermis",
                    plateau("0 8 0 0 0 0 0 0 5", "0 0 0 1 0 2 0 0 3", 70, 73),
                    1,
                    {4, 2},
                    "4 laisse l'adversaire faire son tuz au trou 6"},
        CasPourquoi{"TuzFait",
                    plateau("0 0 0 0 0 2 0 0 5", "0 0 0 0 0 0 0 6 3", 70, 76),
                    1,
                    {8, 1},
                    "8 fait votre tuz au trou 6"},
        CasPourquoi{"RangeeVidee",
                    plateau("5 5 5 5 5 5 5 6 8", "0 0 0 0 0 0 0 0 1", 60, 52),
                    1,
                    {9},
                    "9 vide votre rangée\u00A0: les 50 graines restantes vont à l'adversaire"},
        CasPourquoi{"Kazan81",
                    plateau("4 4 4 4 4 4 4 4 3", "3 3 3 3 3 3 3 3 2", 78, 23),
                    1,
                    {9},
                    "9 porte votre kazan à 82 graines\u00A0: la partie est gagnée"},
        CasPourquoi{"Kazan81Adversaire",
                    plateau("2 3 3 3 3 3 3 3 3", "3 4 4 4 4 4 4 4 4", 23, 78),
                    1,
                    {5, 1},
                    "Après 5, le kazan de l'adversaire atteint 82 graines\u00A0: la partie est perdue"},
        CasPourquoi{"FinPlusLoin",
                    plateau("5 5 5 5 1 5 5 6 8", "0 0 0 0 0 0 0 1 0", 60, 56),
                    1,
                    {8, 5, 9},
                    "Après 8, en 2 coups, votre rangée se vide\u00A0: les 46 graines restantes vont à l'adversaire"},
        // Seen by player 2: his row is "votre rangée" too.
        CasPourquoi{"RangeeVideeJoueur2",
                    plateau("1 0 0 0 0 0 0 0 0", "8 5 5 5 5 5 5 5 6", 52, 60),
                    2,
                    {1},
                    "1 vide votre rangée\u00A0: les 50 graines restantes vont à l'adversaire"},
        // Nothing taken at first; player 1's 2 takes 10 seeds two plies on.
        CasPourquoi{"GainTranquille",
                    Depart,
                    1,
                    {1, 1, 2},
                    "Après 1, sur les 2 coups suivants, vous prenez 10 graines de plus que l'adversaire"}),
    [](const ::testing::TestParamInfo<CasPourquoi>& i) { return std::string(i.param.nom); });

// A line that the board does not allow gives no sentence rather than a wrong one.
TEST(PourquoiSansLigne, SaysNothingItCannotRead)
{
    EXPECT_EQ(pourquoi(Depart, jugementDeLigne(1, {3}), 4), "");
    T_Jugement j = jugementDeLigne(1, {1});
    j.coups.front().ligne.clear();
    EXPECT_EQ(pourquoi(Depart, j, 1), "");
}

} // namespace
