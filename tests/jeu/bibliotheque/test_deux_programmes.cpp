// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Two Pelumars at once on one library: both open it, make or migrate its
// schema and keep a game move by move at the same moment, hundreds of times;
// neither fails, and both games are kept whole.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/garde.h"
#include "tests/bibliotheque_de_test.h"
#include "tests/partie_au_hasard.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace pelumar;
using namespace pelumar::test;
namespace fs = std::filesystem;

namespace {

constexpr int Essais = 200;
constexpr size_t Coups = 12;

// One Pelumar: waits for the start, then keeps game `graine` move by move
// as the board window does, through the keeper: a write the other's lock
// holds up is made with the next move, at the game's end or in the next
// game (a few tries, 50 ms apart). Its exit code says what failed.
[[noreturn]] void jouer(const fs::path& fichier, int depart, uint32_t graine)
{
    char c;
    if (read(depart, &c, 1) != 1)
        _exit(3);
    T_Bibliotheque b(fichier);
    T_GardeParties garde([&] { return &b; });
    const std::vector<int32_t> trous = test::trousAuHasard(graine, int(Coups));
    T_PartieEnregistree p;
    for (size_t n = 1; n <= trous.size(); ++n) {
        p.trous.assign(trous.begin(), trous.begin() + long(n));
        garde.suivre(p);
    }
    garde.terminer();
    for (int essai = 0; essai < 40 && garde.enAttente(); ++essai) {
        usleep(50'000);
        garde.suivre(std::nullopt);
    }
    if (b.probleme())
        _exit(10 + int(b.probleme()->genre));
    _exit(garde.enAttente() ? 2 : 0);
}

TEST_F(BibliothequeTest, DeuxProgrammesOuvrentMigrentEtEcriventEnsemble)
{
    // An older file, to be migrated by whichever comes first.
    const fs::path source = dossier_ / "source.sqlite";
    {
        T_Bibliotheque b(source);
        ASSERT_TRUE(b.ajouter(partie(test::trousAuHasard(7, 30))));
    }
    int echecs = 0;
    for (int essai = 0; essai < Essais && echecs == 0; ++essai) {
        const fs::path f = dossier_ / ("parties-" + std::to_string(essai) + ".sqlite");
        const bool ancienne = essai % 2 == 1;
        if (ancienne)
            enVersion4(source, f);
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        pid_t fils[2];
        for (int k = 0; k < 2; ++k) {
            fils[k] = fork();
            ASSERT_GE(fils[k], 0);
            if (fils[k] == 0) {
                close(tube[1]);
                jouer(f, tube[0], uint32_t(2 * essai + k));
            }
        }
        close(tube[0]);
        // Both start at once.
        ASSERT_EQ(write(tube[1], "gg", 2), 2);
        close(tube[1]);
        for (pid_t p : fils) {
            int etat = 0;
            waitpid(p, &etat, 0);
            const bool bon = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
            echecs += !bon;
            EXPECT_TRUE(bon) << "trial " << essai << ": exit " << (WIFEXITED(etat) ? WEXITSTATUS(etat) : -1);
        }
        T_Bibliotheque lue(f, T_Bibliotheque::Mode::Lecture);
        const auto parties = lue.parties();
        ASSERT_EQ(parties.size(), ancienne ? 3u : 2u) << "trial " << essai;
        for (const T_PartieGardee& g : parties)
            if (g.coups != 30) {
                EXPECT_EQ(g.coups, int32_t(Coups)) << "trial " << essai;
            }
        EXPECT_EQ(integrite(f), "ok");
        fs::remove(f);
    }
}

} // namespace
