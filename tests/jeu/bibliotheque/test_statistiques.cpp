// The ladder's table, the statistics and rating drawn from kept games, and
// the keeping of the game in play.
#include "jeu/bibliotheque/garde.h"
#include "jeu/bibliotheque/statistiques.h"
#include "tests/partie_au_hasard.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pelumar;

namespace {

TEST(Echelle, LaTableMesureeSeLitEtTientSonAncre)
{
    const T_Echelle& e = T_Echelle::mesuree();
    ASSERT_FALSE(e.barreaux().empty());
    const auto ancre = e.niveau(1, 0);
    ASSERT_TRUE(ancre);
    EXPECT_EQ(ancre->elo, 1000);
    for (int32_t p = 1; p <= 10; ++p) {
        const auto n = e.niveau(p, 100);
        ASSERT_TRUE(n) << "depth " << p;
        EXPECT_GT(n->elo, e.niveau(p, 0)->elo) << "depth " << p;
        EXPECT_GT(n->deviation, 0);
    }
    ASSERT_TRUE(e.maitre());
    EXPECT_GT(e.maitre()->elo, e.niveau(10, 100)->elo);
}

TEST(Echelle, InterpoleEntreLesDifficultesMesurees)
{
    const auto e = T_Echelle::lire("# a comment\n"
                                   "depth=3,difficulty=0\t1000\t1000\t1000\n"
                                   "depth=3,difficulty=50\t1400\t1302\t1498\n"
                                   "depth=3\t1800\t1702\t1898\n"
                                   "master=1000\t2600\t2404\t2796\n");
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->niveau(3, 75)->elo, 1600);
    EXPECT_DOUBLE_EQ(e->niveau(3, 25)->deviation, 25);
    EXPECT_DOUBLE_EQ(e->maitre()->elo, 2600);
    EXPECT_FALSE(e->niveau(4, 100));
    EXPECT_FALSE(e->maitre(500));
    EXPECT_EQ(*e->plusProche(1590), std::make_pair(3, 75));
    EXPECT_EQ(*e->plusProche(5000), std::make_pair(3, 100));
}

TEST(Echelle, RefuseUneLigneFausse)
{
    for (const char* texte : {"depth=3 1000 1000\n", "depth=11\t1\t0\t2\n", "depth=3\t1000\t1100\t1200\n",
                              "masterdepth=4\t1\t0\t2\n", "deep=3\t1\t0\t2\n"}) {
        std::string erreur;
        EXPECT_FALSE(T_Echelle::lire(texte, &erreur)) << texte;
        EXPECT_EQ(erreur.rfind("line 1: ", 0), 0u) << erreur;
    }
}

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
    const std::vector<T_PartieGardee> parties{gardee(Maitre, 1, T_Resultat::VictoireJ2),
                                              gardee(P5, 1, T_Resultat::VictoireJ1),
                                              gardee(P5, 2, T_Resultat::VictoireJ1),
                                              gardee(P5, 2, T_Resultat::Nulle),
                                              gardee(P5, 1, T_Resultat::EnCours),
                                              gardee({}, 0, T_Resultat::VictoireJ1),
                                              gardee({true, 2, 100}, 2, T_Resultat::VictoireJ2)};
    const std::vector<T_LigneAdversaire> t = statistiquesParAdversaire(parties);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].adversaire, "Profondeur 2 à 100\u00A0%");
    EXPECT_EQ(t[0].victoires, 1);
    EXPECT_EQ(t[1].adversaire, "Profondeur 5 à 80\u00A0%");
    EXPECT_EQ((std::array{t[1].parties, t[1].victoires, t[1].nulles, t[1].defaites, t[1].inachevees}),
              (std::array{3, 1, 1, 1, 1}));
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
    EXPECT_FALSE(coteDuJoueur({gardee({}, 0, T_Resultat::VictoireJ1), gardee(p5, 1, T_Resultat::EnCours)}, *e));
    std::vector<T_PartieGardee> gagnees, perdues;
    for (int k = 0; k < 6; ++k) {
        const std::string jour = "2026-12-1" + std::to_string(k) + " 10:00:00";
        gagnees.push_back(gardee(p5, 1 + k % 2, k % 2 ? T_Resultat::VictoireJ2 : T_Resultat::VictoireJ1, jour));
        perdues.push_back(gardee(p5, 1, T_Resultat::VictoireJ2, jour));
    }
    const auto haut = coteDuJoueur(gagnees, *e), bas = coteDuJoueur(perdues, *e);
    ASSERT_TRUE(haut && bas);
    EXPECT_GT(haut->cote, 1600);
    EXPECT_LT(bas->cote, 1600);
    EXPECT_LT(haut->deviation, 350);
    gagnees.push_back(gardee({}, 0, T_Resultat::VictoireJ2));
    EXPECT_EQ(coteDuJoueur(gagnees, *e)->cote, haut->cote);
    EXPECT_EQ(texteNiveau({1480.4, 89.6, 0.06}), "Votre niveau\u00A0: 1480 ± 90");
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
    for (const auto& [cote, texte] :
         std::vector<std::pair<double, std::string>>{{1200, "Essayez la profondeur 5 à 0\u00A0%"},
                                                     {1400, "Essayez la profondeur 5 à 50\u00A0%"},
                                                     {1600, "Essayez la profondeur 5 à 100\u00A0%"},
                                                     {1750, "Essayez le maître"}})
        EXPECT_EQ(texteNiveauASuivre({cote, 60, 0.06}, *e), texte) << cote;
    EXPECT_EQ(texteNiveauASuivre({1500, 60, 0.06}, *T_Echelle::lire("")), "");
}

TEST(Statistiques, PhasesEtCourbeDesPertes)
{
    // Player 1's moves 0 and 24 are mistakes; player 2's are not counted.
    std::vector<std::optional<T_AnalyseCoup>> analyses(30, T_AnalyseCoup{});
    analyses[0]->perte = 6;
    analyses[24]->perte = 9;
    analyses[25]->perte = 9;
    std::vector<T_TableauJeu> avant(30, positionDepart());
    avant[24].tableau.anneau.fill(2); // 36 seeds left: the end
    const T_ResumeAnalyse r = resumerAnalyse(analyses, avant, 1, "profondeur 6");
    EXPECT_EQ(r.phases, (std::array<int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(r.erreurs, (std::array<int32_t, 2>{2, 1}));
    EXPECT_DOUBLE_EQ(r.perteMoyenne[0], 15.0 / 15);

    std::vector<T_PartieGardee> parties(4, gardee(P5, 2, T_Resultat::VictoireJ1));
    for (int k = 0; k < 3; ++k)
        parties[k].analyse = T_ResumeAnalyse{{9, double(k)}, {0, 0}, {0, k, 1}, ""};
    const T_CourbePertes c = courbePertes(parties, 2);
    EXPECT_EQ(c.pertes, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(c.moyenne, (std::vector<double>{0, 0.5, 1.5}));
    EXPECT_EQ(erreursParPhase(parties), (std::array<int32_t, 3>{0, 3, 3}));
}

// The game in play: kept from the first move of each side, written after
// every change, and one row for one game.
TEST(Garde, UneLigneParPartieDesQueChaqueCampAJoue)
{
    const auto fichier = std::filesystem::temp_directory_path() / ("pelumar-garde-" + std::to_string(getpid()));
    std::filesystem::remove_all(fichier);
    {
        T_Bibliotheque b(fichier / "parties.sqlite");
        bool garder = true;
        T_GardeParties garde([&]() -> T_Bibliotheque* { return garder ? &b : nullptr; });
        const std::vector<int32_t> trous = test::trousAuHasard(3, 12);
        T_PartieEnregistree p;
        p.joueur2 = P5;
        garde.suivre(std::nullopt);
        p.trous = {trous[0]};
        garde.suivre(p);
        EXPECT_TRUE(b.parties().empty()) << "one side only has moved";
        for (size_t n = 2; n <= trous.size(); ++n) {
            p.trous.assign(trous.begin(), trous.begin() + long(n));
            garde.suivre(p);
            garde.suivre(p); // told again with no change
        }
        p.trous.resize(10); // a take-back
        garde.suivre(p);
        ASSERT_EQ(b.parties().size(), 1u);
        EXPECT_EQ(b.parties()[0].coups, 10);
        garde.terminer();
        garde.suivre(p); // the ended game told again before the next one
        garde.suivre(std::nullopt);
        garder = false; // turned off: the next game is not kept
        p.trous = {trous[0], trous[1], trous[2]};
        garde.suivre(p);
        EXPECT_EQ(b.parties().size(), 1u);
        garde.terminer();
        garde.suivre(std::nullopt);
        garder = true;
        garde.suivre(p);
        EXPECT_EQ(b.parties().size(), 2u);
    }
    std::filesystem::remove_all(fichier);
}

} // namespace
