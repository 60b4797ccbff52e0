// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Practising exercises: one exercise's flow as the window drives it (right,
// wrong, try again, a line of two moves), the boxes a failed exercise comes
// back from, and the choice of the next exercise with the ratings.
#include "jeu/exercices/entrainement.h"

#include "jeu/bibliotheque/stockage_bibliotheque.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace pelumar;

namespace {

// Player 1 to move; the line 8, the reply 1, then 3.
const std::string DeuxCoups =
    "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 1 3 | margin 9 | theme capture | depth 3";
// The same position, the line 8 alone.
const std::string UnCoup =
    "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 | margin 9 | theme capture | depth 3";

TEST(SeanceExercice, RightMovesGetTheReplyThenBravo)
{
    T_SeanceExercice s(lireExercice(DeuxCoups));
    const T_Reponse premier = s.jouer(8);
    ASSERT_EQ(premier.genre, T_Reponse::Genre::Juste);
    EXPECT_EQ(premier.reponse, 1);
    EXPECT_EQ(s.plateau(), premier.apresReponse);
    EXPECT_EQ(s.etape(), 1);
    EXPECT_FALSE(s.finie());

    const T_Reponse second = s.jouer(3);
    EXPECT_EQ(second.genre, T_Reponse::Genre::Bravo);
    EXPECT_TRUE(s.finie());
    EXPECT_TRUE(s.reussie());
    EXPECT_TRUE(s.premierEssai());
    // 8 takes 10 (39 - 35 to 49 - 35), the reply 1 takes 8, 3 takes nothing.
    EXPECT_EQ(s.gainLigne(), 2);
    EXPECT_EQ(s.jouer(3).genre, T_Reponse::Genre::Refusee);
}

TEST(SeanceExercice, WrongMoveShowsTheSolutionAndRetryNoLongerCounts)
{
    T_SeanceExercice s(lireExercice(DeuxCoups));
    ASSERT_EQ(s.jouer(8).genre, T_Reponse::Genre::Juste);
    const T_TableauJeu avant = s.plateau();
    const T_Reponse faux = s.jouer(4);
    ASSERT_EQ(faux.genre, T_Reponse::Genre::Fausse);
    EXPECT_EQ(faux.solution, 3);
    EXPECT_EQ(faux.apresSolution, *jouerSilencieux(avant, 1, 3));
    EXPECT_TRUE(s.finie());
    EXPECT_FALSE(s.reussie());

    s.reessayer();
    EXPECT_FALSE(s.premierEssai());
    EXPECT_EQ(s.etape(), 0);
    EXPECT_EQ(s.plateau(), s.exercice().position);
    EXPECT_EQ(s.jouer(8).genre, T_Reponse::Genre::Juste);
    EXPECT_EQ(s.jouer(3).genre, T_Reponse::Genre::Bravo);
}

TEST(SeanceExercice, MovesTheSideCannotPlayChangeNothing)
{
    T_SeanceExercice s(lireExercice(UnCoup));
    for (const int32_t trou : {0, 10, -3}) // hole 0 and out of range; every hole of row 2 holds seeds
        EXPECT_EQ(s.jouer(trou).genre, T_Reponse::Genre::Refusee) << trou;
    EXPECT_FALSE(s.finie());
    EXPECT_EQ(s.plateau(), s.exercice().position);
    EXPECT_EQ(s.jouer(8).genre, T_Reponse::Genre::Bravo);
    EXPECT_STREQ(s.indice(), "Une prise");
}

// A wrong move explained: the judge's loss and its sentence. Hole 8 takes
// 10 seeds at once; hole 1 leaves them.
TEST(SeanceExercice, WrongMoveIsExplainedByTheJudge)
{
    const T_Exercice ex = lireExercice(UnCoup);
    TableTransposition table(14);
    const auto e = expliquerErreur(ex.position, 1, 1, 300, table);
    ASSERT_TRUE(e);
    EXPECT_GE(e->perte, SeuilExercice);
    EXPECT_FALSE(e->phrase.empty());
    const auto bon = expliquerErreur(ex.position, 1, 8, 300, table);
    ASSERT_TRUE(bon);
    EXPECT_EQ(bon->perte, 0);
}

struct CasBoite {
    int32_t boite;
    bool reussi;
    int32_t boiteApres;
    int64_t jours; // until it comes back; -1 never
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasBoite& c, std::ostream* os) { *os << "box " << c.boite << (c.reussi ? " solved" : " failed"); }

class Boites : public ::testing::TestWithParam<CasBoite> {};

TEST_P(Boites, FailedComesBackAfterOneThreeThenSevenDays)
{
    constexpr int64_t Maintenant = 1'800'000'000;
    T_SuiviExercice s;
    s.boite = GetParam().boite;
    s.echeance = Maintenant - 5;
    const T_SuiviExercice apres = apresEssai(s, GetParam().reussi, Maintenant);
    EXPECT_EQ(apres.boite, GetParam().boiteApres);
    EXPECT_EQ(apres.echeance, GetParam().jours < 0 ? 0 : Maintenant + GetParam().jours * SecondesParJour);
}

INSTANTIATE_TEST_SUITE_P(Exercices, Boites,
                         ::testing::Values(CasBoite{-1, false, 0, 1}, CasBoite{0, true, 1, 3}, CasBoite{1, true, 2, 7},
                                           CasBoite{2, true, -1, -1}, CasBoite{2, false, 0, 1},
                                           CasBoite{-1, true, -1, -1}));

// Three shipped exercises: found at 1 ply (1000), 6 plies (1500), 14 (2300).
std::vector<T_Exercice> livre()
{
    std::vector<T_Exercice> v;
    for (const int32_t d : {1, 6, 14}) {
        T_Exercice ex = lireExercice(UnCoup);
        ex.profondeur = d;
        v.push_back(ex);
    }
    return v;
}

TEST(Entrainement, ShippedNearestTheRatingAndRatingsMoveBothWays)
{
    T_StockageMemoire stockage;
    T_Entrainement e(stockage, livre());
    constexpr int64_t T = 1'800'000'000;
    auto ex = e.suivant(T);
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->profondeur, 6); // 1500, the new player's rating

    e.noterEssai(*ex, true, T);
    EXPECT_GT(e.coteJoueur().cote, 1500);
    EXPECT_LT(e.coteJoueur().deviation, 350);
    const auto suivis = stockage.suivis();
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_LT(suivis[0].cote.cote, 1500); // solved: easier than thought
    EXPECT_EQ(suivis[0].essais, 1);
    EXPECT_EQ(suivis[0].boite, -1);

    // Tried ones are not given again; a new player's first success moves
    // him far (his deviation is wide), now nearer 2300 than 1000.
    EXPECT_GT(e.coteJoueur().cote, 1650);
    ex = e.suivant(T);
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->profondeur, 14);
}

TEST(Entrainement, FailedComesBackWhenDueBeforeAnythingElseAndOwnBeforeShipped)
{
    T_StockageMemoire stockage;
    T_Entrainement e(stockage, livre());
    constexpr int64_t T = 1'800'000'000;
    const T_Exercice rate = *e.suivant(T);
    e.noterEssai(rate, false, T);
    EXPECT_LT(e.coteJoueur().cote, 1500);

    T_Exercice personnel = lireExercice(DeuxCoups);
    e.ajouterPersonnel(personnel);
    // Not yet due: the player's own first.
    EXPECT_EQ(e.suivant(T + 60), personnel);
    // A day later the failed one comes first; never the one just played.
    EXPECT_EQ(e.suivant(T + SecondesParJour), rate);
    EXPECT_EQ(e.suivant(T + SecondesParJour, ecrireExercice(rate)), personnel);
}

TEST(Entrainement, ShippedSetTextSkipsCommentsAndNamesABadLine)
{
    EXPECT_EQ(lireExercices("# set\n\n" + UnCoup + "\r\n" + DeuxCoups + "\n").size(), 2u);
    try {
        lireExercices(UnCoup + "\n# c\n" + UnCoup.substr(0, 40) + "\n");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("line 3: ", 0), 0u) << e.what();
    }
}

// Kept in the player's library: the failed exercise, its box and both
// ratings are there when the library is opened again, and an own exercise
// with the game it comes from.
TEST(Entrainement, KeptInTheLibraryAcrossRuns)
{
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / ("pelumar-exercices-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    constexpr int64_t T = 1'800'000'000;
    T_Exercice rate;
    T_CoteGlicko cote;
    int64_t partie = 0;
    {
        T_Bibliotheque b(dossier / "parties.sqlite");
        ASSERT_TRUE(b.ouverte());
        T_PartieEnregistree jouee;
        jouee.joueur2 = {true, 3, 100};
        jouee.trous = {3, 4};
        partie = b.ajouter(jouee).value();
        T_StockageBibliotheque stockage(b);
        T_Entrainement e(stockage, livre());
        rate = *e.suivant(T);
        e.noterEssai(rate, false, T);
        e.ajouterPersonnel(lireExercice(DeuxCoups), partie);
        cote = e.coteJoueur();
        EXPECT_LT(cote.cote, 1500);
    }
    {
        T_Bibliotheque b(dossier / "parties.sqlite");
        ASSERT_TRUE(b.ouverte());
        T_StockageBibliotheque stockage(b);
        T_Entrainement e(stockage, livre());
        EXPECT_EQ(e.coteJoueur().cote, cote.cote);
        EXPECT_EQ(e.coteJoueur().deviation, cote.deviation);
        EXPECT_EQ(e.suivant(T + SecondesParJour), rate);
        EXPECT_EQ(e.suivant(T), lireExercice(DeuxCoups));
        const auto suivis = stockage.suivis();
        ASSERT_EQ(suivis.size(), 2u);
        EXPECT_EQ(suivis[0].boite + suivis[1].boite, -1); // one in the first box, the other in none
        const auto& personnel = suivis[0].cle == DeuxCoups ? suivis[0] : suivis[1];
        EXPECT_TRUE(personnel.personnel);
        EXPECT_EQ(personnel.partie, partie);
        // Added again, from another game: it stays as it was.
        e.ajouterPersonnel(lireExercice(DeuxCoups), partie + 1);
        EXPECT_EQ(b.suivisExercices()[suivis[0].cle == DeuxCoups ? 0 : 1].partie, partie);
    }
    fs::remove_all(dossier);
}

} // namespace
