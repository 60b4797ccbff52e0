// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The judge: proven values are the game's (checked against a plain search to
// the end of the game, the table shared between calls so that an entry
// judged at a horizon cannot pass for a proven one), certain outcomes hold,
// ties never lose, and the mistake rule asks for firm verdicts.
#include "computer/banc.h"
#include "computer/coups.h"
#include "computer/juge_racine.h"
#include "computer/maitre.h"
#include "computer/plateaux.h"
#include "jeu/analyse/analyse.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/analyse/juge.h"
#include "tests/partie_au_hasard.h"
#include "tests/plateau.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <random>

using namespace pelumar;
using pelumar::test::plateau;

namespace {

// The game's value for `joueur` to move, every line played to the end: the
// final store margin. Nothing when a line lasts more than `plis` plies.
std::optional<int32_t> resoudre(const T_TableauJeu& jeu, int32_t joueur, int32_t plis)
{
    const ListeCoups liste = listerCoups(jeu, joueur);
    if (liste.n == 0)
        return difference(jeu, joueur);
    if (plis == 0)
        return std::nullopt;
    int32_t meilleur = -GrainsTotal;
    for (int32_t k = 0; k < liste.n; ++k) {
        const auto v = resoudre(liste.coups[k].jeu, 3 - joueur, plis - 1);
        if (!v)
            return std::nullopt;
        meilleur = std::max(meilleur, -*v);
    }
    return meilleur;
}

// The master's units for a final margin.
int32_t valeurFinale(int32_t marge)
{
    return marge > 0 ? ValeurGagnee + 10 * marge : marge < 0 ? -ValeurGagnee + 10 * marge : 0;
}

// Each move's value for the side that plays it, solved; nothing when the
// game is too long to solve.
std::optional<std::vector<int32_t>> resoudreCoups(const T_TableauJeu& jeu, int32_t joueur, int32_t plis)
{
    std::vector<int32_t> valeurs;
    const ListeCoups liste = listerCoups(jeu, joueur);
    for (int32_t k = 0; k < liste.n; ++k) {
        const auto v = resoudre(liste.coups[k].jeu, 3 - joueur, plis);
        if (!v)
            return std::nullopt;
        valeurs.push_back(valeurFinale(-*v));
    }
    return valeurs;
}

// Checks every move's verdict against the game solved: proven values exact,
// certain outcomes right with at least their margin. Returns the moves proven.
int32_t verifier(const T_Jugement& j, const std::vector<int32_t>& attendues, const T_TableauJeu& jeu)
{
    int32_t prouves = 0;
    EXPECT_EQ(j.coups.size(), attendues.size()) << test::decrire(jeu);
    for (size_t k = 0; k < j.coups.size() && k < attendues.size(); ++k) {
        const T_Verdict& v = j.coups[k];
        const int32_t a = attendues[k];
        if (v.prouvee) {
            ++prouves;
            EXPECT_EQ(v.valeur, a) << test::decrire(jeu) << " hole " << v.trou;
        }
        if (v.issueSure) {
            EXPECT_EQ(issue(v.valeur), issue(a)) << test::decrire(jeu) << " hole " << v.trou;
            if (v.valeur > 0) {
                EXPECT_GE(a, v.valeur) << test::decrire(jeu) << " hole " << v.trou;
            } else {
                EXPECT_LE(a, v.valeur) << test::decrire(jeu) << " hole " << v.trou;
            }
        }
    }
    return prouves;
}

struct CasFinal {
    const char* nom;
    T_TableauJeu jeu;
    int32_t joueur;
    std::vector<int32_t> marges; // each legal move's final margin, hole order
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasFinal& c, std::ostream* os) { *os << c.nom; }

class JugeFinal : public ::testing::TestWithParam<CasFinal> {};

// Ends of games short enough to be proven within the depths always
// completed: the values are the final margins, the best the highest, and a
// move that ties with the best loses nothing.
TEST_P(JugeFinal, ProvesTheFinalMargins)
{
    const CasFinal& c = GetParam();
    TableTransposition table(14);
    const auto j = juger(c.jeu, c.joueur, 0, table, nullptr, 1);
    ASSERT_TRUE(j);
    ASSERT_EQ(j->coups.size(), c.marges.size());
    int32_t meilleure = -GrainsTotal;
    for (size_t k = 0; k < c.marges.size(); ++k) {
        const T_Verdict& v = j->coups[k];
        EXPECT_TRUE(v.prouvee && v.issueSure && v.ferme) << "hole " << v.trou;
        EXPECT_EQ(v.valeur, valeurFinale(c.marges[k])) << "hole " << v.trou;
        EXPECT_EQ(enGraines(v.valeur), c.marges[k]);
        meilleure = std::max(meilleure, c.marges[k]);
        ASSERT_FALSE(v.ligne.empty());
        EXPECT_EQ(v.ligne.front(), v.trou);
    }
    ASSERT_NE(j->meilleur(), nullptr);
    EXPECT_EQ(enGraines(j->meilleur()->valeur), meilleure);
    for (size_t k = 0; k < c.marges.size(); ++k) {
        const int32_t trou = j->coups[k].trou;
        EXPECT_EQ(j->perte(trou), 10 * (meilleure - c.marges[k])) << "hole " << trou;
        // Proven, so firm: a mistake from 5 seeds, or when the outcome is worse.
        const bool pire = (meilleure > 0) - (meilleure < 0) > (c.marges[k] > 0) - (c.marges[k] < 0);
        EXPECT_EQ(j->erreur(trou), meilleure - c.marges[k] >= SeuilErreur || pire) << "hole " << trou;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, JugeFinal,
    ::testing::Values(
        // Player 1's last seed leaves his row: player 2 keeps his two.
        CasFinal{"PerduDeDeux", plateau("0 0 0 0 0 0 0 1 0", "0 0 0 0 0 0 0 0 1", 80, 80), 1, {-2}},
        // Player 2 moves on; player 1 must then empty his own row.
        CasFinal{"GagneDeDeux", plateau("0 0 0 0 0 0 0 1 0", "0 0 0 0 0 0 0 0 1", 80, 80), 2, {2}},
        // Hole 1 draws; hole 8 loses by 2, which throws the draw away.
        CasFinal{"NulOuPerte", plateau("1 0 0 0 0 0 0 0 0", "2 0 0 0 0 0 0 1 0", 79, 79), 1, {0, -2}},
        // Holes 2 and 7 tie, a draw each, 4 seeds below hole 1's win.
        CasFinal{"GainOuNuls", plateau("1 0 0 0 0 0 0 0 0", "1 1 0 0 0 0 1 0 0", 79, 79), 1, {4, 0, 0}},
        // Player 2: a win by 2, or a loss by 2.
        CasFinal{"GainOuPerte", plateau("0 0 0 0 1 0 0 0 1", "0 0 0 0 0 0 0 0 1", 80, 79), 2, {-2, 2}}),
    [](const ::testing::TestParamInfo<CasFinal>& i) { return std::string(i.param.nom); });

// Small ends of games drawn at random, some with a tuz, judged twice on one
// table (first at the depths always completed, whose entries owe much to the
// horizon, then for longer): whatever the judge calls proven is the game's
// value, and a certain outcome is the game's, by at least its margin.
TEST(Juge, ProvenValuesAreTheGamesOnASharedTable)
{
    std::mt19937 alea(21);
    TableTransposition table(16);
    int32_t prouves = 0, resolus = 0;
    for (int essai = 0; essai < 400 && resolus < 40; ++essai) {
        T_TableauJeu jeu;
        const int32_t graines = 3 + static_cast<int32_t>(alea() % 8);
        for (int32_t g = 0; g < graines; ++g)
            ++jeu.tableau.anneau[alea() % NbCases];
        jeu.tuzPlayer1 = jeu.tuzPlayer2 = PasDeTuz;
        if (alea() % 2 == 0) {
            const int32_t t = 2 + static_cast<int32_t>(alea() % 8);
            if (jeu.tableau(1, t) == 0)
                jeu.tuzPlayer1 = t;
        }
        const int32_t reste = GrainsTotal - graines;
        jeu.GrainsJ1 = std::min(80, reste - 76 + static_cast<int32_t>(alea() % 4));
        jeu.GrainsJ2 = reste - jeu.GrainsJ1;
        const int32_t joueur = 1 + static_cast<int32_t>(alea() % 2);
        if (jeu.GrainsJ2 > 80 || coupsPossibles(jeu, 1).nb_coups == 0 || coupsPossibles(jeu, 2).nb_coups == 0)
            continue;
        const auto attendues = resoudreCoups(jeu, joueur, 14);
        if (!attendues)
            continue;
        ++resolus;
        for (int32_t ms : {0, 300}) {
            const auto j = juger(jeu, joueur, ms, table, nullptr, 2);
            ASSERT_TRUE(j);
            prouves += verifier(*j, *attendues, jeu);
        }
    }
    EXPECT_GE(resolus, 20);
    EXPECT_GT(prouves, 0);
}

// The master's own example: far from the end, one move is certainly lost,
// and no estimate passes for a proven value.
TEST(Juge, ValuesEveryMoveOfAnUnfinishedGame)
{
    const T_TableauJeu jeu = plateau("3 0 10 27 1 1 1 1 0", "0 0 0 0 0 2 0 2 8", 56, 50, PasDeTuz, 7);
    TableTransposition table(16);
    const auto j = juger(jeu, 1, 200, table);
    ASSERT_TRUE(j);
    ASSERT_EQ(j->coups.size(), 3u);
    EXPECT_GE(j->profondeur, ProfondeurMaitreMin);
    for (const T_Verdict& v : j->coups) {
        EXPECT_EQ(v.profondeur, j->profondeur);
        EXPECT_LT(v.valeur, 0);
        EXPECT_FALSE(v.prouvee);
        EXPECT_EQ(v.ligne.front(), v.trou);
        EXPECT_GE(v.ligne.size(), 4u);
    }
}

// The threads share a depth's moves and start on the next depth's before it
// ends: each move still gets, at its depth and at the one before, the
// master's fixed-depth value of the board it leads to, on any number of
// threads.
TEST(Juge, EachMoveHasItsFixedDepthValuesOnAnyNumberOfThreads)
{
    for (const size_t i : {size_t{0}, size_t{9}, size_t{17}}) {
        const PositionBanc p = positionsBanc()[i];
        const int32_t joueur = p.cpuEstJoueur1 ? 1 : 2;
        const ListeCoups liste = listerCoups(p.jeu, joueur);
        for (const int fils : {1, 2, 4}) {
            SCOPED_TRACE(test::decrire(p.jeu) + ", " + std::to_string(fils) + " threads");
            TableTransposition table(16);
            const auto j = jugerRacine(p.jeu, joueur, Echeance(), table, nullptr, fils, 7, nullptr); // not the book
            ASSERT_TRUE(j);
            EXPECT_EQ(j->profondeur, 7);
            ASSERT_EQ(j->coups.size(), static_cast<size_t>(liste.n));
            for (int32_t k = 0; k < liste.n; ++k) {
                const ValeurRacine& v = j->coups[static_cast<size_t>(k)];
                const T_TableauJeu& apres = liste.coups[k].jeu;
                EXPECT_EQ(v.valeur, -valeurMaitre(apres, 3 - joueur, v.profondeur - 1)) << "hole " << v.trou;
                ASSERT_TRUE(v.aPrecedente);
                EXPECT_EQ(v.valeurPrecedente, -valeurMaitre(apres, 3 - joueur, v.profondeur - 2)) << "hole " << v.trou;
            }
        }
    }
}

// Ends of games the judge proves within a few dozen plies: with no time
// limit it goes on until every move is proven, on any number of threads,
// even when a depth's last moves were all valued ahead or proven.
TEST(Juge, WithNoLimitEveryMoveIsProvenOnAnyNumberOfThreads)
{
    const std::pair<T_TableauJeu, int32_t> fins[] = {
        {plateau("0 0 0 0 0 1 0 2 0", "1 0 0 0 1 1 0 2 1", 79, 74, 7, 2), 1},
        {plateau("0 4 3 2 0 1 0 0 0", "0 1 0 1 0 2 2 2 4", 60, 80, 9, 3), 2},
        {plateau("3 1 3 0 3 0 1 0 0", "2 0 0 0 0 1 3 0 1", 65, 79, 9, 2), 1},
    };
    for (const auto& [jeu, joueur] : fins) {
        for (const int fils : {1, 2, 4}) {
            for (int fois = 0; fois < 6; ++fois) {
                TableTransposition table(16);
                const auto j = jugerRacine(jeu, joueur, Echeance(), table, nullptr, fils);
                ASSERT_TRUE(j);
                for (const ValeurRacine& v : j->coups)
                    EXPECT_TRUE(v.prouvee) << test::decrire(jeu) << ", " << fils << " threads, hole " << v.trou
                                           << ", depth " << j->profondeur;
            }
        }
    }
}

TEST(Juge, AStoppedJudgementGivesNothing)
{
    const std::atomic<bool> arret{true};
    TableTransposition table(14);
    EXPECT_FALSE(juger(positionDepart(), 1, 1000, table, &arret));
}

// The mistake rule on the search's own values: a loss held firmly only
// (both values firm, or the loss itself stable over the last two depths);
// five seeds; a certain outcome thrown away whatever the margin.
struct CasErreur {
    const char* nom;
    ValeurRacine meilleur, joue;
    bool fermeJoue;
    int32_t perte;
    bool erreur;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasErreur& c, std::ostream* os) { *os << c.nom; }

ValeurRacine estimation(int32_t trou, int32_t valeur, int32_t precedente)
{
    ValeurRacine v;
    v.trou = trou;
    v.valeur = valeur;
    v.valeurPrecedente = precedente;
    v.aPrecedente = true;
    v.profondeur = 9;
    v.ligne = {trou};
    return v;
}

ValeurRacine prouvee(int32_t trou, int32_t marge)
{
    ValeurRacine v = estimation(trou, valeurFinale(marge), 0);
    v.prouvee = true;
    return v;
}

class RegleErreur : public ::testing::TestWithParam<CasErreur> {};

TEST_P(RegleErreur, AsksForAFirmVerdict)
{
    const CasErreur& c = GetParam();
    const T_Jugement j = jugementDe(JugeRacine{{c.meilleur, c.joue}, 9, 0}, 1);
    ASSERT_EQ(j.meilleurTrou, c.meilleur.trou);
    EXPECT_EQ(j.verdict(c.joue.trou)->ferme, c.fermeJoue);
    EXPECT_EQ(j.perte(c.joue.trou), c.perte);
    EXPECT_EQ(j.erreur(c.joue.trou), c.erreur);
    EXPECT_EQ(j.perte(c.meilleur.trou), 0);
    EXPECT_FALSE(j.erreur(c.meilleur.trou));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RegleErreur,
    ::testing::Values(
        CasErreur{"CinqGraines", estimation(1, 120, 110), estimation(2, 70, 75), true, 50, true},
        CasErreur{"MoinsDeCinq", estimation(1, 120, 110), estimation(2, 71, 75), true, 49, false},
        CasErreur{"Egalite", estimation(1, 40, 40), estimation(2, 40, 35), true, 0, false},
        // A loss that stays large whatever the values do: 11,5 seeds at both depths.
        CasErreur{"SigneChange", estimation(1, 120, 110), estimation(2, 5, -5), true, 115, true},
        // 9 seeds, 5,9 the depth before: still 5,8 once what it moved is taken off.
        CasErreur{"DeuxGrainsDeTrop", estimation(1, 120, 110), estimation(2, 30, 51), true, 90, true},
        CasErreur{"DeuxGrainsTout", estimation(1, 120, 110), estimation(2, 30, 50), true, 90, true},
        // The best moved by 10 seeds, the loss from -1 to 9: not held.
        CasErreur{"MeilleurPasFerme", estimation(1, 120, 20), estimation(2, 30, 30), false, 90, false},
        // 7 seeds, 1 the depth before: what it moved leaves 1.
        CasErreur{"PerteQuiBouge", estimation(1, 120, 110), estimation(2, 50, 100), false, 70, false},
        // Both values swing by 40 seeds from one depth to the next, the loss stays 20.
        CasErreur{"ToutBougeSaufLaPerte", estimation(1, 300, -100), estimation(2, 100, -300), true, 200, true},
        CasErreur{"GainDeDeuxEnPerteDUn", prouvee(1, 2), prouvee(2, -1), true, 30, true},
        CasErreur{"NulEnPerteSure", prouvee(1, 0), estimation(2, valeurFinale(-1), 40), false, 10, true},
        // Two wins for certain, the margins bounds still moving: no mistake yet.
        CasErreur{"GainsSursQuiBougent", estimation(1, valeurFinale(48), valeurFinale(48)),
                  estimation(2, valeurFinale(24), valeurFinale(30)), false, 240, false},
        // Two certain wins: the margins are the least each wins by, the loss unknown.
        CasErreur{"GainsSursFermes", estimation(1, valeurFinale(48), valeurFinale(48)),
                  estimation(2, valeurFinale(24), valeurFinale(25)), true, 240, false},
        // A proven win beside a certain one: still the least it wins by.
        CasErreur{"GainProuveEtGainSur", prouvee(1, 48), estimation(2, valeurFinale(24), valeurFinale(25)), true, 240,
                  false},
        CasErreur{"PertesSures", estimation(1, valeurFinale(-10), valeurFinale(-10)),
                  estimation(2, valeurFinale(-30), valeurFinale(-30)), true, 200, false},
        // A move that loses for certain by 42 beside an estimate: 28 seeds at least.
        CasErreur{"PerteSureContreEstimation", estimation(1, -142, -136),
                  estimation(2, valeurFinale(-42), valeurFinale(-42)), true, 278, true},
        CasErreur{"PerteProuveeContreGainSur", estimation(1, valeurFinale(30), valeurFinale(30)), prouvee(2, -2), true,
                  320, true},
        CasErreur{"GainMoinsGrandQuUneEstimation", prouvee(1, 2), estimation(2, 300, 300), true, 0, false}),
    [](const ::testing::TestParamInfo<CasErreur>& i) { return std::string(i.param.nom); });

// A game judged move by move: each move told once, in order, read from the
// judgement of the position before it, player 2's values turned for the curve.
TEST(JugerPartie, TellsEachMoveFromItsPositionsJudgement)
{
    const T_PartieRejouee partie = rejouerPartie(test::trousAuHasard(3, 12));
    TableTransposition table(16);
    std::vector<size_t> indices;
    ASSERT_TRUE(jugerPartie(
        partie, 0, table,
        [&](size_t k, const T_JugementCoup& c) {
            indices.push_back(k);
            EXPECT_EQ(c.trou, partie.trous[k]);
            EXPECT_EQ(c.joueur, joueurDuCoup(k));
            EXPECT_EQ(c.joue.valeur, c.jugement.verdict(c.trou)->valeur);
            EXPECT_EQ(c.meilleurTrou, c.jugement.meilleurTrou);
            EXPECT_EQ(c.perte, c.jugement.perte(c.trou));
            EXPECT_EQ(c.valeurJ1, c.joueur == 1 ? c.joue.valeur : -c.joue.valeur);
            EXPECT_FALSE(c.pourquoi.empty());
        },
        nullptr, 4));
    std::vector<size_t> attendus;
    for (size_t k = 4; k < partie.trous.size(); ++k)
        attendus.push_back(k);
    EXPECT_EQ(indices, attendus);
    const std::atomic<bool> arret{true};
    EXPECT_FALSE(jugerPartie(
        partie, 0, table, [](size_t, const T_JugementCoup&) { ADD_FAILURE(); }, &arret));
}

// The accounts count a side's moves and losses, and as mistakes only the
// firm ones; a big loss the judge does not hold firmly is counted apart.
TEST(JugerPartie, AccountsCountOnlyFirmMistakes)
{
    auto coup = [](int32_t perte, bool erreur, bool douteux) {
        T_JugementCoup c;
        c.perte = perte;
        c.erreur = erreur;
        c.douteux = douteux;
        return std::optional<T_JugementCoup>(c);
    };
    const std::vector<std::optional<T_JugementCoup>> j{coup(80, true, false),  coup(0, false, false),
                                                       coup(120, false, true), std::nullopt,
                                                       coup(30, false, false), coup(60, true, false)};
    const T_BilanJuge un = bilanJuge(j, 1), deux = bilanJuge(j, 2);
    EXPECT_EQ(un.coups, 3);
    EXPECT_EQ(un.perte, 230);
    EXPECT_EQ(un.erreurs, 1);
    EXPECT_EQ(un.douteux, 1);
    EXPECT_DOUBLE_EQ(un.perteMoyenne(), 23.0 / 3);
    EXPECT_EQ(deux.coups, 2);
    EXPECT_EQ(deux.erreurs, 1);
    EXPECT_EQ(deux.douteux, 0);
}

} // namespace
