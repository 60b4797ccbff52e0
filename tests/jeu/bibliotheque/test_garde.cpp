// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The keeping of the game in play in the library.
#include "jeu/bibliotheque/garde.h"
#include "tests/partie_au_hasard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sqlite3.h>
#include <unistd.h>

using namespace pelumar;

namespace {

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
        p.joueur2 = {true, 5, 80};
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

// A folder of its own, and a game's first `n` moves.
class GardeTest : public testing::Test {
protected:
    GardeTest()
    {
        dossier_ = std::filesystem::temp_directory_path()
                   / ("pelumar-garde-" + std::to_string(getpid()) + "-"
                      + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dossier_);
    }
    ~GardeTest() override { std::filesystem::remove_all(dossier_); }

    static T_PartieEnregistree coups(size_t n, int32_t reprise = 0)
    {
        T_PartieEnregistree p;
        const std::vector<int32_t> trous = test::trousAuHasard(3, 40);
        p.trous.assign(trous.begin(), trous.begin() + long(n));
        p.joueur2 = {true, 5, 80};
        p.reprise = reprise;
        return p;
    }
    std::vector<int32_t> trousGardes(T_Bibliotheque& b, size_t k = 0)
    {
        const auto liste = b.parties();
        if (liste.size() <= k)
            return {};
        return lirePartie(*b.texte(liste[k].id)).partie->trous;
    }

    std::filesystem::path dossier_;
};

// Taken back to where it started, from the start or from the point a game
// was taken up at ("Jouer d'ici"), a game is empty: its row goes, and comes
// back with the moves played again.
TEST_F(GardeTest, RepriseJusquAuDebutEfface)
{
    for (const int32_t reprise : {0, 4}) {
        T_Bibliotheque b(dossier_ / ("parties-" + std::to_string(reprise) + ".sqlite"));
        T_GardeParties garde([&] { return &b; });
        for (size_t n = size_t(reprise) + 1; n <= size_t(reprise) + 6; ++n)
            garde.suivre(coups(n, reprise));
        ASSERT_EQ(b.parties().size(), 1u) << reprise;
        EXPECT_TRUE(garde.suivre(std::nullopt)) << "the row removed";
        EXPECT_TRUE(b.parties().empty()) << reprise;
        EXPECT_TRUE(garde.suivre(coups(size_t(reprise) + 6, reprise)));
        EXPECT_EQ(trousGardes(b), coups(size_t(reprise) + 6).trous) << reprise;
    }
}

// Another program holds the file: each move waits in memory and is written
// with the next one; the player is told once it lasts, and when it ends.
TEST_F(GardeTest, UnVerrouAttendLeCoupSuivant)
{
    const auto fichier = dossier_ / "parties.sqlite";
    T_Bibliotheque b(fichier);
    T_GardeParties garde([&] { return &b; });
    ASSERT_TRUE(garde.suivre(coups(2)));
    sqlite3* autre = nullptr;
    ASSERT_EQ(sqlite3_open(fichier.c_str(), &autre), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int32_t k = 1; k <= T_GardeParties::EchecsAvantAvis; ++k) {
        EXPECT_FALSE(garde.suivre(coups(size_t(2 + k))));
        EXPECT_TRUE(garde.enAttente());
        const auto avis = garde.avis();
        EXPECT_EQ(avis.has_value(), k == T_GardeParties::EchecsAvantAvis) << k;
        if (avis) {
            EXPECT_NE(avis->find("occupée par un autre programme"), std::string::npos) << *avis;
        }
    }
    // The game ends held up; it is written during the next one.
    EXPECT_FALSE(garde.terminer());
    sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(autre);
    EXPECT_TRUE(garde.suivre(std::nullopt));
    EXPECT_FALSE(garde.enAttente());
    const auto avis = garde.avis();
    ASSERT_TRUE(avis);
    EXPECT_NE(avis->find("s'est libérée"), std::string::npos) << *avis;
    EXPECT_EQ(trousGardes(b), coups(2 + T_GardeParties::EchecsAvantAvis).trous);
}

// A full disk is told at once; once there is room again the game is
// written whole, and the player is told keeping goes on.
TEST_F(GardeTest, UnDisquePleinEstDitEtLaGardeReprend)
{
    T_Bibliotheque b(dossier_ / "parties.sqlite", T_Bibliotheque::Mode::Ecriture, {.pagesMax = 12});
    std::vector<int64_t> autres;
    // Filled with games no bigger than the one in play.
    for (uint32_t k = 0; k < 10000; ++k) {
        const auto id = b.ajouter(coups(2));
        if (!id)
            break;
        autres.push_back(*id);
    }
    ASSERT_TRUE(b.contretemps());
    T_GardeParties garde([&] { return &b; });
    EXPECT_FALSE(garde.suivre(coups(2)));
    const auto plein = garde.avis();
    ASSERT_TRUE(plein);
    EXPECT_NE(plein->find("Le disque est plein"), std::string::npos) << *plein;
    // Room again: half the other games removed, whole pages freed.
    ASSERT_TRUE(b.supprimer(std::span(autres).first(autres.size() / 2)));
    EXPECT_TRUE(garde.suivre(coups(3)));
    const auto reprise = garde.avis();
    ASSERT_TRUE(reprise);
    EXPECT_NE(reprise->find("de nouveau de la place"), std::string::npos) << *reprise;
    EXPECT_EQ(trousGardes(b, b.parties().size() - 1), coups(3).trous);
}

} // namespace
