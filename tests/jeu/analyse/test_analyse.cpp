// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game held to the engine tool's `score` and `revue` on the
// same moves, its best line to `score` ply by ply, and a stopped analysis:
// nothing from it, and the same values once it starts again.
#include "computer/coups.h"
#include "jeu/analyse/analyse.h"
#include "jeu/analyse/revue.h"
#include "tests/partie_au_hasard.h"
#include "tests/protocole_outils.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

using namespace pelumar;
using namespace pelumar::test;

namespace {

T_PartieRejouee auHasard(uint32_t graine, int plis) { return rejouerPartie(test::trousAuHasard(graine, plis)); }

// `score` for `joueur` to move: each hole's value, in list order.
std::map<int, int> score(ProtocoleMoteur& protocole, const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    return valeursScore(*protocole.repondre("score " + std::to_string(joueur == 1 ? 1 : 0) + ' '
                                            + std::to_string(profondeur) + ' ' + textePosition(jeu)));
}

// The first hole of the best score, as the lists give it.
std::pair<int, int> meilleur(const std::map<int, int>& valeurs)
{
    std::pair<int, int> m{0, -1000};
    for (const auto& [trou, v] : valeurs)
        if (v > m.second)
            m = {trou, v};
    return m;
}

struct Jeu {
    uint32_t graine;
    int plis;
    int32_t profondeur;
};

void PrintTo(const Jeu& j, std::ostream* os) { *os << "game " << j.graine << " depth " << j.profondeur; }

class AnalyseDUnePartie : public ::testing::TestWithParam<Jeu> {};

// Random moves: most are neither best nor second best, whose exact score
// the analysis works out apart.
TEST_P(AnalyseDUnePartie, EqualsScoreAndRevue)
{
    const Jeu& j = GetParam();
    const T_PartieRejouee partie = auHasard(j.graine, j.plis);
    ProtocoleMoteur protocole;
    TableTransposition table(16);
    std::vector<T_AnalyseCoup> analyses;
    ASSERT_TRUE(analyserPartie(partie, j.profondeur, table, [&](size_t k, const T_AnalyseCoup& a) {
        EXPECT_EQ(k, analyses.size());
        analyses.push_back(a);
    }));
    ASSERT_EQ(analyses.size(), partie.trous.size());

    std::string revue = "revue " + std::to_string(j.profondeur);
    std::string pertes;
    for (size_t k = 0; k < analyses.size(); ++k) {
        const int32_t joueur = joueurDuCoup(k);
        const auto valeurs = score(protocole, partie.positions[k], joueur, j.profondeur);
        const auto [trou, v] = meilleur(valeurs);
        const T_AnalyseCoup& a = analyses[k];
        const int32_t joue = valeurs.at(partie.trous[k]);
        EXPECT_EQ(a, (T_AnalyseCoup{partie.trous[k], trou, v, joue, v - joue, joueur == 1 ? joue : -joue}))
            << "move " << k + 1;
        revue += ' ' + std::to_string(partie.trous[k]);
        pertes += std::to_string(a.trou) + ':' + std::to_string(a.perte) + ' ';
    }
    EXPECT_EQ(*protocole.repondre(revue), pertes + "| fin " + textePosition(partie.fin()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analyse, AnalyseDUnePartie,
                         ::testing::Values(Jeu{1, 60, 0}, Jeu{2, 400, 2}, Jeu{3, 50, 5}, Jeu{4, 20, 8}));
// clang-format on

TEST(Analyse, TheBestLineIsTheBestHoleAtEachDepthInTurn)
{
    ProtocoleMoteur protocole;
    TableTransposition table(16);
    const T_PartieRejouee partie = auHasard(9, 30);
    for (const int32_t profondeur : {3, 9}) {
        const auto ligne = variantePrincipale(partie.fin(), 1, profondeur, table);
        ASSERT_TRUE(ligne);
        EXPECT_EQ(ligne->size(), static_cast<size_t>(std::min(profondeur + 1, 8)));
        T_TableauJeu jeu = partie.fin();
        int32_t joueur = 1;
        for (size_t k = 0; k < ligne->size(); ++k) {
            const int32_t p = profondeur - static_cast<int32_t>(k);
            EXPECT_EQ((*ligne)[k], meilleur(score(protocole, jeu, joueur, p)).first) << "ply " << k + 1;
            jeu = *jouerSilencieux(jeu, joueur, (*ligne)[k]);
            joueur = 3 - joueur;
        }
    }
    // A finished game has no line.
    const T_PartieRejouee finie = auHasard(2, 400);
    ASSERT_NE(finie.gagne, 0);
    EXPECT_EQ(variantePrincipale(finie.fin(), joueurDuCoup(finie.trous.size()), 6, table),
              std::optional<std::vector<int32_t>>(std::vector<int32_t>{}));
}

TEST(Analyse, AStoppedAnalysisGivesNothingAndTheRestartTheSameValues)
{
    const T_PartieRejouee partie = auHasard(5, 12);
    constexpr int32_t Profondeur = 10;
    std::vector<T_AnalyseCoup> reference;
    {
        TableTransposition neuve(16);
        analyserPartie(partie, Profondeur, neuve, [&](size_t, const T_AnalyseCoup& a) { reference.push_back(a); });
    }
    ASSERT_EQ(reference.size(), partie.trous.size());

    TableTransposition table(16);
    std::atomic<bool> arret{true};
    EXPECT_FALSE(analyserCoup(partie.positions[0], 1, partie.trous[0], Profondeur, table, &arret));
    EXPECT_FALSE(variantePrincipale(partie.positions[0], 1, Profondeur, table, &arret));

    // Stopped after its fourth result, the analysis tells no fifth; started
    // again from there, it goes on with the values of an uninterrupted one.
    arret = false;
    std::vector<T_AnalyseCoup> vus;
    EXPECT_FALSE(analyserPartie(
        partie, Profondeur, table,
        [&](size_t, const T_AnalyseCoup& a) {
            vus.push_back(a);
            if (vus.size() == 4)
                arret = true;
        },
        &arret));
    ASSERT_EQ(vus.size(), 4u);
    arret = false;
    EXPECT_TRUE(analyserPartie(
        partie, Profondeur, table, [&](size_t, const T_AnalyseCoup& a) { vus.push_back(a); }, &arret, 4));
    EXPECT_EQ(vus, reference);

    // Stopped from another thread in the middle of its searches, at whatever
    // point they have reached: nothing, or the exact values; the table it
    // leaves gives the exact values again.
    for (const int attente : {0, 1, 5, 20}) {
        TableTransposition interrompue(16);
        arret = false;
        std::optional<T_AnalyseCoup> a;
        std::thread fil(
            [&] { a = analyserCoup(partie.positions[6], 1, partie.trous[6], Profondeur, interrompue, &arret); });
        std::this_thread::sleep_for(std::chrono::milliseconds(attente));
        arret = true;
        fil.join();
        if (a) {
            EXPECT_EQ(*a, reference[6]);
        }
        arret = false;
        EXPECT_EQ(analyserCoup(partie.positions[6], 1, partie.trous[6], Profondeur, interrompue, &arret), reference[6])
            << "stopped after " << attente << " ms";
    }
}

} // namespace
