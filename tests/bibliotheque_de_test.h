// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the library's tests share: a folder of their own, SQL run on a file
// behind the library's back, a file's bytes, SQLite's own integrity check,
// and a game to keep.
#pragma once

#include "jeu/enregistrement/fichier.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pelumar::test {

// A folder of its own for each test.
class BibliothequeTest : public testing::Test {
protected:
    BibliothequeTest()
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string nom = "pelumar-biblio-" + std::to_string(getpid()) + '-' + test->name();
        for (char& c : nom)
            c = c == '/' ? '_' : c;
        dossier_ = std::filesystem::temp_directory_path() / nom;
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directories(dossier_);
        fichier_ = dossier_ / "parties.sqlite";
    }
    ~BibliothequeTest() override
    {
        std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(dossier_);
    }

    // The names of what the folder holds.
    std::set<std::string> contenu() const
    {
        std::set<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(dossier_))
            noms.insert(f.path().filename().string());
        return noms;
    }

    std::filesystem::path dossier_, fichier_;
};

// Runs SQL on a file behind the library's back.
inline void sql(const std::filesystem::path& fichier, const std::string& texte)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fichier.c_str(), &db), SQLITE_OK);
    char* erreur = nullptr;
    const int code = sqlite3_exec(db, texte.c_str(), nullptr, nullptr, &erreur);
    EXPECT_EQ(code, SQLITE_OK) << (erreur ? erreur : "");
    sqlite3_free(erreur);
    sqlite3_close(db);
}

inline std::string octets(const std::filesystem::path& f)
{
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string integrite(const std::filesystem::path& fichier)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(fichier.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    std::string r = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "?";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return r;
}

inline T_PartieEnregistree partie(std::vector<int32_t> trous, T_Camp j1 = {}, T_Camp j2 = {})
{
    T_PartieEnregistree p;
    p.trous = std::move(trous);
    p.joueur1 = j1;
    p.joueur2 = j2;
    return p;
}

// A library as version 4 left it, holding the rows of the library `depuis`
// (their columns in the same order).
inline void enVersion4(const std::filesystem::path& depuis, const std::filesystem::path& fichier)
{
    sql(fichier, "CREATE TABLE parties(id INTEGER PRIMARY KEY, jouee TEXT NOT NULL, j1_genre INTEGER NOT NULL,"
                 " j1_profondeur INTEGER NOT NULL, j1_difficulte INTEGER NOT NULL, j2_genre INTEGER NOT NULL,"
                 " j2_profondeur INTEGER NOT NULL, j2_difficulte INTEGER NOT NULL, camp_personne INTEGER NOT NULL,"
                 " resultat INTEGER NOT NULL, kazan1 INTEGER NOT NULL, kazan2 INTEGER NOT NULL, coups INTEGER NOT NULL,"
                 " texte TEXT NOT NULL, perte1 REAL, perte2 REAL, erreurs1 INTEGER, erreurs2 INTEGER, phases TEXT,"
                 " reglage_analyse TEXT, exercices_cherches INTEGER NOT NULL DEFAULT 0);"
                 "CREATE TABLE exercices(cle TEXT PRIMARY KEY, personnel INTEGER NOT NULL, cote REAL NOT NULL,"
                 " deviation REAL NOT NULL, volatilite REAL NOT NULL, boite INTEGER NOT NULL,"
                 " echeance INTEGER NOT NULL, essais INTEGER NOT NULL, reussites INTEGER NOT NULL,"
                 " partie INTEGER) WITHOUT ROWID;"
                 "ATTACH '"
                     + depuis.string()
                     + "' AS depuis;"
                       "INSERT INTO parties SELECT * FROM depuis.parties;"
                       "INSERT INTO exercices SELECT * FROM depuis.exercices;"
                       "PRAGMA application_id = 1346718805; PRAGMA user_version = 4;");
}

} // namespace pelumar::test
