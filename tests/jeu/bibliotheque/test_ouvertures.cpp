// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer of the player's openings: each legal move of a position with
// the book's value, who played it in the kept games and how they ended for
// the person, the games filtered by opponent and by side, sorted.
#include "jeu/bibliotheque/ouvertures.h"
#include "rules/jouer.h"
#include "tests/livre_exemple.h"

#include <gtest/gtest.h>

using namespace pelumar;

namespace {

const T_Camp P5{true, 5, 80};
const T_Camp Maitre{true, 0, -1, true};

T_PartieGardee gardee(T_Camp adversaire, int32_t campPersonne, T_Resultat r)
{
    T_PartieGardee p;
    p.campPersonne = campPersonne;
    (campPersonne == 2 ? p.joueur1 : p.joueur2) = adversaire;
    p.resultat = r;
    return p;
}

// Five games: the person player 1 against depth 5 won after 5 3 and lost
// after 5 4, player 2 drew after 5 3; against the master, 7 2 unfinished;
// between two people (player 1 counts as the person) 5 3, lost.
T_ExplorateurOuvertures explorateur()
{
    T_ExplorateurOuvertures e;
    e.ajouter(gardee(P5, 1, T_Resultat::VictoireJ1), {5, 3});
    e.ajouter(gardee(P5, 1, T_Resultat::VictoireJ2), {5, 4});
    e.ajouter(gardee(P5, 2, T_Resultat::Nulle), {5, 3});
    e.ajouter(gardee(Maitre, 1, T_Resultat::EnCours), {7, 2});
    e.ajouter(gardee({}, 0, T_Resultat::VictoireJ2), {5, 3, 1});
    return e;
}

struct Attendu {
    int32_t trou, parVous, parAdversaires, victoires, nulles, defaites;
};

struct CasOuverture {
    const char* nom;
    std::vector<int32_t> chemin; // from the start position
    T_FiltreOuvertures filtre;
    int32_t parties;
    std::vector<Attendu> premiers; // the first moves of the answer, in order
    std::vector<int32_t> ordre;    // every move's hole, in order
};

void PrintTo(const CasOuverture& c, std::ostream* os) { *os << c.nom; }

class Ouvertures : public ::testing::TestWithParam<CasOuverture> {};

TEST_P(Ouvertures, CountsTheMovesOfTheGamesThatCount)
{
    const CasOuverture& c = GetParam();
    const Livre livre = Livre::lire(test::LigneDepart);
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    for (const int32_t trou : c.chemin) {
        jeu = *jouerSilencieux(jeu, joueur, trou);
        joueur = 3 - joueur;
    }
    const T_PositionOuverture p = explorateur().position(jeu, joueur, c.filtre, livre);
    EXPECT_EQ(p.parties, c.parties);
    EXPECT_EQ(p.duLivre, c.chemin.empty());
    std::vector<int32_t> ordre;
    for (const T_CoupOuverture& coup : p.coups) {
        ordre.push_back(coup.trou);
        EXPECT_EQ(coup.auRepertoire, c.chemin.empty());
    }
    EXPECT_EQ(ordre, c.ordre);
    for (size_t k = 0; k < c.premiers.size(); ++k) {
        const T_CoupOuverture& coup = p.coups[k];
        const Attendu& a = c.premiers[k];
        EXPECT_EQ(
            (std::array{coup.trou, coup.parVous, coup.parAdversaires, coup.victoires, coup.nulles, coup.defaites}),
            (std::array{a.trou, a.parVous, a.parAdversaires, a.victoires, a.nulles, a.defaites}))
            << "move " << k;
    }
}

const T_RangAdversaire RangP5 = rangAdversaire(gardee(P5, 1, T_Resultat::EnCours));

INSTANTIATE_TEST_SUITE_P(
    Cas, Ouvertures,
    ::testing::Values(
        // The most played first, then by the book's values (5, 7, 2, 9, 8, 3, 6, 4, 1).
        CasOuverture{"Depart", {}, {}, 5, {{5, 3, 1, 1, 1, 2}, {7, 1, 0, 0, 0, 0}}, {5, 7, 2, 9, 8, 3, 6, 4, 1}},
        CasOuverture{"ContreUnAdversaire", {}, {RangP5, 0}, 3, {{5, 2, 1, 1, 1, 1}}, {5, 7, 2, 9, 8, 3, 6, 4, 1}},
        CasOuverture{"EnJoueur2", {}, {std::nullopt, 2}, 1, {{5, 0, 1, 0, 1, 0}}, {5, 7, 2, 9, 8, 3, 6, 4, 1}},
        // Out of the book, the holes in order after the moves played; hole 6 was taken.
        CasOuverture{"ApresLe5", {5}, {}, 4, {{3, 1, 2, 1, 1, 1}, {4, 0, 1, 0, 0, 1}}, {3, 4, 1, 2, 5, 7, 8, 9}},
        CasOuverture{"PersonneIci", {5, 3, 1}, {}, 0, {}, {1, 2, 3, 4, 5, 7, 8, 9}}),
    [](const ::testing::TestParamInfo<CasOuverture>& i) { return std::string(i.param.nom); });

TEST(Ouvertures, ScoreAndOpponentsMet)
{
    const T_ExplorateurOuvertures e = explorateur();
    const T_PositionOuverture p = e.position(positionDepart(), 1, {});
    ASSERT_TRUE(p.coups[0].score());
    EXPECT_DOUBLE_EQ(*p.coups[0].score(), 37.5);
    EXPECT_FALSE(p.coups[1].score()); // unfinished
    std::vector<std::string> noms;
    for (const auto& [rang, nom] : e.adversaires())
        noms.push_back(nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"Profondeur 5 à 80\u00A0%", "Maître", "Deux joueurs"}));
}

} // namespace
