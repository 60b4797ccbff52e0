// The opening book: its text read strictly, a position found by its board
// and side, the judge's values and the master's moves taken from it, and its
// making best-first by pelumar-livre, cut short and resumed.
#include "computer/coups.h"
#include "computer/juge_racine.h"
#include "computer/livre.h"
#include "jeu/juge.h"
#include "tools/livre_ouvertures.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace pelumar;

namespace {

const std::string Depart = "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1";
// The start position with made-up values: 5 the best, 7 half a seed below
// it, 2 a whole seed, 9 a seed and a half, the others far below.
const std::string LigneDepart = "1 " + Depart
                                + " | 1:-100@16<-90 2:290@16<280 3:0@16<10 4:-50@16<-40 5:300@16<310 6:-20@16<0 "
                                  "7:295@17<250 8:10@16<0 9:285@16<290";
// Player 2 to move after player 1's hole 4.
const std::string LigneApres4 = "0 9 9 9 9 9 9 0 10 10 9 9 9 1 10 10 10 10 10 10 0 -1 -1 | 1:-12@13<-40 2:-68@13<-84 "
                                "3:-95@13<-121 4:-143@13<-175 5:-196@13<-232 6:-55@13<-69 8:-84@13<-96 9:-35@13<-52";

T_TableauJeu apres(const T_TableauJeu& jeu, int32_t trou, int32_t joueur)
{
    int32_t gagne;
    bool bon;
    return Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
}

std::string remplacer(std::string texte, const std::string& avant, const std::string& apres)
{
    texte.replace(texte.find(avant), avant.size(), apres);
    return texte;
}

struct TexteFautif {
    const char* nom;
    std::string texte;
    const char* faute;
};

void PrintTo(const TexteFautif& c, std::ostream* os) { *os << c.nom; }

class LivreRefuse : public ::testing::TestWithParam<TexteFautif> {};

TEST_P(LivreRefuse, NamesTheLineAndItsFault)
{
    try {
        Livre::lire(GetParam().texte);
        FAIL() << "read";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().faute);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LivreRefuse,
    ::testing::Values(
        TexteFautif{"CoteHorsLimites", "2" + LigneDepart.substr(1), "line 1: cpuIsPlayer1 out of range 0..1"},
        TexteFautif{"SansBarre", remplacer(LigneDepart, " | ", " "),
                    "line 1: expected cpuIsPlayer1, 22 numbers and '|'"},
        TexteFautif{"PasUnNombre", remplacer(LigneDepart, "1 9 9", "1 9 x"),
                    "line 1: seed count is not a whole number"},
        TexteFautif{"GrainesEnTrop", remplacer(LigneDepart, "1 9 9", "1 9 10"),
                    "line 1: the position holds 163 seeds, not 162"},
        TexteFautif{"TuzImpossible", remplacer(LigneDepart, "0 0 -1 -1", "0 0 1 -1"),
                    "line 1: tuzPlayer1 must be -1 or 2..9, tuzPlayer2 -1 or 1..8"},
        TexteFautif{"CoupManquant", remplacer(LigneDepart, " 9:285@16<290", ""),
                    "line 1: expected the 9 legal moves, found 8"},
        TexteFautif{"CoupsDansLeDesordre", remplacer(LigneDepart, "1:-100@16<-90 2:290", "2:-100@16<-90 1:290"),
                    "line 1: move 1 should be hole 1"},
        TexteFautif{"CoupImpossible", remplacer(LigneApres4, "6:-55", "7:-55"), "line 1: move 6 should be hole 6"},
        TexteFautif{"ValeurPasUnNombre", remplacer(LigneDepart, "5:300", "5:x"), "line 1: value is not a whole number"},
        TexteFautif{"ValeurHorsLimites", remplacer(LigneDepart, "5:300", "5:20000"),
                    "line 1: value out of range -11620..11620"},
        TexteFautif{"SansProfondeur", remplacer(LigneDepart, "5:300@16", "5:300"),
                    "line 1: expected '@' before the depth"},
        TexteFautif{"ProfondeurNulle", remplacer(LigneDepart, "5:300@16", "5:300@0"),
                    "line 1: depth out of range 1..60"},
        TexteFautif{"ResteApresLeCoup", remplacer(LigneDepart, "<310", "<310x"), "line 1: unexpected 'x' after a move"},
        TexteFautif{"DeuxFois", "# a comment\n" + LigneDepart + '\n' + LigneDepart + '\n',
                    "line 3: the position is already in the book"}),
    [](const ::testing::TestParamInfo<TexteFautif>& i) { return std::string(i.param.nom); });

TEST(Livre, FindsAPositionByItsBoardAndSideToMove)
{
    const Livre deux = Livre::depuis(
        {Livre::lire(LigneApres4).positions()[0], Livre::lire(LigneDepart + "\n\n# a comment\n").positions()[0]});
    const PositionLivre* p = deux.trouver(positionDepart(), 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nbCoups, 9);
    EXPECT_EQ(p->coups[6].trou, 7);
    EXPECT_EQ(p->coups[6].valeur, 295);
    EXPECT_EQ(p->coups[6].profondeur, 17);
    EXPECT_EQ(p->coups[6].valeurPrecedente, 250);
    EXPECT_EQ(p->meilleureValeur(), 300);
    EXPECT_FALSE(deux.trouver(positionDepart(), 2));
    EXPECT_TRUE(deux.trouver(apres(positionDepart(), 4, 1), 2));
    EXPECT_FALSE(deux.trouver(apres(positionDepart(), 3, 1), 2));
    // The text keeps the keys' order: one of the two orders is refused.
    const bool premier =
        avantCle(Livre::lire(LigneDepart).positions()[0].cle, Livre::lire(LigneApres4).positions()[0].cle);
    EXPECT_THROW(Livre::lire(premier ? LigneApres4 + '\n' + LigneDepart : LigneDepart + '\n' + LigneApres4),
                 std::invalid_argument);
    EXPECT_EQ(texteLivre(deux).substr(texteLivre(deux).find('\n') + 1),
              premier ? LigneDepart + '\n' + LigneApres4 + '\n' : LigneApres4 + '\n' + LigneDepart + '\n');
}

TEST(Livre, TheShippedBookHoldsTheStartPosition) { EXPECT_TRUE(livreOuvertures().trouver(positionDepart(), 1)); }

// A scripted draw: the one given, and the bound it was asked for.
class TirageFixe : public Hasard {
public:
    explicit TirageFixe(int32_t tirage) : tirage_(tirage) {}
    int32_t tirer(int32_t n) override
    {
        borne = n;
        return tirage_;
    }
    int32_t borne = 0;

private:
    int32_t tirage_;
};

// Within a seed of the best only, the best weighing 11, half a seed below
// it 6, a whole seed 1: 18 in all, in hole order 2, 5, 7.
class ChoixDuLivre : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {};

TEST_P(ChoixDuLivre, DrawsAmongTheMovesWithinASeedOfTheBest)
{
    const Livre livre = Livre::lire(LigneDepart);
    TirageFixe tirage(GetParam().first);
    const ChoixMaitre c =
        coupMaitre(positionDepart(), true, Echeance(), tirage, nullptr, nullptr, 1, ProfondeurMaitreMax, livre);
    EXPECT_EQ(tirage.borne, 18);
    EXPECT_EQ(c.trou, GetParam().second);
    EXPECT_TRUE(c.duLivre);
    EXPECT_EQ(c.noeuds, 0u);
    EXPECT_EQ(c.valeur, c.trou == 2 ? 290 : c.trou == 5 ? 300 : 295);
}

INSTANTIATE_TEST_SUITE_P(Tirages, ChoixDuLivre,
                         ::testing::Values(std::pair{0, 2}, std::pair{1, 5}, std::pair{11, 5}, std::pair{12, 7},
                                           std::pair{17, 7}));

TEST(Livre, TheMasterSearchesOutOfTheBook)
{
    const Livre livre = Livre::lire(LigneDepart);
    TirageFixe tirage(0);
    TableTransposition table(14);
    const T_TableauJeu jeu = apres(positionDepart(), 5, 1);
    const ChoixMaitre c =
        coupMaitre(jeu, false, Echeance::apresNoeuds(100000), tirage, nullptr, &table, 1, ProfondeurMaitreMax, livre);
    EXPECT_FALSE(c.duLivre);
    EXPECT_GT(c.noeuds, 0u);
    EXPECT_EQ(tirage.borne, 0);
}

// The values, proofs and depths the book's; each move's line the search's.
TEST(Livre, TheJudgeTakesABookPositionsValuesFromIt)
{
    const Livre livre = Livre::lire(LigneDepart);
    TableTransposition table(14);
    const auto r = jugerRacine(positionDepart(), 1, Echeance(Echeance::Horloge::now()), table, nullptr, 1,
                               ProfondeurMaitreMax, &livre);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->duLivre);
    EXPECT_EQ(r->profondeur, 17);
    const PositionLivre& p = livre.positions()[0];
    ASSERT_EQ(r->coups.size(), 9u);
    for (size_t k = 0; k < r->coups.size(); ++k) {
        EXPECT_EQ(r->coups[k].valeur, p.coups[k].valeur);
        EXPECT_EQ(r->coups[k].valeurPrecedente, p.coups[k].valeurPrecedente);
        EXPECT_EQ(r->coups[k].profondeur, p.coups[k].profondeur);
        ASSERT_GE(r->coups[k].ligne.size(), 2u);
        EXPECT_EQ(r->coups[k].ligne.front(), r->coups[k].trou);
    }
    EXPECT_EQ(jugementDe(*r, 1).meilleurTrou, 5);
    const auto sans = jugerRacine(positionDepart(), 1, Echeance(Echeance::Horloge::now()), table, nullptr, 1,
                                  ProfondeurMaitreMax, nullptr);
    ASSERT_TRUE(sans);
    EXPECT_FALSE(sans->duLivre);
    EXPECT_EQ(sans->profondeur, ProfondeurMaitreMin);
}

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
            if (apres(positionDepart(), t, 1) == s.jeu)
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
