// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the master's weights are learnt from: labelled positions and weights
// as files, and the logistic fit, which must find back the weights that made
// a set of results.
#include "computer/coups.h"
#include "tools/apprentissage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

TEST(Apprentissage, LabelledPositionsAreReadBackOrRefused)
{
    std::mt19937 alea(4);
    const PositionAleatoire partie = jouerAuHasard(alea, 30);
    const PositionEtiquetee p{partie.jeu, partie.joueur, 1};
    PositionEtiquetee lue;
    ASSERT_TRUE(lirePosition(ecrirePosition(p), lue)) << ecrirePosition(p);
    EXPECT_EQ(lue.jeu, p.jeu);
    EXPECT_EQ(lue.joueur, p.joueur);
    EXPECT_EQ(lue.resultat, 1);
    const std::string depart = " 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1 ";
    for (const std::string& mauvaise : std::vector<std::string>{
             "1" + depart,                                        // no result
             "1" + depart + "3",                                  // not 0, 1 or 2
             "3" + depart + "2",                                  // no such player
             "1" + depart + "2 7",                                // a word too many
             "1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 8 0 0 -1 -1 2", // 161 seeds
             "1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 x 2",  // not a number
             "1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 2",    // one number short
         })
        EXPECT_FALSE(lirePosition(mauvaise, lue)) << mauvaise;
}

TEST(Apprentissage, WeightsAreReadBackOrRefused)
{
    PoidsMaitre poids;
    for (int32_t k = 0; k < NbTermes; ++k) {
        poids.debut[k] = 10 * k - 70;
        poids.fin[k] = 1000 + k;
    }
    std::stringstream texte;
    ecrirePoids(texte, poids);
    EXPECT_EQ(lirePoids(texte, "poids"), poids);
    const std::string complet = [&] {
        std::stringstream s;
        ecrirePoids(s, poids);
        return s.str();
    }();
    const std::pair<std::string, std::string> mauvais[] = {
        {"# a comment\n" + complet + "rangees\t1\t2\n",
         "poids line " + std::to_string(NbTermes + 2) + ": not <term> <debut> <fin>"},
        {complet.substr(complet.find('\n') + 1), "poids: a term is missing"},
        {"inconnu\t1\t2\n" + complet, "poids line 1: not <term> <debut> <fin>"},
        {"rangees\t1\n", "poids line 1: not <term> <debut> <fin>"},
    };
    for (const auto& [t, raison] : mauvais) {
        std::istringstream in(t);
        try {
            lirePoids(in, "poids");
            ADD_FAILURE() << t;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind(raison, 0), 0u) << e.what();
        }
    }
}

// Results drawn by a logistic law of known weights, on positions of random
// games: the fit finds those weights and the law's slope again.
TEST(Apprentissage, TheFitFindsTheWeightsThatMadeTheResults)
{
    PoidsMaitre vrais;
    vrais.debut[Mobilite] = 400;
    vrais.fin[Mobilite] = 150;
    vrais.debut[Rangees] = -100;
    vrais.fin[Rangees] = 200;
    constexpr double Pente = 0.03;
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> uniforme;
    std::vector<PositionEtiquetee> positions;
    while (positions.size() < 40000) {
        const PositionAleatoire p = jouerAuHasard(alea, 4 + static_cast<int>(alea() % 80));
        PlateauOctets octets;
        if (p.gagne != 0 || !versOctets(p.jeu, octets))
            continue;
        const double chance = 1 / (1 + std::exp(-Pente * valeurTermes(termesPosition(octets, p.joueur), vrais)));
        positions.push_back({p.jeu, p.joueur, uniforme(alea) < chance ? 2 : 0});
    }
    const Ajustement a = ajuster(positions, PoidsMaitre{});
    EXPECT_NEAR(a.echelle, Pente, 0.1 * Pente);
    EXPECT_LT(a.perte, a.perteAvant);
    // Within a seed of the truth: a term taken for another, a weight of the
    // wrong sign or scale is several seeds off.
    for (const Terme k : {Rangees, Mobilite, CiblesLui}) {
        EXPECT_NEAR(a.poids.debut[k], vrais.debut[k], 100) << NomsTermes[k];
        EXPECT_NEAR(a.poids.fin[k], vrais.fin[k], 100) << NomsTermes[k];
    }
}

} // namespace
