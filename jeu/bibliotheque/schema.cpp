// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's schema: the steps from one version to the next, run in one
// write transaction when a file is opened for writing, and the schema each
// version has, which a file must have exactly to be read at all.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/lignes.h"
#include "jeu/bibliotheque/requete_sqlite.h"
#include "jeu/exercices/entrainement.h"

#include <array>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

namespace pelumar {

namespace {

// The rows of the tables a step renamed `*_avant`, copied into the ones it
// made, every value checked as it is read; then the old tables dropped. Any
// row that fails (counted in `illisibles`) keeps the file from the step.
int recopierEnStrict(sqlite3* db, int64_t& illisibles);

// The steps that bring a library from one version to the next: step k
// (from 0) makes version k + 1 by its SQL. A step that rebuilds every table
// first sets the old ones aside (`avant`), makes them anew (`sql`), then
// copies their rows (`recopier`); a new file starts from the last such
// step's `sql`, which must therefore make every table of its version. The
// ranges of version 5's CHECKs are those lignes.cpp reads.
struct Etape {
    const char* sql;
    const char* avant = nullptr;
    int (*recopier)(sqlite3*, int64_t&) = nullptr;
};

constexpr Etape Migrations[] = {
    {"CREATE TABLE parties("
     " id INTEGER PRIMARY KEY,"
     " jouee TEXT NOT NULL,"
     " j1_genre INTEGER NOT NULL, j1_profondeur INTEGER NOT NULL, j1_difficulte INTEGER NOT NULL,"
     " j2_genre INTEGER NOT NULL, j2_profondeur INTEGER NOT NULL, j2_difficulte INTEGER NOT NULL,"
     " camp_personne INTEGER NOT NULL,"
     " resultat INTEGER NOT NULL,"
     " kazan1 INTEGER NOT NULL, kazan2 INTEGER NOT NULL,"
     " coups INTEGER NOT NULL,"
     " texte TEXT NOT NULL);"},
    {"ALTER TABLE parties ADD COLUMN perte1 REAL;"
     "ALTER TABLE parties ADD COLUMN perte2 REAL;"
     "ALTER TABLE parties ADD COLUMN erreurs1 INTEGER;"
     "ALTER TABLE parties ADD COLUMN erreurs2 INTEGER;"
     "ALTER TABLE parties ADD COLUMN phases TEXT;"
     "ALTER TABLE parties ADD COLUMN reglage_analyse TEXT;"},
    // One table, the player's exercise rating in the row of the empty key.
    {"CREATE TABLE exercices("
     " cle TEXT PRIMARY KEY,"
     " personnel INTEGER NOT NULL,"
     " cote REAL NOT NULL, deviation REAL NOT NULL, volatilite REAL NOT NULL,"
     " boite INTEGER NOT NULL, echeance INTEGER NOT NULL,"
     " essais INTEGER NOT NULL, reussites INTEGER NOT NULL) WITHOUT ROWID;"},
    // The kept game an own exercise comes from; whether a game's have been looked for.
    {"ALTER TABLE exercices ADD COLUMN partie INTEGER;"
     "ALTER TABLE parties ADD COLUMN exercices_cherches INTEGER NOT NULL DEFAULT 0;"},
    // Both tables STRICT, each column held to what Pelumar writes.
    {"CREATE TABLE parties("
     " id INTEGER PRIMARY KEY,"
     " jouee TEXT NOT NULL CHECK(length(jouee) = 19),"
     " j1_genre INTEGER NOT NULL CHECK(j1_genre BETWEEN 0 AND 2),"
     " j1_profondeur INTEGER NOT NULL CHECK(j1_profondeur BETWEEN 0 AND 99),"
     " j1_difficulte INTEGER NOT NULL CHECK(j1_difficulte BETWEEN -1 AND 100),"
     " j2_genre INTEGER NOT NULL CHECK(j2_genre BETWEEN 0 AND 2),"
     " j2_profondeur INTEGER NOT NULL CHECK(j2_profondeur BETWEEN 0 AND 99),"
     " j2_difficulte INTEGER NOT NULL CHECK(j2_difficulte BETWEEN -1 AND 100),"
     " camp_personne INTEGER NOT NULL"
     "  CHECK(camp_personne = CASE WHEN (j1_genre = 0) = (j2_genre = 0) THEN 0 WHEN j1_genre = 0 THEN 1 ELSE 2 END),"
     " resultat INTEGER NOT NULL CHECK(resultat BETWEEN 0 AND 3),"
     " kazan1 INTEGER NOT NULL CHECK(kazan1 BETWEEN 0 AND 162),"
     " kazan2 INTEGER NOT NULL CHECK(kazan2 BETWEEN 0 AND 162 - kazan1),"
     " coups INTEGER NOT NULL CHECK(coups BETWEEN 0 AND 524288),"
     " texte TEXT NOT NULL CHECK(length(CAST(texte AS BLOB)) <= 1048576),"
     " perte1 REAL CHECK(perte1 BETWEEN 0 AND 162),"
     " perte2 REAL CHECK(perte2 BETWEEN 0 AND 162),"
     " erreurs1 INTEGER CHECK(erreurs1 BETWEEN 0 AND coups),"
     " erreurs2 INTEGER CHECK(erreurs2 BETWEEN 0 AND coups),"
     " phases TEXT CHECK(length(phases) <= 64),"
     " reglage_analyse TEXT CHECK(length(CAST(reglage_analyse AS BLOB)) <= 200),"
     " exercices_cherches INTEGER NOT NULL DEFAULT 0 CHECK(exercices_cherches IN (0, 1)),"
     " CHECK(j1_genre = 1 OR (j1_profondeur = 0 AND j1_difficulte = -1)),"
     " CHECK(j2_genre = 1 OR (j2_profondeur = 0 AND j2_difficulte = -1)),"
     " CHECK((perte1 IS NULL) = (perte2 IS NULL) AND (perte1 IS NULL) = (erreurs1 IS NULL)"
     "  AND (perte1 IS NULL) = (erreurs2 IS NULL) AND (perte1 IS NULL) = (phases IS NULL)"
     "  AND (perte1 IS NULL) = (reglage_analyse IS NULL))) STRICT;"
     "CREATE TABLE exercices("
     " cle TEXT PRIMARY KEY CHECK(length(CAST(cle AS BLOB)) <= 1024),"
     " personnel INTEGER NOT NULL CHECK(personnel IN (0, 1)),"
     " cote REAL NOT NULL CHECK(cote BETWEEN -100000 AND 100000),"
     " deviation REAL NOT NULL CHECK(deviation > 0 AND deviation <= 10000),"
     " volatilite REAL NOT NULL CHECK(volatilite > 0 AND volatilite <= 10),"
     " boite INTEGER NOT NULL CHECK(boite BETWEEN -1 AND 2),"
     " echeance INTEGER NOT NULL CHECK(echeance >= 0),"
     " essais INTEGER NOT NULL CHECK(essais BETWEEN 0 AND 2147483647),"
     " reussites INTEGER NOT NULL CHECK(reussites BETWEEN 0 AND essais),"
     " partie INTEGER CHECK(partie >= 1)) STRICT, WITHOUT ROWID;",
     "ALTER TABLE parties RENAME TO parties_avant; ALTER TABLE exercices RENAME TO exercices_avant;", recopierEnStrict},
    // The person's mistakes to look at again, one a move of a kept game, with
    // the judge's judgement of its position; gone with the game.
    {"CREATE TABLE a_revoir("
     " partie INTEGER NOT NULL CHECK(partie >= 1),"
     " coup INTEGER NOT NULL CHECK(coup BETWEEN 0 AND 524288),"
     " position TEXT NOT NULL CHECK(length(CAST(position AS BLOB)) <= 200),"
     " joue INTEGER NOT NULL CHECK(joue BETWEEN 1 AND 9),"
     " jugement TEXT NOT NULL CHECK(length(CAST(jugement AS BLOB)) <= 65536),"
     " boite INTEGER NOT NULL CHECK(boite BETWEEN -1 AND 2),"
     " echeance INTEGER NOT NULL CHECK(echeance >= 0),"
     " essais INTEGER NOT NULL CHECK(essais BETWEEN 0 AND 2147483647),"
     " reussites INTEGER NOT NULL CHECK(reussites BETWEEN 0 AND essais),"
     " PRIMARY KEY(partie, coup)) STRICT, WITHOUT ROWID;"},
};
static_assert(std::size(Migrations) == VersionBibliotheque);
// The boxes of versions 5 and 6: none, or one of the three.
static_assert(JoursBoites.size() == 3);

int executerSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int recopierEnStrict(sqlite3* db, int64_t& illisibles)
{
    sqlite3_stmt* s = nullptr;
    int code = sqlite3_prepare_v2(db,
                                  "INSERT INTO parties(id, jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre,"
                                  " j2_profondeur, j2_difficulte, camp_personne, resultat, kazan1, kazan2, coups,"
                                  " perte1, perte2, erreurs1, erreurs2, phases, reglage_analyse, texte,"
                                  " exercices_cherches) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                  -1, &s, nullptr);
    sqlite::Requete ecrire(s);
    if (code != SQLITE_OK)
        return code;
    int erreur = SQLITE_OK;
    // Bound from the values read and checked, so that what is written is
    // what was read.
    code = lignes::parcourirParties(
        db, "parties_avant", lignes::colonnesParties(4) + ", texte, exercices_cherches", {},
        [&](sqlite3_stmt* l) {
            const auto p = lignes::lirePartieGardee(l);
            const auto texte = sqlite::texte(l, 20, lignes::OctetsTexteMax);
            const auto cherches = sqlite::entier(l, 21, 0, 1);
            if (!p || !texte || !cherches) {
                ++illisibles;
                return;
            }
            if (erreur != SQLITE_OK)
                return;
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite::lierTout(s, p->id, p->jouee, lignes::genreCamp(p->joueur1), p->joueur1.profondeur,
                             p->joueur1.difficulte, lignes::genreCamp(p->joueur2), p->joueur2.profondeur,
                             p->joueur2.difficulte, p->campPersonne, static_cast<int>(p->resultat), p->kazan1,
                             p->kazan2, p->coups);
            if (const auto& a = p->analyse) {
                const std::string phases = std::to_string(a->phases[0]) + ' ' + std::to_string(a->phases[1]) + ' '
                                           + std::to_string(a->phases[2]);
                sqlite3_bind_double(s, 14, a->perteMoyenne[0]);
                sqlite3_bind_double(s, 15, a->perteMoyenne[1]);
                sqlite3_bind_int(s, 16, a->erreurs[0]);
                sqlite3_bind_int(s, 17, a->erreurs[1]);
                sqlite::lier(s, 18, phases);
                sqlite::lier(s, 19, a->reglage);
            }
            sqlite::lier(s, 20, *texte);
            sqlite3_bind_int64(s, 21, *cherches);
            if (const int c = sqlite3_step(s); c != SQLITE_DONE)
                erreur = c;
        },
        illisibles);
    if (code != SQLITE_DONE)
        return code;
    if (erreur != SQLITE_OK)
        return erreur;

    sqlite3_stmt* l = nullptr;
    code = sqlite3_prepare_v2(
        db, (std::string("SELECT ") + lignes::ColonnesExercices + " FROM exercices_avant").c_str(), -1, &l, nullptr);
    sqlite::Requete lire(l);
    sqlite3_stmt* e = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db, lignes::EcrireSuivi, -1, &e, nullptr);
    sqlite::Requete noter(e);
    if (code != SQLITE_OK)
        return code;
    while ((code = sqlite3_step(l)) == SQLITE_ROW) {
        const auto suivi = lignes::lireSuivi(l);
        if (!suivi) {
            ++illisibles;
            continue;
        }
        sqlite3_reset(e);
        lignes::lierSuivi(e, *suivi);
        if (const int c = sqlite3_step(e); c != SQLITE_DONE)
            return c;
    }
    if (code != SQLITE_DONE)
        return code;
    if (illisibles > 0)
        return SQLITE_CONSTRAINT;
    return executerSql(db, "DROP TABLE parties_avant; DROP TABLE exercices_avant;");
}

// Steps `de`..`a` - 1 on `db`, inside the caller's transaction.
int appliquer(sqlite3* db, int32_t de, int32_t a, int64_t& illisibles)
{
    for (int32_t v = de; v < a; ++v) {
        const Etape& e = Migrations[v];
        int code = e.avant ? executerSql(db, e.avant) : SQLITE_OK;
        if (code == SQLITE_OK)
            code = executerSql(db, e.sql);
        if (code == SQLITE_OK && e.recopier)
            code = e.recopier(db, illisibles);
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

// A new file: the tables as the last step that makes them all does, then
// the steps after it.
int creer(sqlite3* db)
{
    int32_t v = VersionBibliotheque;
    while (v > 0 && !Migrations[v - 1].recopier)
        --v;
    int code = v > 0 ? executerSql(db, Migrations[v - 1].sql) : SQLITE_OK;
    int64_t illisibles = 0;
    return code == SQLITE_OK ? appliquer(db, v, VersionBibliotheque, illisibles) : code;
}

// A schema entry: type, name, table, and its SQL in a form that does not
// depend on how it was typed (a file of an older version written by hand
// in a test, say): lower case, quotes off, spaces only between words.
using Entree = std::array<std::string, 4>;

std::string sqlNormal(std::string_view sql)
{
    std::string n;
    bool blanc = false;
    const auto mot = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (char c : sql) {
        if (c == '"')
            continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            blanc = true;
            continue;
        }
        if (blanc && !n.empty() && mot(n.back()) && mot(c))
            n += ' ';
        blanc = false;
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return n;
}

// What sqlite_schema holds, in the order of the names; nothing when it
// cannot be read as text.
std::optional<std::vector<Entree>> schemaDe(sqlite3* db, int& code)
{
    sqlite3_stmt* s = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name, type", -1, &s,
                              nullptr);
    sqlite::Requete r(s);
    if (code != SQLITE_OK)
        return std::nullopt;
    std::vector<Entree> entrees;
    bool lisible = true;
    while ((code = sqlite3_step(s)) == SQLITE_ROW) {
        Entree e;
        for (int c = 0; c < 4; ++c) {
            const bool nul = sqlite3_column_type(s, c) == SQLITE_NULL;
            const auto t = nul ? std::optional<std::string>() : sqlite::texte(s, c, 100000);
            lisible = lisible && (t || (nul && c == 3));
            e[size_t(c)] = t ? (c == 3 ? sqlNormal(*t) : *t) : std::string();
        }
        entrees.push_back(std::move(e));
    }
    if (code != SQLITE_DONE)
        return std::nullopt;
    code = SQLITE_OK;
    return lisible ? std::optional(std::move(entrees)) : std::nullopt;
}

// The schema of each version as its steps make it, worked out once on an
// empty database in memory.
const std::vector<Entree>& schemaDeLaVersion(int32_t version)
{
    static const std::array<std::vector<Entree>, VersionBibliotheque + 1> schemas = [] {
        std::array<std::vector<Entree>, VersionBibliotheque + 1> s;
        sqlite3* db = nullptr;
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
        int64_t illisibles = 0;
        for (int32_t v = 1; v <= VersionBibliotheque; ++v) {
            int code = appliquer(db, v - 1, v, illisibles);
            if (code == SQLITE_OK)
                s[size_t(v)] = schemaDe(db, code).value_or(std::vector<Entree>{});
        }
        sqlite3_close(db);
        return s;
    }();
    return schemas[size_t(version)];
}

} // namespace

bool T_Bibliotheque::examiner(bool& neuve)
{
    using G = T_ProblemeBibliotheque::Genre;
    std::optional<int64_t> application, version, entrees;
    if (!requete("SELECT (SELECT application_id FROM pragma_application_id),"
                 " (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)",
                 {}, [&](sqlite3_stmt* s) {
                     application = sqlite::entier(s, 0, INT32_MIN, INT32_MAX);
                     version = sqlite::entier(s, 1, INT32_MIN, INT32_MAX);
                     entrees = sqlite::entier(s, 2, 0, INT64_MAX);
                 }))
        return false;
    if (!application || !version || !entrees)
        return echouer(SQLITE_CORRUPT);
    neuve = *application == 0 && *version == 0 && *entrees == 0;
    if (neuve) {
        version_ = 0;
        return true;
    }
    if (*application != IdentifiantBibliotheque || *version < 1) {
        fermer(G::Etrangere);
        return false;
    }
    if (*version > VersionBibliotheque) {
        fermer(G::TropRecente);
        return false;
    }
    // Exactly the tables and indexes of its version: nothing else in it
    // can run, nor be read in place of a table.
    int code = SQLITE_OK;
    const auto schema = schemaDe(db_, code);
    if (code != SQLITE_OK)
        return echouer(code);
    if (!schema || *schema != schemaDeLaVersion(static_cast<int32_t>(*version))) {
        fermer(G::Etrangere);
        return false;
    }
    version_ = static_cast<int32_t>(*version);
    return true;
}

bool T_Bibliotheque::migrer()
{
    int64_t illisibles = 0;
    int code = version_ == 0 ? creer(db_) : appliquer(db_, version_, VersionBibliotheque, illisibles);
    if (code == SQLITE_OK) {
        const std::string fin = "PRAGMA application_id = " + std::to_string(IdentifiantBibliotheque)
                                + "; PRAGMA user_version = " + std::to_string(VersionBibliotheque);
        code = sqlite3_exec(db_, fin.c_str(), nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (illisibles > 0) {
            fermer(T_ProblemeBibliotheque::Genre::PartiesIllisibles);
            probleme_->illisibles = illisibles;
            return false;
        }
        return echouer(code);
    }
    version_ = VersionBibliotheque;
    return true;
}

} // namespace pelumar
