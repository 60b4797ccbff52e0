// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics and rating drawn from kept games.
#include "jeu/bibliotheque/statistiques.h"

#include <gtest/gtest.h>

using namespace pelumar;

namespace {

// With `campPersonne` 0, a game between two people, the opponent goes to player 2's side just as
// it does when the person is player 1.
T_PartieGardee gardee(T_Camp adversaire, int32_t campPersonne, T_Resultat r, std::string jouee = "2026-12-16 10:00:00")
{
    T_PartieGardee p;
    p.campPersonne = campPersonne;
    (campPersonne == 2 ? p.joueur1 : p.joueur2) = adversaire;
    p.resultat = r;
    p.jouee = std::move(jouee);
    return p;
}

const T_Camp P5{true, 5, 80};
const T_Camp Maitre{true, 0, -1, true};

TEST(Statistiques, ParAdversaire)
{
    // Results are stored by side, not by person, so VictoireJ1 is a win in the second game and a
    // loss in the third, where the person is player 2.
    const std::vector<T_PartieGardee> parties{gardee(Maitre, 1, T_Resultat::VictoireJ2),
                                              gardee(P5, 1, T_Resultat::VictoireJ1),
                                              gardee(P5, 2, T_Resultat::VictoireJ1),
                                              gardee(P5, 2, T_Resultat::Nulle),
                                              gardee(P5, 1, T_Resultat::EnCours),
                                              gardee({}, 0, T_Resultat::VictoireJ1),
                                              gardee({true, 2, 100}, 2, T_Resultat::VictoireJ2)};
    const std::vector<T_LigneAdversaire> t = statistiquesParAdversaire(parties);
    // Seven games make four lines, ordered by depth and not by first appearance: the master, met
    // first, comes after the depths, and two-player games come last.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].adversaire, "Profondeur 2 à 100\u00A0%");
    EXPECT_EQ(t[0].victoires, 1);
    EXPECT_EQ(t[1].adversaire, "Profondeur 5 à 80\u00A0%");
    // The unfinished game is counted apart: `parties` is 3, the sum of wins, draws and losses, not
    // 4.
    EXPECT_EQ((std::array{t[1].parties, t[1].victoires, t[1].nulles, t[1].defaites, t[1].inachevees}),
              (std::array<int64_t, 5>{3, 1, 1, 1, 1}));
    // A draw is worth half a win: (1 + 0.5) / 3 = 50%.
    EXPECT_DOUBLE_EQ(t[1].score, 50);
    EXPECT_EQ(t[2].adversaire, "Maître");
    EXPECT_EQ(t[2].defaites, 1);
    EXPECT_EQ(t[3].adversaire, "Deux joueurs");
}

// Wins against a level put the rating above it, losses below; two-player
// and unfinished games leave it alone; each day is a period.
TEST(Statistiques, CoteDuJoueurSurLEchelle)
{
    const auto e = T_Echelle::lire("depth=5,difficulty=0\t1400\t1380\t1420\n"
                                   "depth=5\t1600\t1580\t1620\n");
    ASSERT_TRUE(e);
    const T_Camp p5{true, 5, 100};
    // With no game that can be rated there is no rating at all, rather than a default one.
    EXPECT_FALSE(coteDuJoueur({gardee({}, 0, T_Resultat::VictoireJ1), gardee(p5, 1, T_Resultat::EnCours)}, *e));
    std::vector<T_PartieGardee> gagnees, perdues;
    for (int k = 0; k < 6; ++k) {
        const std::string jour = "2026-12-1" + std::to_string(k) + " 10:00:00";
        // The person changes sides from game to game and wins each time, so a rating that read the
        // result without the side would see three losses here.
        gagnees.push_back(gardee(p5, 1 + k % 2, k % 2 ? T_Resultat::VictoireJ2 : T_Resultat::VictoireJ1, jour));
        perdues.push_back(gardee(p5, 1, T_Resultat::VictoireJ2, jour));
    }
    const auto haut = coteDuJoueur(gagnees, *e), bas = coteDuJoueur(perdues, *e);
    ASSERT_TRUE(haut && bas);
    EXPECT_GT(haut->cote, 1600);
    EXPECT_LT(bas->cote, 1600);
    EXPECT_LT(haut->deviation, 350);
    // This game takes the default date, the 16th, a day after the six others: neither its result
    // nor its new day may move the rating.
    gagnees.push_back(gardee({}, 0, T_Resultat::VictoireJ2));
    EXPECT_EQ(coteDuJoueur(gagnees, *e)->cote, haut->cote);
    EXPECT_EQ(texteNiveau({1480.4, 89.6, 0.06}), "Votre niveau\u00A0: 1480\u00A0±\u00A090");
    // 1500 is midway between 1400 at difficulty 0 and 1600 at 100, hence 50%.
    EXPECT_EQ(texteNiveauProche({1500, 50, 0.06}, *e), "comme la profondeur 5 à 50\u00A0%");
}

// The level to try next lies a little above the player: the nearest exact
// level to his rating + 100, the master once it is nearer.
TEST(Statistiques, NiveauASuivre)
{
    const auto e = T_Echelle::lire("depth=5,difficulty=0\t1400\t1380\t1420\n"
                                   "depth=5\t1600\t1580\t1620\n"
                                   "master=1000\t2000\t1900\t2100\n");
    ASSERT_TRUE(e);
    // The target is the rating + 100: 1300 lies under the table and gets its lowest level, 1500
    // falls at 50%, 1700 is nearer to 1600 than to the master's 2000, and 1850 is 150 from the
    // master but 250 from 1600.
    for (const auto& [cote, texte] :
         std::vector<std::pair<double, std::string>>{{1200, "Essayez la profondeur 5 à 0\u00A0%"},
                                                     {1400, "Essayez la profondeur 5 à 50\u00A0%"},
                                                     {1600, "Essayez la profondeur 5 à 100\u00A0%"},
                                                     {1750, "Essayez le Maître"}})
        EXPECT_EQ(texteNiveauASuivre({cote, 60, 0.06}, *e), texte) << cote;
    // An empty table is read without error but holds no level to suggest, so the text is empty.
    EXPECT_EQ(texteNiveauASuivre({1500, 60, 0.06}, *T_Echelle::lire("")), "");
}

TEST(Statistiques, PhasesEtCourbeDesPertes)
{
    // Player 1's moves 0 and 24 are mistakes; player 2's are not counted.
    std::vector<std::optional<T_AnalyseCoup>> analyses(30, T_AnalyseCoup{});
    // Moves alternate from index 0, so even indices are player 1's and odd ones player 2's.
    analyses[0]->perte = 6;
    analyses[24]->perte = 9;
    analyses[25]->perte = 9;
    std::vector<T_TableauJeu> avant(30, positionDepart());
    avant[24].tableau.anneau.fill(2); // 36 seeds left: the end
    const T_ResumeAnalyse r = resumerAnalyse(analyses, avant, 1, "profondeur 6");
    EXPECT_EQ(r.phases, (std::array<int32_t, 3>{1, 0, 1}));
    // Unlike `phases`, which follows the person alone, `erreurs` covers both sides: move 25 shows
    // up as player 2's one mistake.
    EXPECT_EQ(r.erreurs, (std::array<int32_t, 2>{2, 1}));
    // Player 1's losses, 6 + 9, are spread over all 15 of his moves, not just the two mistakes.
    EXPECT_DOUBLE_EQ(r.perteMoyenne[0], 15.0 / 15);

    // Four games but only three analysed: the last must add no point to the curve. The person is
    // player 2, so the 9 given as player 1's loss must not appear either.
    std::vector<T_PartieGardee> parties(4, gardee(P5, 2, T_Resultat::VictoireJ1));
    for (int k = 0; k < 3; ++k)
        parties[k].analyse = T_ResumeAnalyse{{9, double(k)}, {0, 0}, {0, k, 1}, ""};
    const T_CourbePertes c = courbePertes(parties, 2);
    EXPECT_EQ(c.pertes, (std::vector<double>{0, 1, 2}));
    // Each point averages at most the last two games: 0 alone, then (0 + 1) / 2, then (1 + 2) / 2.
    EXPECT_EQ(c.moyenne, (std::vector<double>{0, 0.5, 1.5}));
    // Summed phase by phase over the analysed games: 0 + 1 + 2 in the middle, 1 + 1 + 1 at the
    // end.
    EXPECT_EQ(erreursParPhase(parties), (std::array<int64_t, 3>{0, 3, 3}));
}

} // namespace
