// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one move, case by case, in both modes.
#include "rules/jouer.h"
#include "tests/affichage_enregistre.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace pelumar;
using pelumar::test::AffichageEnregistre;
using pelumar::test::plateau;

namespace {

// Row of nine fives for the side that the move under test does not reach, so in an accepted case
// it stands unchanged both before and after.
const char* const Cinq = "5 5 5 5 5 5 5 5 5";

// One call to Jouer with what it must give back. The cases use 0 for gagne while the game goes on,
// 1 or 2 for the player whose store wins, 3 for a draw and 4 when a row is emptied. That last one
// comes first: a capture taking player 1 from 80 to 82 with both rows empty expects 4, not 1. nom
// also becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct CasCoup {
    const char* nom;
    T_TableauJeu avant;
    int32_t trou, rangee, joueur;
    T_TableauJeu apres; // ignored for a refused move: the board must stay as it was
    bool bon;
    int32_t gagne;
    const char* message = ""; // the refusal's text in visible mode
};

// Makes GoogleTest show a case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const CasCoup& c) { return os << c.nom; }

// The cases are laid out by hand, one or two lines each.
// clang-format off
const CasCoup Cas[] = {
    // From the start position.
    {"J1_trou1_depart", positionDepart(), 1, 2, 1,
     plateau("9 9 9 9 9 9 9 9 9", "1 10 10 10 10 10 10 10 10", 0, 0, -1, -1), true, 0},
    {"J1_trou9_capture_10", positionDepart(), 9, 2, 1,
     plateau("9 0 10 10 10 10 10 10 10", "9 9 9 9 9 9 9 9 1", 10, 0, -1, -1), true, 0},
    {"J2_trou1_capture_10", positionDepart(), 1, 1, 2,
     plateau("1 9 9 9 9 9 9 9 9", "10 10 10 10 10 10 10 0 9", 0, 10, -1, -1), true, 0},
    {"J2_trou9_reste_chez_lui", positionDepart(), 9, 1, 2,
     plateau("10 10 10 10 10 10 10 10 1", "9 9 9 9 9 9 9 9 9", 0, 0, -1, -1), true, 0},

    // One, two and nineteen seeds.
    {"une_graine_passe", plateau(Cinq, "5 5 1 5 5 5 5 5 5"), 3, 2, 1, plateau(Cinq, "5 5 0 6 5 5 5 5 5"), true, 0},
    {"deux_graines_une_reste", plateau(Cinq, "5 5 2 5 5 5 5 5 5"), 3, 2, 1, plateau(Cinq, "5 5 1 6 5 5 5 5 5"), true,
     0},
    {"dix_neuf_graines_tour_complet", plateau("2 2 2 2 2 2 2 2 2", "2 2 2 2 19 2 2 2 2"), 5, 2, 1,
     plateau("3 3 3 3 3 3 3 3 3", "3 3 3 3 2 3 3 3 3"), true, 0},

    // Tuz claims.
    {"tuz_pris_J1", plateau("5 5 5 5 5 5 5 2 5", "5 5 5 5 5 5 5 4 5"), 8, 2, 1,
     plateau("5 5 5 5 5 5 5 0 6", "5 5 5 5 5 5 5 1 6", 3, 0, 8, -1), true, 0},
    {"tuz_refuse_deja_un_tuz", plateau("5 5 5 0 5 5 5 2 5", "5 5 5 5 5 5 5 4 5", 0, 0, 4, -1), 8, 2, 1,
     plateau("5 5 5 0 5 5 5 3 6", "5 5 5 5 5 5 5 1 6", 0, 0, 4, -1), true, 0},
    {"tuz_refuse_colonne_du_tuz_adverse", plateau("5 5 5 5 5 5 5 2 5", "5 5 5 5 5 6 5 0 5", 0, 0, -1, 8), 6, 2, 1,
     plateau("5 5 5 5 5 5 5 3 6", "5 5 5 5 5 1 6 0 6", 0, 1, -1, 8), true, 0},
    {"tuz_refuse_dernier_trou_J1", plateau("2 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 10"), 9, 2, 1,
     plateau("3 6 6 6 6 6 6 6 6", "5 5 5 5 5 5 5 5 1"), true, 0},
    {"tuz_refuse_dernier_trou_J2", plateau("10 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 2"), 1, 1, 2,
     plateau("1 5 5 5 5 5 5 5 5", "6 6 6 6 6 6 6 6 3"), true, 0},
    {"tuz_pris_J2", plateau("5 4 5 5 5 5 5 5 5", "5 2 5 5 5 5 5 5 5"), 2, 1, 2,
     plateau("6 1 5 5 5 5 5 5 5", "6 0 5 5 5 5 5 5 5", 0, 3, -1, 2), true, 0},

    // Seeds on a tuz go to its owner's store.
    {"tuz_adverse_sur_le_chemin", plateau(Cinq, "5 5 5 5 0 5 5 5 5", 0, 0, -1, 5), 3, 2, 1,
     plateau(Cinq, "5 5 1 6 0 6 6 5 5", 0, 1, -1, 5), true, 0},
    {"propre_tuz_sur_le_chemin_puis_capture", plateau("5 5 5 5 5 5 5 1 0", "5 5 5 5 5 5 5 4 5", 0, 0, 9, -1), 8, 2, 1,
     plateau("5 5 5 5 5 5 5 0 0", "5 5 5 5 5 5 5 1 6", 3, 0, 9, -1), true, 0},
    {"une_graine_sur_son_tuz_J1", plateau("5 5 5 5 5 5 5 5 0", "5 5 5 5 5 5 5 5 1", 0, 0, 9, -1), 9, 2, 1,
     plateau("5 5 5 5 5 5 5 5 0", "5 5 5 5 5 5 5 5 0", 1, 0, 9, -1), true, 0},
    {"une_graine_sur_le_tuz_adverse_J1", plateau(Cinq, "5 5 5 1 0 5 5 5 5", 0, 0, -1, 5), 4, 2, 1,
     plateau(Cinq, "5 5 5 0 0 5 5 5 5", 0, 1, -1, 5), true, 0},
    {"une_graine_sur_son_tuz_J2", plateau("1 5 5 5 5 5 5 5 5", "0 5 5 5 5 5 5 5 5", 0, 0, -1, 1), 1, 1, 2,
     plateau("0 5 5 5 5 5 5 5 5", "0 5 5 5 5 5 5 5 5", 0, 1, -1, 1), true, 0},
    {"une_graine_sur_le_tuz_adverse_J2", plateau("5 5 5 0 1 5 5 5 5", Cinq, 0, 0, 4, -1), 5, 1, 2,
     plateau("5 5 5 0 0 5 5 5 5", Cinq, 1, 0, 4, -1), true, 0},

    // Refusals.
    {"refus_hors_des_trous", positionDepart(), 10, 3, 1, {}, false, 0, "Vous avez cliqué hors des trous ! "},
    {"refus_J1_rangee_1", positionDepart(), 4, 1, 1, {}, false, 0, " Ce n'est pas votre trou "},
    {"refus_J2_rangee_2", positionDepart(), 4, 2, 2, {}, false, 0, "ce n'est pas votre trou  "},
    {"refus_tuz_adverse_J1", plateau(Cinq, "5 5 5 5 0 5 5 5 5", 0, 0, -1, 5), 5, 2, 1, {}, false, 0,
     "On ne clique pas sur un Tuz  "},
    {"refus_tuz_adverse_J2", plateau("5 5 5 0 5 5 5 5 5", Cinq, 0, 0, 4, -1), 4, 1, 2, {}, false, 0,
     "On ne clique pas sur un Tuz  "},
    {"refus_trou_vide_J2", plateau("5 5 0 5 5 5 5 5 5", Cinq), 3, 1, 2, {}, false, 0, "Votre trou est vide  "},
    {"refus_trou_vide_J1", plateau(Cinq, "5 5 0 5 5 5 5 5 5"), 3, 2, 1, {}, false, 0, " votre trou est vide  "},

    // End of the game.
    {"J1_atteint_81", plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 79, 64), 9, 2, 1,
     plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 90, 72), true, 1},
    {"J1_atteint_80_la_partie_continue", plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 78, 65), 9, 2, 1,
     plateau("1 1 1 1 1 1 1 1 0", "1 1 1 1 1 1 1 1 1", 80, 65), true, 0},
    {"J2_atteint_81", plateau("2 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1", 64, 79), 1, 1, 2,
     plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 72, 90), true, 2},
    {"nulle_avec_plus_de_162_graines", plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 83, 86), 9, 2, 1,
     plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 94, 94), true, 3},
    {"rangees_videes_meme_a_82", plateau("0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 80), 9, 2, 1,
     plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 82, 80), true, 4},
    {"rangee_videe_balayage_vers_chaque_kazan", plateau("1 0 0 0 0 0 0 0 0", "0 3 0 0 0 0 0 2 0", 80, 76), 1, 1, 2,
     plateau("0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", 86, 76), true, 4},
};
// clang-format on

class CoupDeJeu : public ::testing::TestWithParam<CasCoup> {};

TEST_P(CoupDeJeu, SilentMode)
{
    const CasCoup& c = GetParam();
    // No case expects -1, and bon below starts as the opposite of the expected answer, so both
    // checks pass only if Jouer writes its outputs, on a refusal too.
    int32_t gagne = -1;
    bool bon = !c.bon;
    TableauJeu = positionDepart();
    TableauJeu.GrainsJ1 = 1234; // a silent move must leave it alone
    // Snapshot taken after the odd store value is set: a move that published into the global, or
    // reset it to the start position, would differ from it.
    const T_TableauJeu global = TableauJeu;
    const T_TableauJeu apres = Jouer(c.trou, c.rangee, c.joueur, c.avant, true, gagne, bon);
    EXPECT_EQ(bon, c.bon);
    EXPECT_EQ(gagne, c.gagne);
    // A refused move must return the board it was given, which is why the table leaves apres empty
    // for refusals.
    EXPECT_EQ(apres, c.bon ? c.apres : c.avant);
    EXPECT_EQ(TableauJeu, global);
}

// Runs the same table through the overload that takes a display, so the two modes cannot drift
// apart on the board, the outcome or the refusals.
TEST_P(CoupDeJeu, VisibleModeGivesTheSameBoardAndOnlyItsOwnMessage)
{
    const CasCoup& c = GetParam();
    AffichageEnregistre affichage;
    int32_t gagne = -1;
    bool bon = !c.bon;
    const T_TableauJeu apres = Jouer(c.trou, c.rangee, c.joueur, c.avant, affichage, gagne, bon);
    EXPECT_EQ(bon, c.bon);
    EXPECT_EQ(gagne, c.gagne);
    EXPECT_EQ(apres, c.bon ? c.apres : c.avant);
    if (c.bon) {
        // Fatal on purpose: back() on an empty vector is undefined, so the test must stop here if
        // nothing was published.
        ASSERT_FALSE(affichage.publies.empty());
        EXPECT_EQ(affichage.publies.back(), apres);
        for (const auto& e : affichage.etapes)
            EXPECT_NE(e.rfind("message:", 0), 0u) << e;
    } else {
        // Compares the whole list of steps, so a refusal may neither publish, pause nor repaint,
        // and the text must match to the space.
        EXPECT_EQ(affichage.etapes, std::vector<std::string>{std::string("message:") + c.message});
    }
}

INSTANTIATE_TEST_SUITE_P(Regles, CoupDeJeu, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// The display steps expected from sowing a hole of `graines` seeds: a group of four with a pause
// for each seed but one, then a closing group without pause. Nine seeds give 8 * 4 + 3 = 35 steps,
// 9 of them "publier"; a single seed gives only the closing three. Steps due to the end of the
// game are added by the tests themselves.
std::vector<std::string> etapesDeSemis(int graines)
{
    std::vector<std::string> e;
    for (int i = 1; i < graines; ++i)
        e.insert(e.end(), {"pause:200", "publier", "repeindre", "pomper"});
    e.insert(e.end(), {"publier", "repeindre", "pomper"});
    return e;
}

TEST(JouerVisible, SeveralSeedsPauseAndPublishAfterEachSeedSownOnward)
{
    AffichageEnregistre affichage;
    int32_t gagne;
    bool bon;
    const T_TableauJeu apres = Jouer(9, 2, 1, positionDepart(), affichage, gagne, bon);
    EXPECT_EQ(affichage.etapes, etapesDeSemis(9));
    // Each intermediate board holds one more seed in the next hole; the
    // capture shows only in the board published after the sowing.
    ASSERT_EQ(affichage.publies.size(), 9u);
    // Of the nine seeds one stays in the hole and eight go on, the first into hole 9 of row 1: 9 +
    // 1 = 10.
    EXPECT_EQ(affichage.publies[0].tableau(1, 9), 10);
    // The eighth and last seed makes hole 2 of row 1 even at 10, yet the store is still 0 here;
    // the ten seeds move to it only in publies[8].
    EXPECT_EQ(affichage.publies[7].tableau(1, 2), 10);
    EXPECT_EQ(affichage.publies[7].GrainsJ1, 0);
    EXPECT_EQ(affichage.publies[8], apres);
    EXPECT_EQ(apres.GrainsJ1, 10);
}

TEST(JouerVisible, SingleSeedHasNoPause)
{
    AffichageEnregistre affichage;
    int32_t gagne;
    bool bon;
    Jouer(3, 2, 1, plateau(Cinq, "5 5 1 5 5 5 5 5 5"), affichage, gagne, bon);
    EXPECT_EQ(affichage.etapes, etapesDeSemis(1));
}

// Player 2's only seed passes to row 2, which leaves row 1 empty. The 1 + 3 + 2 seeds of row 2
// then go to player 1's store, 80 + 6 = 86, and this sweep adds one lone "publier" after the usual
// steps.
TEST(JouerVisible, RowEmptiedPublishesTheSweptBoardWithoutRepaint)
{
    AffichageEnregistre affichage;
    int32_t gagne;
    bool bon;
    Jouer(1, 1, 2, plateau("1 0 0 0 0 0 0 0 0", "0 3 0 0 0 0 0 2 0", 80, 76), affichage, gagne, bon);
    auto attendu = etapesDeSemis(1);
    attendu.push_back("publier");
    EXPECT_EQ(affichage.etapes, attendu);
    EXPECT_EQ(gagne, 4);
    EXPECT_EQ(affichage.publies[0].tableau(2, 1), 1); // after the capture phase, before the sweep
}

// The second seed makes hole 9 of row 1 hold 2, and the capture brings the store to 79 + 2 = 81.
// Unlike the emptied row, this ending repaints after its extra publication.
TEST(JouerVisible, StoreReaching81PublishesAndRepaintsWithoutPump)
{
    AffichageEnregistre affichage;
    int32_t gagne;
    bool bon;
    Jouer(9, 2, 1, plateau("1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 2", 79, 64), affichage, gagne, bon);
    auto attendu = etapesDeSemis(2);
    attendu.insert(attendu.end(), {"publier", "repeindre"});
    EXPECT_EQ(affichage.etapes, attendu);
    EXPECT_EQ(gagne, 1);
}

// Passing false instead of a display selects the one that writes to the global board. The silent
// move from positionDepart serves as the reference, so the test also relies on ReinitialiserJeu
// restoring that same position.
TEST(JouerVisible, DefaultDisplayPublishesIntoTableauJeu)
{
    ReinitialiserJeu();
    int32_t gagne;
    bool bon;
    // TableauJeu itself as the input: the move works on its own copies.
    const T_TableauJeu apres = Jouer(9, 2, 1, TableauJeu, false, gagne, bon);
    int32_t gagne2;
    bool bon2;
    EXPECT_EQ(apres, Jouer(9, 2, 1, positionDepart(), true, gagne2, bon2));
    EXPECT_EQ(TableauJeu, apres);
}

TEST(JouerVisible, RefusedMoveLeavesTableauJeuUntouched)
{
    ReinitialiserJeu();
    // A copy, not a reference, or the last check would compare the global with itself.
    const T_TableauJeu avant = TableauJeu;
    int32_t gagne;
    bool bon;
    Jouer(1, 1, 1, TableauJeu, false, gagne, bon);
    EXPECT_FALSE(bon);
    EXPECT_EQ(TableauJeu, avant);
}

// Arguments that no click can stand for: Jouer must throw on them, whereas the refusals in the
// table above return normally with bon false.
struct ArgumentsFaux {
    int32_t trou, rangee, joueur;
};

void PrintTo(const ArgumentsFaux& a, std::ostream* os)
{
    *os << "hole " << a.trou << " row " << a.rangee << " player " << a.joueur;
}

class JouerHorsLimites : public ::testing::TestWithParam<ArgumentsFaux> {};

TEST_P(JouerHorsLimites, ThrowsOutOfRangeInBothModes)
{
    const auto a = GetParam();
    int32_t gagne = 0;
    bool bon = true;
    AffichageEnregistre affichage;
    EXPECT_THROW(Jouer(a.trou, a.rangee, a.joueur, positionDepart(), true, gagne, bon), std::out_of_range);
    EXPECT_THROW(Jouer(a.trou, a.rangee, a.joueur, positionDepart(), affichage, gagne, bon), std::out_of_range);
    // The display was handed to a call that threw, so an empty list shows that the arguments are
    // checked before the first display step.
    EXPECT_TRUE(affichage.etapes.empty());
}

// Each entry has just one argument out of range, so a missing check cannot hide behind another:
// three bad holes, two bad rows, two bad players.
INSTANTIATE_TEST_SUITE_P(Regles, JouerHorsLimites,
                         ::testing::Values(ArgumentsFaux{0, 1, 2}, ArgumentsFaux{10, 2, 1}, ArgumentsFaux{-5, 1, 2},
                                           ArgumentsFaux{1, 0, 1}, ArgumentsFaux{1, 4, 1}, ArgumentsFaux{1, 2, 0},
                                           ArgumentsFaux{1, 2, 3}));

// Row 3 is how a click outside the holes is passed in, so it is refused rather than thrown on, and
// the hole number, however large, must not be range-checked first.
TEST(JouerHorsLimites, RowThreeDoesNotLookAtTheHole)
{
    int32_t gagne;
    bool bon = true;
    Jouer(123456, 3, 1, positionDepart(), true, gagne, bon);
    EXPECT_FALSE(bon);
}

} // namespace
