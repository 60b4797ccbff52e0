// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's library: games kept move by move and read back, an older
// file migrated, every bad file refused with its message and left whole, and
// a writer killed at random moments losing nothing it committed.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/ouvertures.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/entrainement.h"
#include "tests/bibliotheque_de_test.h"
#include "tests/jugement_fixe.h"
#include "tests/partie_au_hasard.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace pelumar;
using namespace pelumar::test;
namespace fs = std::filesystem;

namespace {

// The opponents used below. The fields are an engine flag, a depth and a difficulty, in the order
// of the j1_ and j2_ columns. A default T_Camp{} stands for a person.
const T_Camp Niveau5a80{true, 5, 80};
// The fourth field is the `maitre` flag, which the test of the list reads back by name.
const T_Camp Maitre{true, 0, -1, true};

// Works in two scopes. The first library is closed before the second one opens, so the checks read
// what reached the file and not what a live object remembers.
TEST_F(BibliothequeTest, GardeCoupParCoupEtRelit)
{
    const std::vector<int32_t> trous = test::trousAuHasard(7, 400);
    // The game is replayed apart from the library, to give the expected result and grain counts.
    const T_PartieRejouee rejouee = rejouerPartie(trous);
    {
        T_Bibliotheque b(fichier_);
        ASSERT_TRUE(b.ouverte());
        // A game against depth 5, the person player 1, kept as it goes.
        T_PartieEnregistree p = partie({trous[0], trous[1]}, {}, Niveau5a80);
        // The add returns an optional id, and the later updates and the analysis need it to find
        // the same row again.
        const auto id = b.ajouter(p, "2026-12-16 03:51:07");
        ASSERT_TRUE(id);
        // Starts at 2 because the first two holes went in with the add. Each round passes the
        // whole game so far, one hole longer, and not just the new move.
        for (size_t k = 2; k < trous.size(); ++k) {
            p.trous.push_back(trous[k]);
            ASSERT_TRUE(b.mettreAJour(*id, p));
        }
        ASSERT_TRUE(b.ajouter(partie({1, 2}, Maitre, {}))); // the master first, the person second
        ASSERT_TRUE(b.ajouter(partie({3, 4, 5})));          // two people
        // Losses for each player, errors for each player, three phase counts, then the setting as
        // text. 1.5 and 0.25 are exact in binary, so the exact comparison after reading back can
        // hold.
        const T_ResumeAnalyse resume{{1.5, 0.25}, {3, 0}, {1, 2, 0}, "profondeur 8"};
        ASSERT_TRUE(b.noterAnalyse(*id, resume));
    }
    T_Bibliotheque b(fichier_);
    // The indexes below rely on the list giving the games in the order they were added.
    const std::vector<T_PartieGardee> liste = b.parties();
    ASSERT_EQ(liste.size(), 3u);
    const T_PartieGardee& g = liste[0];
    EXPECT_EQ(g.jouee, "2026-12-16 03:51:07");
    EXPECT_EQ(g.joueur1, T_Camp{});
    EXPECT_EQ(g.joueur2, Niveau5a80);
    // The person's side is worked out from the two camps: 1 here, 2 when the engine is player 1,
    // and 0 when both are people. `adversaire()` then gives the other camp.
    EXPECT_EQ(g.campPersonne, 1);
    EXPECT_EQ(g.adversaire(), Niveau5a80);
    EXPECT_EQ(g.resultat, resultatPartie(rejouee));
    // Makes sure the random game was played to its end. Otherwise the equality above could hold
    // with both sides still EnCours and prove little.
    EXPECT_NE(g.resultat, T_Resultat::EnCours);
    EXPECT_EQ(g.kazan1, rejouee.fin().GrainsJ1);
    EXPECT_EQ(g.kazan2, rejouee.fin().GrainsJ2);
    EXPECT_EQ(g.coups, static_cast<int32_t>(trous.size()));
    ASSERT_TRUE(g.analyse);
    EXPECT_EQ(*g.analyse, (T_ResumeAnalyse{{1.5, 0.25}, {3, 0}, {1, 2, 0}, "profondeur 8"}));
    const auto texte = b.texte(g.id);
    ASSERT_TRUE(texte);
    // The kept text goes through the same reader as any game text, so the holes must survive both
    // the writing and the reading.
    const T_LecturePartie relue = lirePartie(*texte);
    ASSERT_TRUE(relue) << *texte;
    EXPECT_EQ(relue.partie->trous, trous);

    EXPECT_EQ(liste[1].campPersonne, 2);
    EXPECT_TRUE(liste[1].joueur1.maitre);
    // Two moves do not end a game, so it is kept with an unfinished result.
    EXPECT_EQ(liste[1].resultat, T_Resultat::EnCours);
    EXPECT_EQ(liste[2].campPersonne, 0);
    EXPECT_FALSE(liste[2].analyse);

    // Removes the first and third games in one call. The middle one must remain with its own id,
    // which shows that removal goes by id and not by place in the list.
    const int64_t aSupprimer[] = {liste[0].id, liste[2].id};
    ASSERT_TRUE(b.supprimer(aSupprimer));
    ASSERT_EQ(b.parties().size(), 1u);
    EXPECT_EQ(b.parties()[0].id, liste[1].id);
}

// A file of the first version, games without analysis, as an older Pelumar
// left it.
TEST_F(BibliothequeTest, MigreUneVersionPlusAncienne)
{
    // Written with plain SQL, since the table must lack the analysis columns. The row is a person
    // against an engine (genre 1, depth 3, difficulty 100), and `user_version` is what marks the
    // file as version 1.
    sql(fichier_, "CREATE TABLE parties(id INTEGER PRIMARY KEY, jouee TEXT NOT NULL,"
                  " j1_genre INTEGER NOT NULL, j1_profondeur INTEGER NOT NULL, j1_difficulte INTEGER NOT NULL,"
                  " j2_genre INTEGER NOT NULL, j2_profondeur INTEGER NOT NULL, j2_difficulte INTEGER NOT NULL,"
                  " camp_personne INTEGER NOT NULL, resultat INTEGER NOT NULL, kazan1 INTEGER NOT NULL,"
                  " kazan2 INTEGER NOT NULL, coups INTEGER NOT NULL, texte TEXT NOT NULL);"
                  "INSERT INTO parties VALUES(1, '2026-01-02 10:00:00', 0, 0, -1, 1, 3, 100, 1, 0, 2, 0, 2,"
                  " '[Format \"1\"]\n\n1. 3 4 *\n');"
                  "PRAGMA application_id = 1346718805; PRAGMA user_version = 1;");
    {
        // This comes before the opening for writing, and in its own scope, so that it meets the
        // file while it is still at version 1 and is closed before the migration.
        T_Bibliotheque lecture(fichier_, T_Bibliotheque::Mode::Lecture);
        ASSERT_EQ(lecture.parties().size(), 1u) << "an older file reads without migrating";
    }
    T_Bibliotheque b(fichier_);
    ASSERT_TRUE(b.ouverte());
    std::vector<T_PartieGardee> liste = b.parties();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].jouee, "2026-01-02 10:00:00");
    // Built from the j2_ columns of the old row: 1, 3, 100.
    EXPECT_EQ(liste[0].joueur2, (T_Camp{true, 3, 100}));
    EXPECT_FALSE(liste[0].analyse);
    // The old table had no column for a summary, so this can only succeed once the migration has
    // added them.
    ASSERT_TRUE(b.noterAnalyse(1, {{0.5, 1}, {0, 1}, {0, 0, 0}, "profondeur 4"}));
    EXPECT_TRUE(b.parties()[0].analyse);
    // The answer is an optional bool: false means the game exists and was not searched yet, while
    // a missing game gives nullopt. Comparing with false tells the two apart, where a plain truth
    // test would not.
    EXPECT_EQ(b.exercicesCherches(1), false);
    EXPECT_EQ(integrite(fichier_), "ok");
}

// A file of the third version, with an exercise tried and a game: the
// exercise keeps its follow-up and comes from no game; the game's own
// exercises are still to look for, once.
TEST_F(BibliothequeTest, MigreLaVersionDesExercices)
{
    // In this version the games have their analysis columns, empty here, but nothing says whether
    // their exercises were looked for, and `exercices` has no column for a game.
    sql(fichier_, "CREATE TABLE parties(id INTEGER PRIMARY KEY, jouee TEXT NOT NULL,"
                  " j1_genre INTEGER NOT NULL, j1_profondeur INTEGER NOT NULL, j1_difficulte INTEGER NOT NULL,"
                  " j2_genre INTEGER NOT NULL, j2_profondeur INTEGER NOT NULL, j2_difficulte INTEGER NOT NULL,"
                  " camp_personne INTEGER NOT NULL, resultat INTEGER NOT NULL, kazan1 INTEGER NOT NULL,"
                  " kazan2 INTEGER NOT NULL, coups INTEGER NOT NULL, texte TEXT NOT NULL, perte1 REAL, perte2 REAL,"
                  " erreurs1 INTEGER, erreurs2 INTEGER, phases TEXT, reglage_analyse TEXT);"
                  "INSERT INTO parties VALUES(1, '2026-01-02 10:00:00', 0, 0, -1, 1, 3, 100, 1, 0, 2, 0, 2,"
                  " '[Format \"1\"]\n\n1. 3 4 *\n', NULL, NULL, NULL, NULL, NULL, NULL);"
                  "CREATE TABLE exercices(cle TEXT PRIMARY KEY, personnel INTEGER NOT NULL, cote REAL NOT NULL,"
                  " deviation REAL NOT NULL, volatilite REAL NOT NULL, boite INTEGER NOT NULL,"
                  " echeance INTEGER NOT NULL, essais INTEGER NOT NULL, reussites INTEGER NOT NULL) WITHOUT ROWID;"
                  "INSERT INTO exercices VALUES('x', 1, 1600, 200, 0.06, 0, 1800000000, 1, 0);"
                  "PRAGMA application_id = 1346718805; PRAGMA user_version = 3;");
    T_Bibliotheque b(fichier_);
    ASSERT_TRUE(b.ouverte());
    const auto suivis = b.suivisExercices();
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_TRUE(suivis[0].personnel);
    EXPECT_EQ(suivis[0].boite, 0);
    // The old row holds no game id, so the migrated one must say "none" and not point at game 1,
    // although that game exists.
    EXPECT_EQ(suivis[0].partie, std::nullopt);
    EXPECT_EQ(b.exercicesCherches(1), false);
    // Marks the game as searched. The next line must then give true, which is how the search is
    // kept from running twice.
    EXPECT_TRUE(b.noterExercicesCherches(1));
    EXPECT_EQ(b.exercicesCherches(1), true);
    EXPECT_EQ(b.exercicesCherches(2), std::nullopt) << "no such game";
    EXPECT_EQ(integrite(fichier_), "ok");
}

// The person's mistakes to look at again: kept with their game and read
// back as they were, each row read only once it passes its checks (a row
// that does not is left out, counted, and left as it is), gone with the game.
TEST_F(BibliothequeTest, GardeLesCoupsARevoirAvecLeurPartie)
{
    T_Bibliotheque b(fichier_);
    const auto id = b.ajouter(partie({1, 2}));
    ASSERT_TRUE(id);
    T_ARevoir a;
    a.partie = *id;
    // `a` and `b2` share the game and the position but differ in move number (0 and 2), so they
    // are two entries and not duplicates of each other.
    a.coup = 0;
    a.position = positionDepart();
    a.joue = 1;
    // The judgement covers holes 1 and 9, with -60 and 40. `a` plays hole 1 and `b2` hole 9, so
    // each played hole appears in it.
    a.jugement = test::jugementFixe(1, {{1, -60, {1, 1}}, {9, 40, {9, 1}}});
    a.echeance = 1234;
    T_ARevoir b2 = a;
    b2.coup = 2;
    b2.joue = 9;
    const T_ARevoir items[] = {a, b2};
    ASSERT_TRUE(b.ajouterARevoir(items));
    ASSERT_TRUE(b.ajouterARevoir(items)) << "twice: kept once";
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t ecartees = -1;
    auto lus = b.aRevoir(&ecartees);
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[0], a);
    EXPECT_EQ(ecartees, 0);
    // Only the follow-up fields change: box, tries, successes and due time. The whole item is
    // compared after the update, so a change to the position or the judgement would show too.
    lus[1].boite = 1;
    lus[1].essais = 1;
    lus[1].reussites = 1;
    lus[1].echeance = 99999;
    ASSERT_TRUE(b.noterARevoir(lus[1]));
    EXPECT_EQ(b.aRevoir().back(), lus[1]);

    // Rows the checks refuse: a text where a number belongs, a judgement
    // that does not read, a hole the position does not allow.
    sql(fichier_,
        "INSERT INTO a_revoir VALUES(" + std::to_string(*id) + ", 5, '" + textePosition(positionDepart())
            + "', 1, '1 9 | 9 40 f 8', 0, 0, 0, 0);"
              "INSERT INTO a_revoir VALUES("
            + std::to_string(*id)
            + ", 6, '0 0', 1, '1 9 | 9 40 f 9', 0, 0, 0, 0);"
              "INSERT INTO a_revoir VALUES("
            + std::to_string(*id)
            + ", 7, '0 9 9 9 9 9 9 9 9 0 9 9 9 9 9 9 9 9 9 9 -1 -1', 1, '1 9 | 9 40 f 9 | 1 0 f 1', 0, 0, 0, 0);");
    // Five rows are in the table: two pass and three are counted out. One bad row must not stop
    // the reading of the others.
    EXPECT_EQ(b.aRevoir(&ecartees).size(), 2u);
    EXPECT_EQ(ecartees, 3);

    const int64_t ids[] = {*id};
    ASSERT_TRUE(b.supprimer(ids));
    // Zero set aside here means that the three refused rows went with the game as well, and not
    // only the two readable ones.
    EXPECT_TRUE(b.aRevoir(&ecartees).empty());
    EXPECT_EQ(ecartees, 0);
    EXPECT_EQ(integrite(fichier_), "ok");
}

// A file of the fourth version, as every Pelumar library was before its
// tables became STRICT: its games, their analysis, the exercises and the
// rating come through the copy as they were.
TEST_F(BibliothequeTest, MigreLaVersionQuatreEnStrict)
{
    // The current library fills this second file, and `enVersion4` then makes the old-style one at
    // `fichier_` from it. The source stays at hand for comparing the texts.
    const fs::path source = dossier_ / "source.sqlite";
    T_SuiviExercice suivi;
    suivi.cle = "1 1 10 9 2 5 8 4 1 5 7 4 5 4 3 6 3 9 2 39 35 -1 -1 | 8 1 3";
    suivi.personnel = true;
    // Ids start at 1 in a new file, so this is the second game added below.
    suivi.partie = 2;
    // Each of these has an exact binary value (0.0625 is 1/16), so the rating can be compared with
    // == after passing through the file.
    suivi.cote = {1612.5, 80.25, 0.0625};
    suivi.boite = 1;
    suivi.echeance = 1800000000;
    suivi.essais = 3;
    suivi.reussites = 2;
    {
        T_Bibliotheque b(source);
        // k = 0 gives 2026-12-01 and k = 3 gives 2026-12-04. The fixed "0" before the digit holds
        // only for days below 10.
        for (uint32_t k = 0; k < 4; ++k)
            ASSERT_TRUE(b.ajouter(partie(test::trousAuHasard(k, 400), {}, Niveau5a80),
                                  "2026-12-0" + std::to_string(k + 1) + " 10:00:00"));
        ASSERT_TRUE(b.noterAnalyse(2, {{1.5, 0.25}, {3, 0}, {1, 2, 0}, "juge, 0,5 s par coup"}));
        ASSERT_TRUE(b.noterExercicesCherches(2));
        ASSERT_TRUE(b.noterExercice(suivi));
        ASSERT_TRUE(b.noterCoteExercices({1490, 120, 0.06}));
    }
    enVersion4(source, fichier_);
    // Read in Lecture mode, before the writing open migrates the file. The library is a temporary,
    // closed at the end of this statement, so it holds no lock during the migration.
    const std::vector<T_PartieGardee> avant = T_Bibliotheque(fichier_, T_Bibliotheque::Mode::Lecture).parties();
    ASSERT_EQ(avant.size(), 4u);
    T_Bibliotheque b(fichier_);
    ASSERT_TRUE(b.ouverte());
    const std::vector<T_PartieGardee> apres = b.parties();
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t k = 0; k < avant.size(); ++k) {
        EXPECT_EQ(apres[k].id, avant[k].id);
        EXPECT_EQ(apres[k].jouee, avant[k].jouee);
        EXPECT_EQ(apres[k].joueur2, avant[k].joueur2);
        EXPECT_EQ((std::tuple{apres[k].resultat, apres[k].kazan1, apres[k].kazan2, apres[k].coups}),
                  (std::tuple{avant[k].resultat, avant[k].kazan1, avant[k].kazan2, avant[k].coups}));
        EXPECT_EQ(apres[k].analyse, avant[k].analyse);
        // The text is not part of the listed game, so it is fetched by id on both sides and
        // compared with the source file.
        EXPECT_EQ(b.texte(apres[k].id), T_Bibliotheque(source, T_Bibliotheque::Mode::Lecture).texte(apres[k].id));
    }
    // Game 2 was marked as searched and game 3 was not. Checking both shows that the mark stayed
    // with its own game through the copy.
    EXPECT_EQ(b.exercicesCherches(2), true);
    EXPECT_EQ(b.exercicesCherches(3), false);
    const auto suivis = b.suivisExercices();
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_EQ(suivis[0].cle, suivi.cle);
    EXPECT_EQ(
        (std::tuple{suivis[0].partie, suivis[0].boite, suivis[0].echeance, suivis[0].essais, suivis[0].reussites}),
        (std::tuple{suivi.partie, suivi.boite, suivi.echeance, suivi.essais, suivi.reussites}));
    EXPECT_EQ(suivis[0].cote.cote, suivi.cote.cote);
    EXPECT_EQ(b.coteExercices()->deviation, 120);
    // A value of the wrong kind is refused by the file itself now.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fichier_.c_str(), &db), SQLITE_OK);
    // Goes straight to SQLite, past the library's own checks. A STRICT integer column refuses a
    // text that cannot become a number. An ordinary column would store 'beaucoup' as it is.
    EXPECT_EQ(sqlite3_exec(db, "UPDATE parties SET coups = 'beaucoup'", nullptr, nullptr, nullptr), SQLITE_CONSTRAINT);
    sqlite3_close(db);
    EXPECT_EQ(integrite(fichier_), "ok");
}

// Each bad file: its problem, a message that says it and that play goes on,
// no game kept, and the file left as it was (or set aside, when damaged).
struct CasMauvais {
    // Also the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* nom;
    T_ProblemeBibliotheque::Genre genre;
    const char* extrait; // in the message
    // Prepares the file; may return a connection to hold during the test.
    std::function<void(const fs::path&)> preparer;
    // True when the damaged file must be renamed, false when it must stay under its own name with
    // the same bytes.
    bool misDeCote = false;
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasMauvais& c, std::ostream* os) { *os << c.nom; }

// Joins the library fixture with a case as parameter. GoogleTest builds a new fixture object for
// each case.
class BibliothequeMauvaise : public BibliothequeTest, public testing::WithParamInterface<CasMauvais> {};

// Prepares one bad file, takes its bytes, then tries a real write through the library and checks
// the refusal, the message and the file.
TEST_P(BibliothequeMauvaise, DitPourquoiEtNeTouchePasAuFichier)
{
    const CasMauvais& c = GetParam();
    c.preparer(fichier_);
    const bool existait = fs::exists(fichier_);
    // Taken after the preparation and before the library opens, so that any later difference comes
    // from the library.
    const std::string avant = existait ? octets(fichier_) : "";

    T_Bibliotheque b(fichier_);
    EXPECT_FALSE(b.ajouter(partie({1, 2}))) << "nothing is kept";
    ASSERT_TRUE(b.probleme());
    EXPECT_EQ(b.probleme()->genre, c.genre);
    EXPECT_FALSE(b.ouverte());
    const std::string message = messageBibliotheque(*b.probleme());
    EXPECT_NE(message.find(c.extrait), std::string::npos) << message;
    EXPECT_NE(message.find("sans garder"), std::string::npos) << message;
    // A damaged file is moved, not copied: the old path must be gone, the new one must hold the
    // same bytes, and the message must give the new name so the person can find it.
    if (c.misDeCote) {
        ASSERT_FALSE(b.probleme()->misDeCote.empty());
        EXPECT_FALSE(fs::exists(fichier_)) << "no new empty file over it";
        EXPECT_EQ(octets(b.probleme()->misDeCote), avant);
        EXPECT_NE(b.probleme()->misDeCote.filename().string().find("parties-endommagee-20"), std::string::npos);
        EXPECT_NE(message.find(b.probleme()->misDeCote.filename().string()), std::string::npos) << message;
    } else if (existait) {
        EXPECT_EQ(octets(fichier_), avant);
    }
}

// Seeds 0 to 49 give the same games at each call. The library closes on return, so callers can
// alter the file or read its bytes with no connection open.
void bibliothequeDeCinquanteParties(const fs::path& f)
{
    T_Bibliotheque b(f);
    for (uint32_t k = 0; k < 50; ++k)
        b.ajouter(partie(test::trousAuHasard(k, 400)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, BibliothequeMauvaise,
    testing::Values(CasMauvais{"pas_sqlite", T_ProblemeBibliotheque::Genre::Endommagee, "endommagée",
                               [](const fs::path& f) { std::ofstream(f) << "Ceci n'est pas une base de données.\n"; },
                               true},
                    CasMauvais{"page_abimee", T_ProblemeBibliotheque::Genre::Endommagee, "mise de côté",
                               [](const fs::path& f) {
                                   bibliothequeDeCinquanteParties(f);
                                   // The games' table's first page (the first
                                   // table made), whatever follows it.
                                   std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                                   // With 4096-byte pages, offset 4096 is the start of page 2.
                                   // Page 1, with the SQLite header and the schema, stays whole,
                                   // so the file still looks like a library and the damage lies
                                   // further in.
                                   io.seekp(4096 * 1);
                                   // Exactly one page is overwritten in place, so the file keeps
                                   // its size. Opening with both in and out is what keeps the rest
                                   // from being truncated.
                                   io << std::string(4096, '\xA5');
                               },
                               true},
                    CasMauvais{"plus_recente", T_ProblemeBibliotheque::Genre::TropRecente, "version plus récente",
                               [](const fs::path& f) {
                                   bibliothequeDeCinquanteParties(f);
                                   // Set once the fifty games are written and the library closed.
                                   // The content itself is good, and the version number alone must
                                   // cause the refusal.
                                   sql(f, "PRAGMA user_version = 99");
                               }},
                    CasMauvais{"etrangere", T_ProblemeBibliotheque::Genre::Etrangere, "n'est pas une bibliothèque",
                               [](const fs::path& f) {
                                   // A valid SQLite database, but with another program's table and
                                   // no library mark. It must be refused without being treated as
                                   // damaged.
                                   sql(f, "CREATE TABLE comptes(nom TEXT); INSERT INTO comptes VALUES('a')");
                               }}),
    [](const testing::TestParamInfo<CasMauvais>& info) { return std::string(info.param.nom); });

TEST_F(BibliothequeTest, DossierQuiEstUnFichierDonneInaccessible)
{
    // A plain file stands where the path needs a folder, so the library can neither be opened nor
    // created there. Unlike a permission bit, this also holds for the superuser.
    std::ofstream(dossier_ / "fichier") << "x";
    T_Bibliotheque b(dossier_ / "fichier" / "parties.sqlite");
    ASSERT_TRUE(b.probleme());
    EXPECT_EQ(b.probleme()->genre, T_ProblemeBibliotheque::Genre::Inaccessible);
}

// Another program writing holds the file longer than a move may wait: the
// write waits for the next one, and the library stays open.
TEST_F(BibliothequeTest, VerrouilleeParUnAutreProgramme)
{
    T_Bibliotheque b(fichier_);
    ASSERT_TRUE(b.ajouter(partie({1, 2})));
    sqlite3* autre = nullptr;
    ASSERT_EQ(sqlite3_open(fichier_.c_str(), &autre), SQLITE_OK);
    // Takes SQLite's write lock and keeps it without writing anything, so the add below finds the
    // file busy until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(b.ajouter(partie({3, 4})));
    sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(autre);
    // A passing trouble goes to `contretemps()` and leaves `probleme()` empty. The library stays
    // open and the next write may succeed, which then clears it.
    EXPECT_FALSE(b.probleme());
    ASSERT_TRUE(b.contretemps());
    EXPECT_EQ(b.contretemps()->genre, T_ProblemeBibliotheque::Genre::Verrouillee);
    EXPECT_NE(messageBibliotheque(*b.contretemps()).find("occupée par un autre programme"), std::string::npos);
    EXPECT_TRUE(b.ouverte());
    EXPECT_TRUE(b.ajouter(partie({3, 4})));
    EXPECT_FALSE(b.contretemps());
    // The first game and the retried one. A third would mean that the refused add had been kept
    // after all.
    EXPECT_EQ(T_Bibliotheque(fichier_).parties().size(), 2u);
}

TEST_F(BibliothequeTest, LectureSeule)
{
    bibliothequeDeCinquanteParties(fichier_);
    // The games must be written before the rights are taken away. The folder loses its write right
    // too, so no journal can be created next to the file.
    fs::permissions(fichier_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop root, so the refusal could not happen there.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    const std::string avant = octets(fichier_);
    T_Bibliotheque b(fichier_);
    EXPECT_FALSE(b.ajouter(partie({1, 2})));
    ASSERT_TRUE(b.probleme());
    EXPECT_EQ(b.probleme()->genre, T_ProblemeBibliotheque::Genre::LectureSeule);
    EXPECT_NE(messageBibliotheque(*b.probleme()).find("lecture seule"), std::string::npos);
    EXPECT_EQ(octets(fichier_), avant);
}

// The file may not grow: what was kept before stays whole and readable,
// and once there is room again (games removed) the library writes again.
TEST_F(BibliothequeTest, DisquePleinGardeCeQuiEtaitGarde)
{
    int gardees = 0;
    {
        // A limit of 12 pages plays the part of a full disk: SQLite refuses to grow the file, and
        // nothing real has to be filled.
        T_Bibliotheque b(fichier_, T_Bibliotheque::Mode::Ecriture, {.pagesMax = 12});
        // Stops at the first refused add, so `gardees` counts only the games the library said it
        // kept. The bound of 1000 ends the loop if the limit never takes effect.
        for (uint32_t k = 0; k < 1000 && b.ajouter(partie(test::trousAuHasard(k, 400))); ++k)
            ++gardees;
        ASSERT_TRUE(b.contretemps());
        EXPECT_EQ(b.contretemps()->genre, T_ProblemeBibliotheque::Genre::DisquePlein);
        EXPECT_NE(messageBibliotheque(*b.contretemps()).find("Le disque est plein"), std::string::npos);
        EXPECT_FALSE(b.probleme());
        EXPECT_EQ(integrite(fichier_), "ok");
        // Read through a second connection while the first is still open: the file must hold
        // exactly the acknowledged games, with no trace of the refused one.
        EXPECT_EQ(T_Bibliotheque(fichier_, T_Bibliotheque::Mode::Lecture).parties().size(), size_t(gardees));
        std::vector<int64_t> liberees;
        for (const T_PartieGardee& p : b.parties())
            if (liberees.size() < 10)
                liberees.push_back(p.id);
        ASSERT_EQ(liberees.size(), 10u);
        // SQLite reuses the pages of deleted rows, so the next add fits without the file growing
        // past its limit.
        ASSERT_TRUE(b.supprimer(liberees));
        EXPECT_TRUE(b.ajouter(partie(test::trousAuHasard(0, 400))));
        EXPECT_FALSE(b.contretemps());
        // Ten games removed and one added: 40 kept before would make 31 now.
        gardees -= 9;
    }
    EXPECT_GT(gardees, 0);
    EXPECT_EQ(integrite(fichier_), "ok");
    EXPECT_EQ(T_Bibliotheque(fichier_).parties().size(), static_cast<size_t>(gardees));
}

// Reading never writes: the tool may look at any file.
TEST_F(BibliothequeTest, LaLectureNeChangeRien)
{
    bibliothequeDeCinquanteParties(fichier_);
    const std::string avant = octets(fichier_);
    T_Bibliotheque b(fichier_, T_Bibliotheque::Mode::Lecture);
    EXPECT_EQ(b.parties().size(), 50u);
    EXPECT_FALSE(b.ajouter(partie({1, 2})));
    EXPECT_EQ(octets(fichier_), avant);
    // A missing file must stay missing. Lecture mode reports the library as not open and does not
    // create an empty one.
    T_Bibliotheque absente(dossier_ / "absente.sqlite", T_Bibliotheque::Mode::Lecture);
    EXPECT_FALSE(absente.ouverte());
    EXPECT_FALSE(fs::exists(dossier_ / "absente.sqlite"));
}

// The explorer reads every kept game through the library, read-only; a game
// whose text no longer reads is left out and counted, the others all there.
TEST_F(BibliothequeTest, LesOuverturesSeLisentPartieParPartie)
{
    {
        T_Bibliotheque b(fichier_);
        // In the first game the person plays hole 5, in the second the master does, and the third
        // has two people.
        ASSERT_TRUE(b.ajouter(partie({5, 3}, {}, Niveau5a80)));
        ASSERT_TRUE(b.ajouter(partie({5, 4}, Maitre, {})));
        ASSERT_TRUE(b.ajouter(partie({7, 2})));
    }
    // Ids run from 1 in a new file, so this spoils the third game. Its row stays in the list and
    // only its text stops reading.
    sql(fichier_, "UPDATE parties SET texte = 'pas une partie' WHERE id = 3");
    const std::string avant = octets(fichier_);
    T_Bibliotheque b(fichier_, T_Bibliotheque::Mode::Lecture);
    int32_t illisibles = -1;
    const auto e = lireOuvertures(b, nullptr, &illisibles);
    ASSERT_TRUE(e);
    EXPECT_EQ(illisibles, 1);
    EXPECT_EQ(e->nbParties(), 2u);
    const T_PositionOuverture p = e->position(positionDepart(), 1, {});
    // Both readable games start with hole 5, so they share one entry, which counts one play by the
    // person and one by an opponent.
    EXPECT_EQ(p.coups[0].trou, 5);
    EXPECT_EQ(p.coups[0].parVous, 1);
    EXPECT_EQ(p.coups[0].parAdversaires, 1);
    EXPECT_EQ(octets(fichier_), avant);

    // A stop flag already set gives no result at all, not a partial one. A library that is not
    // open gives none either.
    const std::atomic<bool> arret{true};
    EXPECT_FALSE(lireOuvertures(b, &arret));
    T_Bibliotheque absente(dossier_ / "absente.sqlite", T_Bibliotheque::Mode::Lecture);
    EXPECT_FALSE(lireOuvertures(absente));
}

// A writer killed at random moments while it keeps 200 games move by move:
// after each kill the file passes integrity_check and holds every move the
// writer had said it committed; the next writer goes on from there.
TEST_F(BibliothequeTest, UnEcrivainTueNePerdRienDeCeQuIlAValide)
{
    constexpr int Parties = 200;
    // A fixed seed repeats the same kill counts from run to run, though the exact instant of each
    // kill still depends on timing.
    std::mt19937 alea(2026);
    // Kept across the kills, so a game cut short in one round is checked again after the later
    // ones.
    std::vector<size_t> dits(Parties, 0); // the moves each game's writer said it committed
    int dejaGardees = 0;                  // games in the file, whole or cut by a kill
    for (int tuerie = 0; tuerie < 6 && dejaGardees < Parties; ++tuerie) {
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        // No SQLite connection is open in the parent here, as one must not be carried across a
        // fork. The parent's own reader below lives only until the end of each round.
        const pid_t fils = fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            close(tube[0]);
            T_Bibliotheque b(fichier_);
            // The number of games in the file is the next seed, so game k of the list comes from
            // seed k in whichever round it was written. A game cut by a kill counts and is not
            // resumed.
            const int debut = static_cast<int>(b.parties().size());
            for (int k = debut; k < Parties; ++k) {
                const std::vector<int32_t> trous = test::trousAuHasard(k, 400);
                T_PartieEnregistree p = partie({trous[0], trous[1]});
                const auto id = b.ajouter(p);
                // n is the number of holes kept. At n = 2 the add has already stored them, so that
                // round only reports. From n = 3 each round updates the game first.
                for (size_t n = 2; id && n <= trous.size(); ++n) {
                    p.trous.assign(trous.begin(), trous.begin() + static_cast<long>(n));
                    // `_exit` and not `exit`: the child must not run the exit handlers or flush
                    // the buffers it inherited from the test program. Code 2 means that the
                    // library refused, 3 that the pipe failed.
                    if (n > 2 && !b.mettreAJour(*id, p))
                        _exit(2);
                    const int32_t fait[2] = {k, static_cast<int32_t>(n)};
                    // The report comes after the commit, so the parent never hears of a move that
                    // is not in the file. Eight bytes are written to a pipe in one piece, so pairs
                    // arrive whole.
                    if (write(tube[1], fait, sizeof fait) != sizeof fait)
                        _exit(3);
                }
                if (!id)
                    _exit(2);
            }
            _exit(0);
        }
        // Without this the parent would hold a write end itself, and `read` would never see the
        // end of the pipe once the child had finished.
        close(tube[1]);
        // Kill after a random number of commits.
        const int apres = std::uniform_int_distribution<int>(1, 3000)(alea);
        int32_t lu[2];
        // Reads up to `apres` reports, or fewer if the child ends first. Each one replaces the
        // last count for its game.
        for (int n = 0; n < apres && read(tube[0], lu, sizeof lu) == sizeof lu; ++n)
            dits[lu[0]] = lu[1];
        // The child may have ended already. Until `waitpid` collects it, its pid cannot be given
        // to another process, so the signal cannot reach a stranger.
        kill(fils, SIGKILL);
        int etat = 0;
        waitpid(fils, &etat, 0);
        close(tube[0]);
        // Killed, or finished with code 0. An exit with 2 or 3 is a failure of the writer itself.
        EXPECT_TRUE(WIFSIGNALED(etat) || (WIFEXITED(etat) && WEXITSTATUS(etat) == 0)) << etat;

        ASSERT_EQ(integrite(fichier_), "ok") << "after kill " << tuerie;
        T_Bibliotheque b(fichier_, T_Bibliotheque::Mode::Lecture);
        const std::vector<T_PartieGardee> liste = b.parties();
        for (int k = 0; k < Parties; ++k)
            if (dits[k] > 0) {
                ASSERT_LT(k, static_cast<int>(liste.size())) << "game " << k << " lost";
            }
        for (int k = 0; k < static_cast<int>(liste.size()); ++k) {
            // The same seed gives back the full game the writer was keeping, to compare with what
            // was found.
            const std::vector<int32_t> trous = test::trousAuHasard(k, 400);
            const T_LecturePartie relue = lirePartie(*b.texte(liste[k].id));
            ASSERT_TRUE(relue);
            // At least, not equal: moves committed just before the kill may still sit unread in
            // the pipe. The file may hold 34 moves where 30 were read.
            ASSERT_GE(relue.partie->trous.size(), dits[k]) << "game " << k;
            // Compares only up to the kept length: a cut game must be an exact beginning of the
            // full one.
            EXPECT_TRUE(std::equal(relue.partie->trous.begin(), relue.partie->trous.end(), trous.begin()));
        }
        // The next writer starts a new game after an unfinished one.
        dejaGardees = static_cast<int>(liste.size());
    }
}

} // namespace

namespace {

// The engine tool's `library`: what a library holds, or why it cannot be
// read; the file is never changed by reading it, whatever it is.
struct CasOutil {
    // Also read by the test body, which takes a lock when the name is "verrouillee".
    const char* nom;
    std::function<void(const fs::path&)> preparer;
    const char* reponse; // its start
};

// Named in test listings by what it is, not by its bytes.
void PrintTo(const CasOutil& c, std::ostream* os) { *os << c.nom; }

class OutilLibrary : public BibliothequeTest, public testing::WithParamInterface<CasOutil> {};

// Asks the tool about one prepared file, compares the start of its answer, then checks that the
// folder shows no sign of the visit.
TEST_P(OutilLibrary, RepondSansChangerLeFichier)
{
    const CasOutil& c = GetParam();
    c.preparer(fichier_);
    const bool existait = fs::exists(fichier_);
    const std::string avant = existait ? octets(fichier_) : "";
    sqlite3* verrou = nullptr;
    if (std::string(c.nom) == "verrouillee") {
        ASSERT_EQ(sqlite3_open(fichier_.c_str(), &verrou), SQLITE_OK);
        // An exclusive lock keeps even readers out, which BEGIN IMMEDIATE would not do, and the
        // tool only reads.
        ASSERT_EQ(sqlite3_exec(verrou, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ProtocoleMoteur protocole;
    const std::string reponse = *protocole.repondre("library " + fichier_.string());
    // Releases the lock before the bytes are read again. In the other cases the pointer is null,
    // and SQLite accepts that as a call with no effect.
    sqlite3_close(verrou);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(reponse.rfind(c.reponse, 0), 0u) << reponse;
    EXPECT_EQ(fs::exists(fichier_), existait);
    if (existait) {
        EXPECT_EQ(octets(fichier_), avant);
    }
    // Opening for writing sets a damaged file aside under a new name. The tool must not, so no
    // such name may appear in the folder.
    for (const auto& f : fs::directory_iterator(dossier_))
        EXPECT_EQ(f.path().filename().string().find("endommagee"), std::string::npos) << f.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OutilLibrary,
    testing::Values(
        CasOutil{"trois_parties",
                 [](const fs::path& f) {
                     // The dates are deliberately not in the order of adding. Only the count and
                     // the start of the rating are compared, not its value.
                     T_Bibliotheque b(f);
                     b.ajouter(partie(test::trousAuHasard(1, 400), {}, {true, 3, 100}), "2026-12-01 10:00:00");
                     b.ajouter(partie({4, 1, 2, 3}, {true, 5, 100}, {}), "2026-12-03 10:00:00");
                     b.ajouter(partie(test::trousAuHasard(2, 400)), "2026-12-02 10:00:00");
                 },
                 "3 games rating "},
        CasOutil{"vide", [](const fs::path& f) { T_Bibliotheque b(f); }, "0 games rating 1500 deviation 350 | last 0"},
        CasOutil{"absente", [](const fs::path&) {}, "error no such file"},
        CasOutil{"pas_sqlite", [](const fs::path& f) { std::ofstream(f) << "pas une base\n"; },
                 "error the library is damaged"},
        CasOutil{"etrangere", [](const fs::path& f) { sql(f, "CREATE TABLE t(x)"); }, "error not a Pelumar library"},
        CasOutil{"plus_recente",
                 [](const fs::path& f) {
                     {
                         // Creates the library and closes it at once, before the version is
                         // changed from outside.
                         T_Bibliotheque b(f);
                     }
                     sql(f, "PRAGMA user_version = 99");
                 },
                 "error the library is from a newer version of Pelumar"},
        CasOutil{"verrouillee", [](const fs::path& f) { T_Bibliotheque b(f); },
                 "error the library is locked by another program"}),
    [](const testing::TestParamInfo<CasOutil>& info) { return std::string(info.param.nom); });

TEST_F(BibliothequeTest, OutilLibraryDonneLaDernierePartie)
{
    {
        T_Bibliotheque b(fichier_);
        // Added first but dated later. An answer that followed the order of adding would give the
        // other game, 1 2.
        b.ajouter(partie({4, 1, 2, 3}, {true, 5, 100}, {}), "2026-12-03 10:00:00");
        b.ajouter(partie({1, 2}), "2026-12-02 10:00:00");
    }
    ProtocoleMoteur protocole;
    // The extra spaces around the path must be dropped, or the file would not be found.
    const std::string reponse = *protocole.repondre("library   " + fichier_.string() + "  ");
    // The number of moves comes first, then the holes: 4 moves, played as 4 1 2 3.
    EXPECT_NE(reponse.find(" | last 4 4 1 2 3"), std::string::npos) << reponse;
    EXPECT_EQ(*protocole.repondre("library"), "error missing path");
}

} // namespace
