// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: its text read strictly, a position found by its board
// and side, the judge's values and the master's moves taken from it.
#include "computer/coups.h"
#include "computer/juge_racine.h"
#include "computer/livre.h"
#include "jeu/analyse/juge.h"
#include "tools/livre_ouvertures.h"

#include "tests/livre_exemple.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelumar;
using pelumar::test::Depart;
using pelumar::test::LigneApres4;
using pelumar::test::LigneDepart;

namespace {

// Changes the first occurrence only, in a copy, so the shared sample line stays whole. The text to
// replace must be present: otherwise find gives npos and replace throws std::out_of_range.
std::string remplacer(std::string texte, const std::string& avant, const std::string& apres)
{
    texte.replace(texte.find(avant), avant.size(), apres);
    return texte;
}

// One spoilt book text: nom becomes the test's name, and faute is the whole message expected, not
// a part of it.
struct TexteFautif {
    const char* nom;
    std::string texte;
    const char* faute;
};

// GoogleTest finds this overload by its argument's type and shows the case's name instead of the
// bytes of the struct.
void PrintTo(const TexteFautif& c, std::ostream* os) { *os << c.nom; }

class LivreRefuse : public ::testing::TestWithParam<TexteFautif> {};

TEST_P(LivreRefuse, NamesTheLineAndItsFault)
{
    // Only std::invalid_argument is caught; another type of exception leaves the body and
    // GoogleTest reports it as a failure.
    try {
        Livre::lire(GetParam().texte);
        FAIL() << "read";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().faute);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LivreRefuse,
    ::testing::Values(
        TexteFautif{"CoteHorsLimites", "2" + LigneDepart.substr(1), "line 1: cpuIsPlayer1 out of range 0..1"},
        TexteFautif{"SansBarre", remplacer(LigneDepart, " | ", " "),
                    "line 1: expected cpuIsPlayer1, 22 numbers and '|'"},
        TexteFautif{"PasUnNombre", remplacer(LigneDepart, "1 9 9", "1 9 x"),
                    "line 1: seed count 'x' is not a whole number"},
        TexteFautif{"GrainesEnTrop", remplacer(LigneDepart, "1 9 9", "1 9 10"),
                    "line 1: the position holds 163 seeds, not 162"},
        TexteFautif{"TuzImpossible", remplacer(LigneDepart, "0 0 -1 -1", "0 0 1 -1"),
                    "line 1: tuzPlayer1 must be -1 or 2..9, tuzPlayer2 -1 or 1..8"},
        TexteFautif{"CoupManquant", remplacer(LigneDepart, " 9:285@16<290", ""),
                    "line 1: expected the 9 legal moves, found 8"},
        TexteFautif{"CoupsDansLeDesordre", remplacer(LigneDepart, "1:-100@16<-90 2:290", "2:-100@16<-90 1:290"),
                    "line 1: move 1 should be hole 1"},
        TexteFautif{"CoupImpossible", remplacer(LigneApres4, "6:-55", "7:-55"), "line 1: move 6 should be hole 6"},
        TexteFautif{"ValeurPasUnNombre", remplacer(LigneDepart, "5:300", "5:x"), "line 1: value is not a whole number"},
        TexteFautif{"ValeurHorsLimites", remplacer(LigneDepart, "5:300", "5:20000"),
                    "line 1: value out of range -11620..11620"},
        TexteFautif{"SansProfondeur", remplacer(LigneDepart, "5:300@16", "5:300"),
                    "line 1: expected '@' before the depth"},
        TexteFautif{"ProfondeurNulle", remplacer(LigneDepart, "5:300@16", "5:300@0"),
                    "line 1: depth out of range 1..60"},
        TexteFautif{"ResteApresLeCoup", remplacer(LigneDepart, "<310", "<310x"), "line 1: unexpected 'x' after a move"},
        TexteFautif{"DeuxFois", "# a comment\n" + LigneDepart + '\n' + LigneDepart + '\n',
                    "line 3: the position is already in the book"}),
    [](const ::testing::TestParamInfo<TexteFautif>& i) { return std::string(i.param.nom); });

TEST(Livre, FindsAPositionByItsBoardAndSideToMove)
{
    // The blank line and the comment after the start position are there to be skipped by the
    // reader.
    const Livre deux = Livre::depuis(
        {Livre::lire(LigneApres4).positions()[0], Livre::lire(LigneDepart + "\n\n# a comment\n").positions()[0]});
    const PositionLivre* p = deux.trouver(positionDepart(), 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nbCoups, 9);
    // Moves are stored from index 0 in hole order, so with all nine holes playable index 6 is hole
    // 7.
    EXPECT_EQ(p->coups[6].trou, 7);
    EXPECT_EQ(p->coups[6].valeur, 295);
    EXPECT_EQ(p->coups[6].profondeur, 17);
    EXPECT_EQ(p->coups[6].valeurPrecedente, 250);
    EXPECT_EQ(p->meilleureValeur(), 300);
    // The board alone is not enough: the same position with player 2 to move is another key.
    EXPECT_FALSE(deux.trouver(positionDepart(), 2));
    EXPECT_TRUE(deux.trouver(*jouerSilencieux(positionDepart(), 1, 4), 2));
    EXPECT_FALSE(deux.trouver(*jouerSilencieux(positionDepart(), 1, 3), 2));
    // The text keeps the keys' order: one of the two orders is refused.
    const bool premier =
        avantCle(Livre::lire(LigneDepart).positions()[0].cle, Livre::lire(LigneApres4).positions()[0].cle);
    // The test does not assume which key comes first: it asks avantCle, then gives the reader the
    // two lines in the opposite order.
    EXPECT_THROW(Livre::lire(premier ? LigneApres4 + '\n' + LigneDepart : LigneDepart + '\n' + LigneApres4),
                 std::invalid_argument);
    // The first line written is left out of the comparison. The rest must come in key order,
    // whatever the order in which depuis received the positions.
    EXPECT_EQ(texteLivre(deux).substr(texteLivre(deux).find('\n') + 1),
              premier ? LigneDepart + '\n' + LigneApres4 + '\n' : LigneApres4 + '\n' + LigneDepart + '\n');
}

TEST(Livre, TheShippedBookHoldsTheStartPosition) { EXPECT_TRUE(livreOuvertures().trouver(positionDepart(), 1)); }

// A scripted draw: the one given, and the bound it was asked for.
class TirageFixe : public Hasard {
public:
    explicit TirageFixe(int32_t tirage) : tirage_(tirage) {}
    int32_t tirer(int32_t n) override
    {
        // Keeping the bound lets a test check the total weight; the scripted value is returned
        // without being compared with it.
        borne = n;
        return tirage_;
    }
    // Stays 0 until tirer is called, which is how a test sees that nothing was drawn.
    int32_t borne = 0;

private:
    int32_t tirage_;
};

// Within a seed of the best only, the best weighing 11, half a seed below
// it 6, a whole seed 1: 18 in all, in hole order 2, 5, 7.
class ChoixDuLivre : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {};

// Ten points make a seed here: hole 5 at 300 weighs 11, hole 7 at 295 weighs 6 and hole 2 at 290
// weighs 1, while hole 9 at 285 is too far below. Taken in hole order, draw 0 falls on hole 2,
// draws 1 to 11 on hole 5 and 12 to 17 on hole 7.
TEST_P(ChoixDuLivre, DrawsAmongTheMovesWithinASeedOfTheBest)
{
    const Livre livre = Livre::lire(LigneDepart);
    TirageFixe tirage(GetParam().first);
    const ChoixMaitre c =
        coupMaitre(positionDepart(), true, Echeance(), tirage, nullptr, nullptr, 1, ProfondeurMaitreMax, livre);
    EXPECT_EQ(tirage.borne, 18);
    EXPECT_EQ(c.trou, GetParam().second);
    EXPECT_TRUE(c.duLivre);
    // No node counted means that the move came from the book without a search.
    EXPECT_EQ(c.noeuds, 0u);
    EXPECT_EQ(c.valeur, c.trou == 2 ? 290 : c.trou == 5 ? 300 : 295);
}

// The draws are both ends of each hole's share, where an error of one in the running sum would
// show.
INSTANTIATE_TEST_SUITE_P(Tirages, ChoixDuLivre,
                         ::testing::Values(std::pair{0, 2}, std::pair{1, 5}, std::pair{11, 5}, std::pair{12, 7},
                                           std::pair{17, 7}));

TEST(Livre, TheMasterSearchesOutOfTheBook)
{
    const Livre livre = Livre::lire(LigneDepart);
    TirageFixe tirage(0);
    TableTransposition table(14);
    // The sample book holds only the start position, so the board after hole 5, with player 2 to
    // move, is not in it.
    const T_TableauJeu jeu = *jouerSilencieux(positionDepart(), 1, 5);
    const ChoixMaitre c =
        coupMaitre(jeu, false, Echeance::apresNoeuds(100000), tirage, nullptr, &table, 1, ProfondeurMaitreMax, livre);
    // A budget of nodes rather than a time ends this search, so its length does not depend on the
    // machine.
    EXPECT_FALSE(c.duLivre);
    EXPECT_GT(c.noeuds, 0u);
    EXPECT_EQ(tirage.borne, 0);
}

// The values, proofs and depths the book's; each move's line the search's.
TEST(Livre, TheJudgeTakesABookPositionsValuesFromIt)
{
    const Livre livre = Livre::lire(LigneDepart);
    TableTransposition table(14);
    // The deadline is already reached on entry, so the depths checked below cannot come from a
    // long search.
    const auto r = jugerRacine(positionDepart(), 1, Echeance(Echeance::Horloge::now()), table, nullptr, 1,
                               ProfondeurMaitreMax, &livre);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->duLivre);
    // The best move, hole 5, was judged at depth 16 and hole 7 at 17: the depth reported is not
    // simply the best move's.
    EXPECT_EQ(r->profondeur, 17);
    const PositionLivre& p = livre.positions()[0];
    // The sizes must agree before the loop, which reads both lists with the same index.
    ASSERT_EQ(r->coups.size(), 9u);
    for (size_t k = 0; k < r->coups.size(); ++k) {
        EXPECT_EQ(r->coups[k].valeur, p.coups[k].valeur);
        EXPECT_EQ(r->coups[k].valeurPrecedente, p.coups[k].valeurPrecedente);
        EXPECT_EQ(r->coups[k].profondeur, p.coups[k].profondeur);
        // A line starts with the move itself and must hold at least one more after it.
        ASSERT_GE(r->coups[k].ligne.size(), 2u);
        EXPECT_EQ(r->coups[k].ligne.front(), r->coups[k].trou);
    }
    EXPECT_EQ(jugementDe(*r, 1).meilleurTrou, 5);
    // The same call without the book, on the table already used, shows what the expired deadline
    // leaves: the minimum depth and no more.
    const auto sans = jugerRacine(positionDepart(), 1, Echeance(Echeance::Horloge::now()), table, nullptr, 1,
                                  ProfondeurMaitreMax, nullptr);
    ASSERT_TRUE(sans);
    EXPECT_FALSE(sans->duLivre);
    EXPECT_EQ(sans->profondeur, ProfondeurMaitreMin);
}

} // namespace
