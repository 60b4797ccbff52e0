// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: the only-move rule, the theme read from a line, the text form
// and its reader, the shipped set, and the person's own from his games. The
// rule is tried at shallow depths on positions whose scores the engine
// tool's `score` gives; the deep searches the shipped set was checked with
// are never run here.
#include "jeu/exercices/exercice.h"

#include "computer/coups.h"
#include "computer/plateaux.h"
#include "computer/racine_exacte.h"
#include "jeu/analyse/analyse.h"
#include "jeu/enregistrement/rejeu.h"
#include "jeu/exercices/exercices_partie.h"
#include "rules/jouer.h"
#include "tests/partie_au_hasard.h"
#include "tests/protocole_outils.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

// 22 numbers as the engine tool writes them.
T_TableauJeu lire22(const std::string& texte)
{
    std::istringstream in(texte);
    T_TableauJeu jeu;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            in >> jeu.tableau(r, t);
    in >> jeu.GrainsJ1 >> jeu.GrainsJ2 >> jeu.tuzPlayer1 >> jeu.tuzPlayer2;
    return jeu;
}

// Plies with the move: `score` at depths 2 and 4.
constexpr std::array<int32_t, 2> Court{3, 5};

struct CasCoupUnique {
    const char* nom;
    const char* position;
    int32_t joueur;
    std::optional<T_CoupUnique> attendu;
};

void PrintTo(const CasCoupUnique& c, std::ostream* os) { *os << c.nom; }

class CoupUniqueTable : public ::testing::TestWithParam<CasCoupUnique> {};

TEST_P(CoupUniqueTable, HoldsAtBothDepths)
{
    TableTransposition table(12);
    const auto u = coupUnique(lire22(GetParam().position), GetParam().joueur, table, nullptr, 1, Court);
    EXPECT_EQ(u, GetParam().attendu);
}

// The scores in the comments are `score <cpu> 2` then `score <cpu> 4`.
INSTANTIATE_TEST_SUITE_P(
    Exercices, CoupUniqueTable,
    ::testing::Values(
        // 8:9 against 1:0 ..., then 8:11 against 6:0: one good move.
        CasCoupUnique{"UnBonCoup", "1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1", 1, T_CoupUnique{8, 9, false}},
        // 7 and 8 both 23, then both 21: no exercise.
        CasCoupUnique{"DeuxCoupsEgaux", "7 5 6 11 3 4 4 4 3 3 4 6 6 2 5 9 8 3 40 29 -1 -1", 1, std::nullopt},
        // 9 ends the game 82-80; 1 and 8 lose by 2: a win among losses,
        // though by less than 5 seeds.
        CasCoupUnique{"UneVictoireParmiDesDefaites", "0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 1 1 78 80 -1 -1", 1,
                      T_CoupUnique{9, 4, true}},
        // 6 is best by 1, then by 2, and wins nothing.
        CasCoupUnique{"MargeTropPetite", "8 4 4 5 11 5 5 2 3 1 4 3 3 4 6 5 9 8 45 27 -1 -1", 1, std::nullopt},
        // 7 by 10, then 2 by 6: the best move changes with the depth.
        CasCoupUnique{"MeilleurQuiChange", "4 4 5 4 4 6 6 7 10 4 10 3 4 6 3 5 1 13 39 24 -1 -1", 1, std::nullopt},
        // Player 1 can only play 9: a forced move is no exercise.
        CasCoupUnique{"CoupForce", "0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1", 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nom); });

// The rule as the scores of every hole say it, each valued exactly by
// evaluerCamp: what coupUnique, which searches the other holes only as far
// as the rule needs, must always agree with.
std::optional<T_CoupUnique> coupUniqueParLesScores(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                                   std::array<int32_t, 2> profondeurs)
{
    if (coupsPossibles(jeu, joueur).nb_coups < 2)
        return std::nullopt;
    T_CoupUnique u;
    u.marge = INT32_MAX;
    for (const int32_t d : profondeurs) {
        const auto e = evaluerCamp(jeu, joueur, d - 1, table, nullptr, 1);
        if (e->nb_meilleursCoups != 1 || e->nb_meilleursCoups2 == 0)
            return std::nullopt;
        const int32_t trou = e->meilleursCoups[1];
        if (u.trou != 0 && trou != u.trou)
            return std::nullopt;
        const auto meilleur = static_cast<int32_t>(e->max);
        const auto second = static_cast<int32_t>(e->max2);
        if (meilleur - second < SeuilExercice) {
            if (meilleur <= 0 || second > 0)
                return std::nullopt;
            // The best line must end the game won.
            const auto ligne = variantePrincipale(jeu, joueur, d - 1, table, nullptr, d, 1);
            T_TableauJeu p = jeu;
            int32_t camp = joueur, gagne = PartieEnCours;
            bool gagnee = false;
            for (const int32_t t : *ligne) {
                bool bon;
                p = Jouer(t, 3 - camp, camp, p, true, gagne, bon);
                camp = 3 - camp;
                if (gagne != PartieEnCours) {
                    gagnee = difference(p, joueur) > 0;
                    break;
                }
            }
            if (!gagnee)
                return std::nullopt;
        }
        u.trou = trou;
        u.marge = std::min(u.marge, meilleur - second);
        u.gagne = u.gagne || meilleur - second < SeuilExercice;
    }
    return u;
}

// Positions of random play, early and late: the fast rule gives what every
// hole's exact score gives, on one, two and four threads, and so do the best
// hole (the first of the best in hole order) and the lone best that the
// line, the theme and the depth found read. The positions hold exercises and
// positions refused because a second hole comes within the margin.
TEST(Exercices, TheRuleSearchedAsFarAsNeededAgreesWithEveryScore)
{
    std::mt19937 alea(23);
    int32_t exercices = 0, tropProches = 0;
    TableTransposition reference(14), table(14);
    for (int n = 0; n < 48; ++n) {
        const PositionAleatoire partie = jouerAuHasard(alea, 6 + (n % 8) * 12);
        if (partie.gagne != 0)
            continue;
        const T_TableauJeu& jeu = partie.jeu;
        const int32_t joueur = partie.joueur;
        for (const auto profondeurs : {Court, std::array<int32_t, 2>{4, 6}}) {
            const auto attendu = coupUniqueParLesScores(jeu, joueur, reference, profondeurs);
            for (const int fils : {1, 2, 4}) {
                table.vider();
                EXPECT_EQ(coupUnique(jeu, joueur, table, nullptr, fils, profondeurs), attendu)
                    << "game " << n << ", " << fils << " thread(s), depths " << profondeurs[1];
            }
            exercices += attendu.has_value();
            const auto e = evaluerCamp(jeu, joueur, profondeurs[1] - 1, reference, nullptr, 1);
            tropProches += !attendu && e->nb_meilleursCoups == 1 && e->max - e->max2 < SeuilExercice;
        }
        table.vider();
        RacineExacte racine(jeu, joueur, table, nullptr, 2);
        for (int32_t plis = 1; plis <= 6; ++plis) {
            const auto e = evaluerCamp(jeu, joueur, plis - 1, reference, nullptr, 1);
            const auto [k, valeur] = racine.meilleur(plis);
            EXPECT_EQ(racine.trou(k), e->meilleursCoups[1]) << "game " << n << ", " << plis << " plies";
            EXPECT_EQ(valeur, static_cast<int32_t>(e->max));
            for (int32_t j = 0; j < racine.nombre(); ++j)
                EXPECT_EQ(racine.seulMeilleur(j, plis),
                          e->nb_meilleursCoups == 1 && e->meilleursCoups[1] == racine.trou(j))
                    << "game " << n << ", hole " << racine.trou(j) << ", " << plis << " plies";
        }
    }
    EXPECT_GT(exercices, 3);
    EXPECT_GT(tropProches, 3);
}

struct CasTheme {
    const char* nom;
    const char* position;
    std::vector<int32_t> ligne;
    T_Theme attendu;
};

void PrintTo(const CasTheme& c, std::ostream* os) { *os << c.nom; }

class ThemeTable : public ::testing::TestWithParam<CasTheme> {};

TEST_P(ThemeTable, IsReadFromTheLine)
{
    EXPECT_EQ(themeDeLigne(lire22(GetParam().position), 1, GetParam().ligne), GetParam().attendu);
}

// Player 1 plays each time; row 1 is written first.
INSTANTIATE_TEST_SUITE_P(
    Exercices, ThemeTable,
    ::testing::Values(
        // 9 ends the game with 82 seeds.
        CasTheme{"Fin", "0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 1 1 78 80 -1 -1", {9}, T_Theme::Fin},
        // The second seed of hole 9 makes 3 in the opponent's hole 9.
        CasTheme{"Tuz", "1 0 0 0 0 0 0 0 2 1 0 0 0 0 0 0 0 2 0 0 -1 -1", {9}, T_Theme::Tuz},
        // ... makes 2 there: taken.
        CasTheme{"Prise", "1 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 0 2 0 0 -1 -1", {9}, T_Theme::Prise},
        // The opponent's hole 1 would make 3 in hole 1: played away, it makes 2.
        CasTheme{"TuzEmpeche", "2 0 0 0 0 0 0 0 1 2 0 0 0 0 0 0 0 1 0 0 -1 -1", {1}, T_Theme::TuzEmpeche},
        // ... would make 10 and take them: hole 1 sown, only 2 are left to take.
        CasTheme{"PriseEvitee", "2 0 0 0 0 0 0 0 1 9 0 0 0 0 0 0 0 1 0 0 -1 -1", {1}, T_Theme::PriseEvitee}),
    [](const auto& info) { return std::string(info.param.nom); });

const std::string LigneValide =
    "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 1 3 | margin 9 | theme capture | depth 3";

TEST(Exercices, TextFormReadsBackToTheSameExercise)
{
    // A position of 162 seeds, a line of three holes that the rules allow.
    const T_Exercice ex = lireExercice(LigneValide);
    EXPECT_TRUE(ex.cpuEstJoueur1);
    EXPECT_EQ(ex.ligne, (std::vector<int32_t>{8, 1, 3}));
    EXPECT_EQ(ex.coups(), 2);
    EXPECT_EQ(ex.marge, 9);
    EXPECT_EQ(ex.theme, T_Theme::Prise);
    EXPECT_EQ(ex.profondeur, 3);
    EXPECT_EQ(ecrireExercice(ex), LigneValide);
    for (const T_Theme t : {T_Theme::Fin, T_Theme::Tuz, T_Theme::Prise, T_Theme::TuzEmpeche, T_Theme::PriseEvitee})
        EXPECT_EQ(themeDuMot(motTheme(t)), t);
}

struct CasLigneFausse {
    std::string ligne;
    const char* raison;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasLigneFausse& c, std::ostream* os) { *os << c.raison; }

class LigneFausse : public ::testing::TestWithParam<CasLigneFausse> {};

TEST_P(LigneFausse, IsRefusedWithItsReason)
{
    try {
        lireExercice(GetParam().ligne);
        FAIL() << "accepted: " << GetParam().ligne;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().raison), std::string::npos) << e.what();
    }
}

const std::string Position = "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1";
const std::string Suite = " | margin 9 | theme capture | depth 3";

INSTANTIATE_TEST_SUITE_P(
    Exercices, LigneFausse,
    ::testing::Values(
        CasLigneFausse{Position + " | 8 | margin 9 | theme capture", "expected 5 fields"},
        CasLigneFausse{"1 1 10 9 | 8" + Suite, "found 4 words"},
        CasLigneFausse{"2" + Position.substr(1) + " | 8" + Suite, "cpuIsPlayer1 out of range"},
        CasLigneFausse{"1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 36 -1 -1 | 8" + Suite, "163 seeds"},
        CasLigneFausse{"1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 x 2 39 35 -1 -1 | 8" + Suite, "'x' is not a whole number"},
        CasLigneFausse{"1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 1 -1 | 8" + Suite, "tuzPlayer1"},
        CasLigneFausse{Position + " | 8 1" + Suite, "1, 3 or 5 holes"},
        CasLigneFausse{Position + " |" + Suite, "1, 3 or 5 holes"},
        CasLigneFausse{Position + " | 10" + Suite, "hole out of range 1..9"},
        // After 8 and the reply 1, player 1's hole 1 is empty.
        CasLigneFausse{Position + " | 8 1 1" + Suite, "move 3 of the line: hole 1 cannot be played"},
        CasLigneFausse{Position + " | 8 | margins 9 | theme capture | depth 3", "expected 'margin"},
        CasLigneFausse{Position + " | 8 | margin 9 | theme sowing | depth 3", "unknown theme 'sowing'"},
        CasLigneFausse{Position + " | 8 | margin 9 | theme capture | depth 0", "depth out of range"},
        CasLigneFausse{Position + " | 8 | margin 9 | theme capture | depth 3 4", "expected 'depth"},
        // The judge's fields: the next best, what the move keeps.
        CasLigneFausse{Position + " | 8" + Suite + " | second 8", "second 8 is not another move"},
        CasLigneFausse{Position + " | 8" + Suite + " | second 10", "second out of range"},
        CasLigneFausse{Position + " | 8" + Suite + " | keeps all", "expected 'keeps win' or 'keeps draw'"},
        CasLigneFausse{Position + " | 8" + Suite + " | keeps win | second 2", "unexpected field 'second'"},
        CasLigneFausse{Position + " | 8" + Suite + " | second 2 | second 3 | keeps win", "(7 with"}));

TEST(Exercices, InitialRatingGrowsWithTheDepthTheMoveIsFoundAt)
{
    EXPECT_EQ(classementInitial(1), 1000);
    EXPECT_EQ(classementInitial(14), 2300);
    EXPECT_LT(classementInitial(3), classementInitial(4));
}

// The shipped set: every line reads (the reader plays its whole line through
// the rules), the solution's first move is a legal move of a side that has
// another, and the set covers the three phases and every theme but the
// rarest.
TEST(Exercices, ShippedSetReadsAndEverySolutionIsLegal)
{
    std::ifstream fichier(PELUMAR_SOURCES "/docs/exercices.txt");
    ASSERT_TRUE(fichier) << "docs/exercices.txt";
    std::string ligne;
    size_t numero = 0;
    std::map<T_Phase, int> phases;
    std::map<T_Theme, int> themes;
    std::set<std::string> positions;
    while (std::getline(fichier, ligne)) {
        ++numero;
        if (ligne.empty() || ligne.front() == '#')
            continue;
        T_Exercice ex;
        ASSERT_NO_THROW(ex = lireExercice(ligne)) << "line " << numero;
        EXPECT_GE(coupsPossibles(ex.position, ex.joueur()).nb_coups, 2) << "line " << numero;
        EXPECT_LE(ex.profondeur, ProfondeursExercice[0]) << "line " << numero;
        EXPECT_TRUE(positions.insert(ligne.substr(0, ligne.find('|'))).second) << "line " << numero << " twice";
        ++phases[phaseDe(ex.position)];
        ++themes[ex.theme];
    }
    EXPECT_GT(phases[T_Phase::Ouverture], 0);
    EXPECT_GT(phases[T_Phase::Milieu], 0);
    EXPECT_GT(phases[T_Phase::Fin], 0);
    EXPECT_GT(themes[T_Theme::Prise], 0);
}

} // namespace

// The engine tool's commands, at the shallow depths of the tests.
namespace {

LimitesProtocole limitesCourtes()
{
    LimitesProtocole l;
    l.profondeursExercices = Court;
    return l;
}

TEST(ProtocoleExercices, SolveGivesTheOnlyMoveOrNone)
{
    ProtocoleMoteur protocole(limitesCourtes());
    EXPECT_EQ(
        protocole.repondre("solve 1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1")->rfind("8 margin 9 | line 8", 0),
        0u);
    EXPECT_EQ(protocole.repondre("solve 1 7 5 6 11 3 4 4 4 3 3 4 6 6 2 5 9 8 3 40 29 -1 -1"), "none");
    EXPECT_EQ(protocole.repondre("solve 1 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 1 1 78 80 -1 -1"), "9 margin 4 | line 9");
    for (const auto& [ligne, erreur] :
         {std::pair{"solve 1", "error missing seed count"}, std::pair{"solve 2 0", "error cpuIsPlayer1 out of range"},
          std::pair{"exercises 0 1", "error games out of range"}, std::pair{"exercises 1", "error missing seed"},
          std::pair{"exercises 1 1 1", "error extra input"}}) {
        const auto reponse = protocole.repondre(ligne);
        EXPECT_EQ(reponse->rfind(erreur, 0), 0u) << *reponse;
        EXPECT_TRUE(test::raisonDocumentee(*reponse)) << *reponse;
    }
}

// Small search limits hold solve to two plies beyond them, as a fuzzer's do.
TEST(ProtocoleExercices, SolveKeepsToTheSearchLimit)
{
    LimitesProtocole petites;
    petites.rechercheMax = 2;
    LimitesProtocole explicites;
    explicites.profondeursExercices = {2, 4};
    const std::string ligne = "solve 1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1";
    EXPECT_EQ(ProtocoleMoteur(petites).repondre(ligne), ProtocoleMoteur(explicites).repondre(ligne));
}

// Each exercise goes out as it is found, in the text form the reader takes
// back, one position once; the summary line ends the answer and counts them.
TEST(ProtocoleExercices, ExercisesAreReadableLinesThenTheirSummary)
{
    ProtocoleMoteur protocole(limitesCourtes());
    std::vector<std::string> lignes;
    protocole.ecrireAuFil([&](const std::string& l) { lignes.push_back(l); });
    const auto bilan = protocole.repondre("exercises 2 5");
    ASSERT_TRUE(bilan);
    ASSERT_FALSE(lignes.empty());
    std::set<std::string> positions;
    for (const std::string& l : lignes) {
        EXPECT_NO_THROW(lireExercice(l)) << l;
        EXPECT_TRUE(positions.insert(l.substr(0, l.find('|'))).second) << l;
    }
    EXPECT_EQ(bilan->rfind("# " + std::to_string(lignes.size()) + " exercises from 2 games: opening ", 0), 0u)
        << *bilan;

    // The same seed, the same exercises.
    ProtocoleMoteur autre(limitesCourtes());
    const auto tout = autre.repondre("exercises 2 5");
    std::string attendu;
    for (const std::string& l : lignes)
        attendu += l + '\n';
    EXPECT_EQ(*tout, attendu + *bilan);
}

} // namespace

// The person's own exercises from a kept game.
namespace {

// A game of random holes, analysed at 2 plies: mistakes on both sides.
struct PartieAnalysee {
    std::vector<T_TableauJeu> avant;
    std::vector<std::optional<T_AnalyseCoup>> analyses;
};

PartieAnalysee partieAnalysee(uint32_t graine)
{
    const T_PartieRejouee partie = rejouerPartie(test::trousAuHasard(graine, 120));
    PartieAnalysee p;
    p.avant.assign(partie.positions.begin(), partie.positions.end() - 1);
    p.analyses.resize(partie.trous.size());
    TableTransposition table(14);
    analyserPartie(
        partie, 2, table, [&](size_t k, const T_AnalyseCoup& a) { p.analyses[k] = a; }, nullptr, 0, 1);
    return p;
}

TEST(ExercicesPersonnels, OneAtEachOfThePersonsMistakesWithAnOnlyMoveAndNoneOfTheComputers)
{
    const PartieAnalysee p = partieAnalysee(7);
    TableTransposition table(14);
    const auto erreurs = erreursDeLaPersonne(p.analyses, p.avant, 1);
    ASSERT_FALSE(erreurs.empty());
    for (const T_ErreurJouee& e : erreurs) {
        EXPECT_EQ(e.joueur, 1);
        EXPECT_GE(p.analyses[e.coup]->perte, SeuilErreur);
        EXPECT_EQ(e.avant, p.avant[e.coup]);
    }
    const auto exercices = exercicesDeLaPartie(erreurs, table, nullptr, 1, Court);
    ASSERT_TRUE(exercices);
    ASSERT_FALSE(exercices->empty());
    // Exactly the mistakes whose position has an only move, in the game's order.
    std::vector<T_Exercice> attendus;
    for (const T_ErreurJouee& e : erreurs)
        if (auto ex = chercherExercice(e.avant, 1, table, nullptr, 1, Court))
            attendus.push_back(*ex);
    EXPECT_EQ(*exercices, attendus);

    // The computer's side had its own mistakes with an only move: not his.
    const auto erreursOrdinateur = erreursDeLaPersonne(p.analyses, p.avant, 2);
    bool unSeulBonCoup = false;
    for (const T_ErreurJouee& e : erreursOrdinateur)
        unSeulBonCoup = unSeulBonCoup || chercherExercice(e.avant, 2, table, nullptr, 1, Court).has_value();
    EXPECT_TRUE(unSeulBonCoup);
    for (const T_Exercice& ex : *exercices)
        EXPECT_EQ(ex.joueur(), 1);

    // Between two people, nothing; stopped, nothing either.
    EXPECT_TRUE(erreursDeLaPersonne(p.analyses, p.avant, 0).empty());
    const std::atomic<bool> arret{true};
    EXPECT_FALSE(exercicesDeLaPartie(erreurs, table, &arret, 1, Court));
}

// The judge's verdicts: its firm mistakes only, the person's side only.
TEST(ExercicesPersonnels, TheJudgesFirmMistakesOfThePersonsSide)
{
    std::vector<std::optional<T_JugementCoup>> jugements(5);
    std::vector<T_TableauJeu> avant(5, positionDepart());
    for (const size_t k : {0u, 1u, 4u}) {
        jugements[k] = T_JugementCoup{};
        jugements[k]->erreur = true;
    }
    jugements[2] = T_JugementCoup{};
    jugements[2]->douteux = true; // a loss not firm: no mistake
    std::vector<size_t> coups;
    for (const T_ErreurJouee& e : erreursDeLaPersonne(jugements, avant, 1))
        coups.push_back(e.coup);
    EXPECT_EQ(coups, (std::vector<size_t>{0, 4}));
    ASSERT_EQ(erreursDeLaPersonne(jugements, avant, 2).size(), 1u);
    EXPECT_EQ(erreursDeLaPersonne(jugements, avant, 2)[0].coup, 1u);
}

} // namespace
