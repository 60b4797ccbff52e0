// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book's making by pelumar-livre: best-first from the start
// position, cut short and resumed; and the engine tool's book.
#include "computer/juge_racine.h"
#include "computer/livre.h"
#include "jeu/analyse/juge.h"
#include "tools/livre_ouvertures.h"
#include "tools/protocole.h"

#include "tests/livre_exemple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace pelumar;
using pelumar::test::Depart;
using pelumar::test::LigneDepart;

namespace {

// Which positions come next from the start position alone: the moves within
// the margin of the best, the first plies whatever the moves, cheapest
// first (a ply, and 4 plies a seed lost).
struct CasSuivantes {
    const char* nom;
    int32_t plisComplets, ecart;
    std::vector<int32_t> trous; // player 1's moves that lead to them, in order
};

void PrintTo(const CasSuivantes& c, std::ostream* os) { *os << c.nom; }

class Suivantes : public ::testing::TestWithParam<CasSuivantes> {};

TEST_P(Suivantes, FollowTheMovesNearTheBestCheapestFirst)
{
    ReglagesLivre r;
    r.plisComplets = GetParam().plisComplets;
    r.ecart = GetParam().ecart;
    const auto suivantes = prochainesPositions(Livre::lire(LigneDepart), r, 9);
    std::vector<int32_t> trous;
    for (const PositionAJuger& s : suivantes) {
        EXPECT_EQ(s.pli, 1);
        EXPECT_EQ(s.joueur, 2);
        for (int32_t t = 1; t <= NbTrous; ++t)
            if (jouerSilencieux(positionDepart(), 1, t) == s.jeu)
                trous.push_back(t);
    }
    EXPECT_EQ(trous, GetParam().trous);
}

INSTANTIATE_TEST_SUITE_P(Cas, Suivantes,
                         ::testing::Values(CasSuivantes{"UnGrain", 0, 10, {5, 7, 2}},
                                           CasSuivantes{"DeuxGrains", 0, 20, {5, 7, 2, 9}},
                                           CasSuivantes{"PremierPliComplet", 1, 20, {5, 7, 2, 9, 8, 3, 6, 4, 1}}),
                         [](const ::testing::TestParamInfo<CasSuivantes>& i) { return std::string(i.param.nom); });

std::string lire(const std::filesystem::path& chemin)
{
    std::ifstream in(chemin);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A book made a little at a time: the start, then its best replies, each
// run going on from the file the last one wrote and keeping its lines.
TEST(FabriqueLivre, GoesOnFromTheFileItWrote)
{
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("pelumar-livre-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "livre.txt").string();
    ReglagesLivre r;
    r.millisecondes = 1;
    r.fils = 1;
    r.paralleles = 2;
    r.plisComplets = 1;
    int32_t lignes = 0;
    const auto journal = [&](const std::string&) { ++lignes; };

    r.positions = 1;
    const Livre un = etendreLivre(chemin, r, journal);
    ASSERT_EQ(un.positions().size(), 1u);
    ASSERT_TRUE(un.trouver(positionDepart(), 1));
    const std::string texteUn = lire(chemin);

    r.positions = 4;
    const Livre quatre = etendreLivre(chemin, r, journal);
    EXPECT_EQ(lignes, 4);
    ASSERT_EQ(quatre.positions().size(), 4u);
    EXPECT_EQ(lire(chemin), texteLivre(quatre));
    EXPECT_EQ(texteLivre(Livre::lire(lire(chemin))), lire(chemin));
    EXPECT_NE(lire(chemin).find(texteUn.substr(texteUn.find('\n') + 1)), std::string::npos);
    // The three replies the first judgement put nearest the best.
    const auto attendues = prochainesPositions(un, r, 3);
    ASSERT_EQ(attendues.size(), 3u);
    for (const PositionAJuger& s : attendues)
        EXPECT_TRUE(quatre.trouver(s.jeu, 2));

    // Not a book: refused, and left as it was.
    std::ofstream(chemin) << "not a book\n";
    EXPECT_THROW(etendreLivre(chemin, r, journal), std::invalid_argument);
    EXPECT_EQ(lire(chemin), "not a book\n");
    std::filesystem::remove_all(dossier);
}

// The engine tool's book: the shipped book's values, marked as judge marks
// them, with their depths.
TEST(Protocole, BookGivesTheShippedBooksValues)
{
    ProtocoleMoteur protocole;
    const PositionLivre* p = livreOuvertures().trouver(positionDepart(), 1);
    ASSERT_TRUE(p);
    std::istringstream reponse(*protocole.repondre("book 1 " + Depart));
    const T_Jugement j = jugementDe(jugeDuLivre(*p), 1);
    for (const T_Verdict& v : j.coups) {
        std::string mot;
        reponse >> mot;
        EXPECT_EQ(mot, std::to_string(v.trou) + ':' + std::to_string(v.valeur) + (v.ferme ? "" : "?") + '@'
                           + std::to_string(v.profondeur));
    }
    EXPECT_TRUE(reponse.eof() || (reponse >> std::ws).eof());
    EXPECT_EQ(*protocole.repondre("book 0 " + Depart), "none");
}

} // namespace
