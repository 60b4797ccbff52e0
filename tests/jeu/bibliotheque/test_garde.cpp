// The keeping of the game in play in the library.
#include "jeu/bibliotheque/garde.h"
#include "tests/partie_au_hasard.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
