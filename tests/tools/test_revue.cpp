// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's review of a game: every loss held to what "score" says of
// the same position, on random games, and the lines it refuses.
#include "computer/coups.h"
#include "rules/jouer.h"
#include "tests/protocole_outils.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace pelumar;
using namespace pelumar::test;

namespace {

struct Partie {
    std::vector<int32_t> trous;
    T_TableauJeu fin = positionDepart();
    int32_t joueur = 1; // to move after the last hole
    int32_t gagne = 0;
};

// Random legal holes from the start, `plis` of them or up to the end.
Partie auHasard(std::mt19937& alea, int plis)
{
    Partie p;
    for (int n = 0; n < plis && p.gagne == 0; ++n) {
        const tcoups liste = coupsPossibles(p.fin, p.joueur);
        const int32_t trou = liste.coups[1 + alea() % liste.nb_coups];
        bool bon;
        p.fin = Jouer(trou, 3 - p.joueur, p.joueur, p.fin, true, p.gagne, bon);
        p.trous.push_back(trou);
        p.joueur = 3 - p.joueur;
    }
    return p;
}

std::string ligne(int profondeur, const std::vector<int32_t>& trous, bool avecNom = false)
{
    std::string s = "revue " + std::to_string(profondeur) + (avecNom ? " Pelumar" : "");
    for (int32_t t : trous)
        s += ' ' + std::to_string(t);
    return s;
}

} // namespace

TEST(Revue, EachLossIsTheBestScoreMinusTheHolePlayed)
{
    ProtocoleMoteur protocole;
    std::mt19937 alea(7);
    for (int partie = 0; partie < 12; ++partie) {
        const Partie p = auHasard(alea, 20 + static_cast<int>(alea() % 60));
        const int profondeur = 1 + partie % 4;
        // The same review, computed move by move from "score".
        std::string attendu;
        T_TableauJeu jeu = positionDepart();
        int32_t joueur = 1;
        for (int32_t trou : p.trous) {
            const auto v = valeursScore(*protocole.repondre("score " + std::to_string(joueur == 1 ? 1 : 0) + ' '
                                                            + std::to_string(profondeur) + ' ' + textePosition(jeu)));
            int meilleur = -1000;
            for (const auto& [h, valeur] : v)
                meilleur = std::max(meilleur, valeur);
            ASSERT_TRUE(v.count(trou));
            attendu += std::to_string(trou) + ':' + std::to_string(meilleur - v.at(trou)) + ' ';
            jeu = *jouerSilencieux(jeu, joueur, trou);
            joueur = 3 - joueur;
        }
        attendu += "| fin " + textePosition(p.fin);
        EXPECT_EQ(*protocole.repondre(ligne(profondeur, p.trous)), attendu) << "game " << partie;
        // A copied record reads the same.
        EXPECT_EQ(*protocole.repondre(ligne(profondeur, p.trous, true)), attendu);
    }
}

TEST(Revue, NoMoveIsTheStartPosition)
{
    ProtocoleMoteur protocole;
    EXPECT_EQ(*protocole.repondre("revue 6 Pelumar"), "| fin " + textePosition(positionDepart()));
}

struct LigneRefusee {
    const char* ligne;
    const char* erreur;
};

void PrintTo(const LigneRefusee& l, std::ostream* os) { *os << l.ligne; }

class RevueRefusee : public ::testing::TestWithParam<LigneRefusee> {};

TEST_P(RevueRefusee, NamesTheMoveAndTheReason)
{
    ProtocoleMoteur protocole;
    const std::string reponse = *protocole.repondre(GetParam().ligne);
    EXPECT_EQ(reponse, GetParam().erreur);
    EXPECT_TRUE(raisonDocumentee(reponse)) << reponse << ": a reason that --help does not list";
}

// The cases are laid out by hand, one or two lines each.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Moteur, RevueRefusee,
    ::testing::Values(LigneRefusee{"revue 4 10", "error move 1: hole out of range 1..9"},
                      LigneRefusee{"revue 4 9 0", "error move 2: hole out of range 1..9"},
                      LigneRefusee{"revue 4 9 x", "error move 2: hole is not a whole number"},
                      LigneRefusee{"revue 4 9 99999999999999999999", "error move 2: hole out of range 1..9"},
                      // Player 1's single seed leaves hole 1 empty on the third move.
                      LigneRefusee{"revue 4 1 9 1 9 1", "error move 5: hole 1 is empty"},
                      LigneRefusee{"revue 15 1", "error depth out of range 0..14"},
                      LigneRefusee{"revue", "error missing depth"},
                      LigneRefusee{"revue 4 Pelumar Pelumar", "error move 1: hole is not a whole number"}));
// clang-format on

// The copied record's first word, whatever its case.
TEST(Revue, ReadsTheWordPelumarInAnyCase)
{
    ProtocoleMoteur protocole;
    const std::string attendu = *protocole.repondre("revue 3 5 9 3");
    for (const char* mot : {"Pelumar", "pelumar", "PELUMAR", "pElUmAr"})
        EXPECT_EQ(*protocole.repondre(std::string("revue 3 ") + mot + " 5 9 3"), attendu) << mot;
}

// Found by play: a hole that is the opponent's tuz, and a move after the end.
TEST(Revue, RefusesTheOpponentsTuzAndMovesAfterTheEnd)
{
    ProtocoleMoteur protocole;
    std::mt19937 alea(11);
    bool tuzVu = false, finVue = false;
    for (int essai = 0; essai < 400 && !(tuzVu && finVue); ++essai) {
        const Partie p = auHasard(alea, 400);
        std::vector<int32_t> trous;
        T_TableauJeu jeu = positionDepart();
        int32_t joueur = 1;
        for (int32_t trou : p.trous) {
            const int32_t tuzAdverse = joueur == 1 ? jeu.tuzPlayer2 : jeu.tuzPlayer1;
            if (!tuzVu && tuzAdverse != PasDeTuz) {
                std::vector<int32_t> essaiTuz = trous;
                essaiTuz.push_back(tuzAdverse);
                EXPECT_EQ(*protocole.repondre(ligne(1, essaiTuz)), "error move " + std::to_string(essaiTuz.size())
                                                                       + ": hole " + std::to_string(tuzAdverse)
                                                                       + " is the opponent's tuz");
                tuzVu = true;
            }
            jeu = *jouerSilencieux(jeu, joueur, trou);
            trous.push_back(trou);
            joueur = 3 - joueur;
        }
        if (!finVue && p.gagne != 0) {
            trous.push_back(1);
            EXPECT_EQ(*protocole.repondre(ligne(1, trous)),
                      "error move " + std::to_string(trous.size()) + ": the game is over");
            finVue = true;
        }
    }
    EXPECT_TRUE(tuzVu && finVue);
}
