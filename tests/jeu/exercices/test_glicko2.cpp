// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The Glicko-2 rating against the worked example of its author's paper, and
// the ways a period can go.
#include "jeu/exercices/glicko2.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

using namespace pelumar;

namespace {

// The paper's player (1500, deviation 200, volatility 0.06, tau 0.5) beats a
// 1400 (deviation 30) and loses to a 1550 (100) and a 1700 (300).
TEST(Glicko2, ExempleDeLArticle)
{
    const std::vector<T_ResultatGlicko> periode{{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}};
    const T_CoteGlicko apres = periodeGlicko({1500, 200, 0.06}, periode, 0.5);
    EXPECT_NEAR(apres.cote, 1464.06, 0.01);
    EXPECT_NEAR(apres.deviation, 151.52, 0.01);
    EXPECT_NEAR(apres.volatilite, 0.05999, 0.00001);
}

TEST(Glicko2, PeriodeSansPartieElargitSeulementLaDeviation)
{
    const T_CoteGlicko apres = periodeGlicko({1500, 200, 0.06}, {});
    EXPECT_EQ(apres.cote, 1500);
    EXPECT_NEAR(apres.deviation, std::sqrt(200.0 * 200 + std::pow(0.06 * 173.7178, 2)), 1e-9);
    EXPECT_EQ(apres.volatilite, 0.06);
}

// A surprise large enough that the volatility's search starts from the
// other bracket (delta² > phi² + v), and the plain cases around it: the
// rating moves the way the results say, all finite; expected results shrink
// the deviation, a surprise raises the volatility (and may widen the
// deviation: games against a far weaker side tell little).
struct CasPeriode {
    const char* nom;
    T_CoteGlicko avant;
    std::vector<T_ResultatGlicko> parties;
    int sens; // +1 the rating rises, -1 it falls, 0 it stays within a point
    bool surprise = false;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasPeriode& c, std::ostream* os) { *os << c.nom; }

class Glicko2Periode : public testing::TestWithParam<CasPeriode> {};

TEST_P(Glicko2Periode, VaDansLeSensDesResultats)
{
    const CasPeriode& c = GetParam();
    const T_CoteGlicko apres = periodeGlicko(c.avant, c.parties);
    ASSERT_TRUE(std::isfinite(apres.cote) && std::isfinite(apres.deviation) && std::isfinite(apres.volatilite));
    if (c.surprise)
        EXPECT_GT(apres.volatilite, c.avant.volatilite);
    else
        EXPECT_LT(apres.deviation, c.avant.deviation);
    if (c.sens == 0)
        EXPECT_NEAR(apres.cote, c.avant.cote, 1);
    else
        EXPECT_GT(c.sens * (apres.cote - c.avant.cote), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Glicko2Periode,
    testing::Values(
        CasPeriode{"nouveau_bat_bien_plus_fort", {1500, 350, 0.06}, {{2500, 30, 1}, {2500, 30, 1}}, +1},
        CasPeriode{"ancien_surpris_par_bien_plus_faible", {2000, 50, 0.06}, {{800, 30, 1}, {800, 30, 0}}, -1, true},
        CasPeriode{"nulle_contre_son_egal", {1500, 100, 0.06}, {{1500, 100, 0.5}}, 0},
        CasPeriode{"cent_defaites", {1500, 350, 0.06}, std::vector<T_ResultatGlicko>(100, {1000, 50, 0}), -1}),
    [](const testing::TestParamInfo<CasPeriode>& info) { return std::string(info.param.nom); });

} // namespace
