// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The person's mistakes to look at again: which moves of an analysed game
// make one, which answers are right, the boxes they come back on, and the
// judgement's text form the library keeps them in.
#include "jeu/exercices/a_revoir.h"

#include "computer/maitre.h"
#include "jeu/exercices/entrainement.h"
#include "tests/jugement_fixe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

using namespace pelumar;

namespace {

// Player 1 to move at the start: 9 the best, 8 within two seeds, 1 a mistake.
T_Jugement jugementDepart() { return test::jugementFixe(1, {{1, -60, {1, 9}}, {8, 22}, {9, 40, {9, 1, 3}}}); }

TEST(ARevoir, AnyMoveWithinTwoSeedsOfTheBestIsRight)
{
    T_ARevoir a;
    a.position = positionDepart();
    a.jugement = jugementDepart();
    EXPECT_TRUE(bonneReponse(a, 9));
    EXPECT_TRUE(bonneReponse(a, 8)) << "1,8 seeds below the best";
    EXPECT_FALSE(bonneReponse(a, 1));
    EXPECT_FALSE(bonneReponse(a, 5)) << "a hole the judgement does not hold";
}

// The person's firm mistakes of a game, one item each with the board before
// the move; none of the other side's, none between two people.
TEST(ARevoir, OneAtEachFirmMistakeOfThePerson)
{
    std::vector<std::optional<T_JugementCoup>> jugements(4);
    std::vector<T_TableauJeu> avant(4, positionDepart());
    avant[2].GrainsJ1 = 7; // told apart
    for (const size_t k : {0u, 1u, 2u}) {
        jugements[k] = T_JugementCoup{};
        jugements[k]->joueur = k % 2 == 0 ? 1 : 2;
        jugements[k]->trou = 1;
        jugements[k]->erreur = true;
        jugements[k]->jugement = jugementDepart();
    }
    jugements[3] = T_JugementCoup{};
    jugements[3]->joueur = 2;
    jugements[3]->douteux = true; // a loss not held firmly
    const auto items = aRevoirDeLaPartie(12, jugements, avant, 1, 1000);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].coup, 0);
    EXPECT_EQ(items[1].coup, 2);
    EXPECT_EQ(items[1].position.GrainsJ1, 7);
    for (const T_ARevoir& a : items) {
        EXPECT_EQ(a.partie, 12);
        EXPECT_EQ(a.joue, 1);
        EXPECT_EQ(a.boite, 0);
        EXPECT_EQ(a.echeance, 1000) << "due at once";
    }
    EXPECT_EQ(aRevoirDeLaPartie(12, jugements, avant, 2, 1000).size(), 1u);
    EXPECT_TRUE(aRevoirDeLaPartie(12, jugements, avant, 0, 1000).empty());
}

// Wrong: the first box, the next day; right: the next box, then out.
TEST(ARevoir, ComesBackOnTheBoxes)
{
    T_StockageMemoire stockage;
    T_Entrainement entrainement(stockage, {});
    T_ARevoir a;
    a.partie = 3;
    a.coup = 8;
    a.position = positionDepart();
    a.joue = 1;
    a.jugement = jugementDepart();
    a.echeance = 100;
    stockage.ajouterARevoir({a});
    EXPECT_TRUE(entrainement.aRevoirDus(99).empty());
    ASSERT_EQ(entrainement.aRevoirDus(100).size(), 1u);
    const int64_t jour = SecondesParJour;
    entrainement.noterReponse(entrainement.aRevoirDus(100)[0], false, 100);
    EXPECT_TRUE(entrainement.aRevoirDus(100 + jour - 1).empty());
    for (const auto& [boite, jours] : std::vector<std::pair<int32_t, int64_t>>{{1, 3}, {2, 7}, {-1, 0}}) {
        const auto dus = entrainement.aRevoirDus(1 << 30);
        ASSERT_EQ(dus.size(), 1u);
        entrainement.noterReponse(dus[0], true, 1000);
        const T_ARevoir apres = stockage.aRevoir()[0];
        EXPECT_EQ(apres.boite, boite);
        EXPECT_EQ(apres.echeance, boite < 0 ? 0 : 1000 + jours * jour);
    }
    EXPECT_TRUE(entrainement.aRevoirDus(1 << 30).empty()) << "out of the boxes";
    EXPECT_EQ(stockage.aRevoir()[0].essais, 4);
    EXPECT_EQ(stockage.aRevoir()[0].reussites, 3);
    // Added again from the same game: it stays as it is.
    stockage.ajouterARevoir({a});
    EXPECT_EQ(stockage.aRevoir()[0].essais, 4);
}

TEST(ARevoir, TheJudgementReadsBack)
{
    T_Jugement j = jugementDepart();
    j.coups[2].prouvee = true;
    j.coups[2].issueSure = true;
    j.coups[0].ferme = false;
    j.coups[1].valeur = ValeurGagnee + 120;
    const std::string texte = ecrireJugement(j);
    EXPECT_EQ(texte, "1 9 | 1 -60 - 1 9 | 8 " + std::to_string(ValeurGagnee + 120) + " f 8 | 9 40 psf 9 1 3");
    const T_Jugement lu = lireJugementEcrit(texte);
    EXPECT_EQ(ecrireJugement(lu), texte);
    EXPECT_EQ(lu.meilleurTrou, 9);
    EXPECT_EQ(lu.perte(1), j.perte(1));
}

struct CasJugementFaux {
    const char* texte;
    const char* raison;
};

void PrintTo(const CasJugementFaux& c, std::ostream* os) { *os << c.raison; }

class JugementFaux : public ::testing::TestWithParam<CasJugementFaux> {};

TEST_P(JugementFaux, IsRefusedWithItsReason)
{
    try {
        lireJugementEcrit(GetParam().texte);
        FAIL() << "accepted: " << GetParam().texte;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().raison), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(ARevoir, JugementFaux,
                         ::testing::Values(CasJugementFaux{"1 9", "expected '<side> <best>'"},
                                           CasJugementFaux{"3 9 | 9 40 f 9", "side out of range"},
                                           CasJugementFaux{"1 9 | 9 x f 9", "value 'x' is not a whole number"},
                                           CasJugementFaux{"1 9 | 9 99999999 f 9", "value out of range"},
                                           CasJugementFaux{"1 9 | 9 40 q 9", "flags"},
                                           CasJugementFaux{"1 9 | 9 40 f", "a move is"},
                                           CasJugementFaux{"1 9 | 9 40 f 8", "starts with another"},
                                           CasJugementFaux{"1 9 | 9 40 f 9 10", "hole of a line out of range"},
                                           CasJugementFaux{"1 9 | 9 40 f 9 | 9 30 f 9", "hole 9 twice"},
                                           CasJugementFaux{"1 8 | 9 40 f 9", "the best hole is not one"}));

} // namespace
