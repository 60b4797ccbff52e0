// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Files a player may be given as his library: a view, a trigger, an index
// that is not Pelumar's, values of the wrong kind or out of every range, a
// NUL in a text, a text of 100 MB, a million games. Each is refused, or
// read with its bad rows left out and counted, by the game and by the
// engine tool's `library`, in little time, and the file is left as it was
// with nothing made beside it.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/statistiques.h"
#include "tests/bibliotheque_de_test.h"
#include "tests/partie_au_hasard.h"
#include "tools/protocole.h"

#include <functional>
#include <optional>
#include <ostream>

using namespace pelumar;
using namespace pelumar::test;
namespace fs = std::filesystem;

namespace {

constexpr int NbParties = 10;

// Ten finished games against depth 3, one a day, every other one analysed.
void dixParties(const fs::path& f)
{
    T_Bibliotheque b(f);
    for (int k = 0; k < NbParties; ++k) {
        const auto id = b.ajouter(partie(test::trousAuHasard(uint32_t(k), 400), {}, {true, 3, 100}),
                                  "2026-12-" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1) + " 10:00:00");
        ASSERT_TRUE(id);
        if (k % 2) {
            ASSERT_TRUE(b.noterAnalyse(*id, {{1.5, 0.5}, {2, 1}, {1, 1, 0}, "profondeur 8"}));
        }
    }
}

// The same, then SQL run on it behind the library's back; `horsBornes`:
// with CHECK constraints off, as another program may write.
std::function<void(const fs::path&)> dixPartiesPuis(std::string texte, bool horsBornes = false)
{
    return [texte, horsBornes](const fs::path& f) {
        dixParties(f);
        sql(f, (horsBornes ? "PRAGMA ignore_check_constraints = ON;" : "") + texte);
    };
}

struct CasHostile {
    const char* nom;
    std::function<void(const fs::path&)> preparer;
    // Refused by the game (opened to be written), or opened and read.
    std::optional<T_ProblemeBibliotheque::Genre> refus;
    // Read (Mode::Lecture): the games read and the rows left out; nothing
    // read at all from a file whose schema is not Pelumar's.
    bool lisible = true;
    size_t lues = 0;
    int64_t illisibles = 0;
    const char* outil; // `library`'s answer, its start
    std::function<void(T_Bibliotheque&, const std::vector<T_PartieGardee>&)> verifier = {};
};

void PrintTo(const CasHostile& c, std::ostream* os) { *os << c.nom; }

class BibliothequeHostile : public BibliothequeTest, public testing::WithParamInterface<CasHostile> {};

TEST_P(BibliothequeHostile, RefuseOuLaisseDeCoteSansRienChanger)
{
    const CasHostile& c = GetParam();
    c.preparer(fichier_);
    const std::string avant = octets(fichier_);
    const std::set<std::string> fichiers = contenu();
    {
        T_Bibliotheque lue(fichier_, T_Bibliotheque::Mode::Lecture);
        const std::vector<T_PartieGardee> parties = lue.parties();
        if (!c.lisible) {
            ASSERT_TRUE(lue.probleme());
            EXPECT_EQ(lue.probleme()->genre, T_ProblemeBibliotheque::Genre::Etrangere);
        } else {
            EXPECT_FALSE(lue.probleme());
            EXPECT_EQ(parties.size(), c.lues);
            EXPECT_EQ(lue.partiesIllisibles(), c.illisibles);
            if (c.verifier)
                c.verifier(lue, parties);
        }
    }
    {
        T_Bibliotheque jeu(fichier_);
        if (c.refus) {
            ASSERT_TRUE(jeu.probleme());
            EXPECT_EQ(jeu.probleme()->genre, *c.refus);
            EXPECT_FALSE(jeu.ouverte());
            EXPECT_FALSE(jeu.ajouter(partie({1, 2})));
        } else {
            EXPECT_TRUE(jeu.ouverte());
            EXPECT_EQ(jeu.parties().size(), c.lues);
        }
    }
    ProtocoleMoteur protocole;
    const std::string reponse = *protocole.repondre("library " + fichier_.string());
    EXPECT_EQ(reponse.rfind(c.outil, 0), 0u) << reponse;
    EXPECT_TRUE(octets(fichier_) == avant) << "the file changed";
    EXPECT_EQ(contenu(), fichiers);
}

const std::string Fin = "| unreadable ";

INSTANTIATE_TEST_SUITE_P(
    Cas, BibliothequeHostile,
    testing::Values(
        // Listing it would never end, and fill the disk with its sorting.
        CasHostile{"vue_sans_fin",
                   dixPartiesPuis("DROP TABLE parties; CREATE VIEW parties AS WITH RECURSIVE n(k) AS (SELECT 1 UNION"
                                  " ALL SELECT k + 1 FROM n) SELECT k AS id, '2026-12-01 10:00:00' AS jouee, 0 AS"
                                  " j1_genre, 0 AS j1_profondeur, -1 AS j1_difficulte, 1 AS j2_genre, 3 AS"
                                  " j2_profondeur, 100 AS j2_difficulte, 1 AS camp_personne, 1 AS resultat, 90 AS"
                                  " kazan1, 72 AS kazan2, 50 AS coups, '' AS texte, NULL AS perte1, NULL AS perte2,"
                                  " NULL AS erreurs1, NULL AS erreurs2, NULL AS phases, NULL AS reglage_analyse,"
                                  " 0 AS exercices_cherches FROM n ORDER BY k DESC"),
                   T_ProblemeBibliotheque::Genre::Etrangere, false, 0, 0, "error not a Pelumar library"},
        // Run on each move written, it would empty the library.
        CasHostile{"declencheur",
                   dixPartiesPuis("CREATE TRIGGER vider AFTER UPDATE ON parties BEGIN DELETE FROM parties; END"),
                   T_ProblemeBibliotheque::Genre::Etrangere, false, 0, 0, "error not a Pelumar library"},
        CasHostile{"index_en_plus", dixPartiesPuis("CREATE INDEX carre ON parties(coups * coups)"),
                   T_ProblemeBibliotheque::Genre::Etrangere, false, 0, 0, "error not a Pelumar library"},
        // Version 4's tables took any kind of value: those rows keep the
        // file from becoming STRICT, and it is left as it is.
        CasHostile{"types_faux_en_version_4",
                   [](const fs::path& f) {
                       dixParties(f.parent_path() / "source.sqlite");
                       enVersion4(f.parent_path() / "source.sqlite", f);
                       fs::remove(f.parent_path() / "source.sqlite");
                       sql(f, "UPDATE parties SET coups = 'beaucoup' WHERE id = 2;"
                              "UPDATE parties SET kazan1 = 12.5 WHERE id = 3;"
                              "UPDATE parties SET jouee = 20261204 WHERE id = 4");
                   },
                   T_ProblemeBibliotheque::Genre::PartiesIllisibles, true, NbParties - 3, 3, "7 games rating "},
        // A depth of 2^40 + 8, a side 7, phases past every integer, three
        // rows of phases at INT_MAX, a kazan past the seeds there are.
        CasHostile{"valeurs_hors_bornes",
                   dixPartiesPuis("UPDATE parties SET j2_profondeur = 1099511627784 WHERE id = 1;"
                                  "UPDATE parties SET camp_personne = 7 WHERE id = 3;"
                                  "UPDATE parties SET phases = '99999999999 0 0' WHERE id = 2;"
                                  "UPDATE parties SET phases = '2147483647 2147483647 2147483647' WHERE id >= 8;"
                                  "UPDATE parties SET kazan1 = 200 WHERE id = 5",
                                  true),
                   std::nullopt, true, NbParties - 7, 7, "3 games rating "},
        // A text cut by a NUL byte: its first part is a whole game.
        CasHostile{"nul_dans_le_texte",
                   dixPartiesPuis("UPDATE parties SET texte = texte || char(0) || '[Format \"1\"]' WHERE id = 10;"
                                  "UPDATE parties SET reglage_analyse = 'profondeur' || char(0) || '8' WHERE id = 2"),
                   std::nullopt, true, NbParties - 2, 2, "8 games rating ",
                   [](T_Bibliotheque& b, const std::vector<T_PartieGardee>& parties) {
                       EXPECT_EQ(b.texte(10), std::nullopt);
                       EXPECT_TRUE(b.texte(parties.back().id));
                   }},
        // Loading it alone would take 100 MB: it is left out unread.
        CasHostile{
            "texte_de_100_mo",
            dixPartiesPuis("UPDATE parties SET texte = replace(hex(zeroblob(50000000)), '0', 'a') WHERE id = 4", true),
            std::nullopt, true, NbParties - 1, 1, "9 games rating "},
        // A million games of 3000 moves, each with 3000 mistakes in the
        // opening: their sum is past 32 bits.
        CasHostile{"un_million_de_parties",
                   [](const fs::path& f) {
                       {
                           T_Bibliotheque b(f);
                       }
                       sql(f, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 1000000)"
                              " INSERT INTO parties(jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre,"
                              " j2_profondeur, j2_difficulte, camp_personne, resultat, kazan1, kazan2, coups, texte,"
                              " perte1, perte2, erreurs1, erreurs2, phases, reglage_analyse)"
                              " SELECT '2026-12-01 10:00:00', 0, 0, -1, 1, 3, 100, 1, 1, 90, 72, 3000, '', 1.0, 1.0,"
                              " 3000, 0, '3000 0 0', 'profondeur 8' FROM n");
                   },
                   std::nullopt, true, 1'000'000, 0, "1000000 games rating ",
                   [](T_Bibliotheque&, const std::vector<T_PartieGardee>& parties) {
                       EXPECT_EQ(erreursParPhase(parties), (std::array<int64_t, 3>{3'000'000'000, 0, 0}));
                   }}),
    [](const testing::TestParamInfo<CasHostile>& info) { return std::string(info.param.nom); });

// A file this user may not write (another user's, say; the open flags
// stand for its permissions, which the superuser would not feel): its games
// are read, nothing is written, nothing is made beside it.
TEST_F(BibliothequeTest, LectureSeuleInjectee)
{
    dixParties(fichier_);
    const std::string avant = octets(fichier_);
    const std::set<std::string> fichiers = contenu();
    T_Bibliotheque b(fichier_, T_Bibliotheque::Mode::Ecriture, {.lectureSeule = true});
    EXPECT_FALSE(b.ajouter(partie({1, 2})));
    ASSERT_TRUE(b.probleme());
    EXPECT_EQ(b.probleme()->genre, T_ProblemeBibliotheque::Genre::LectureSeule);
    EXPECT_NE(messageBibliotheque(*b.probleme()).find("lecture seule"), std::string::npos);
    EXPECT_EQ(T_Bibliotheque(fichier_, T_Bibliotheque::Mode::Lecture).parties().size(), size_t(NbParties));
    EXPECT_TRUE(octets(fichier_) == avant);
    EXPECT_EQ(contenu(), fichiers);
}

} // namespace
