// The library's schema: the steps from one version to the next, run in one
// transaction when a file is opened for writing.
#include "jeu/bibliotheque/bibliotheque.h"

#include <sqlite3.h>

#include <iterator>
#include <string>

namespace pelumar {

namespace {

// The steps that bring a library from one version to the next: step k
// (from 0) makes version k + 1.
constexpr const char* Migrations[] = {
    "CREATE TABLE parties("
    " id INTEGER PRIMARY KEY,"
    " jouee TEXT NOT NULL,"
    " j1_genre INTEGER NOT NULL, j1_profondeur INTEGER NOT NULL, j1_difficulte INTEGER NOT NULL,"
    " j2_genre INTEGER NOT NULL, j2_profondeur INTEGER NOT NULL, j2_difficulte INTEGER NOT NULL,"
    " camp_personne INTEGER NOT NULL,"
    " resultat INTEGER NOT NULL,"
    " kazan1 INTEGER NOT NULL, kazan2 INTEGER NOT NULL,"
    " coups INTEGER NOT NULL,"
    " texte TEXT NOT NULL);",
    "ALTER TABLE parties ADD COLUMN perte1 REAL;"
    "ALTER TABLE parties ADD COLUMN perte2 REAL;"
    "ALTER TABLE parties ADD COLUMN erreurs1 INTEGER;"
    "ALTER TABLE parties ADD COLUMN erreurs2 INTEGER;"
    "ALTER TABLE parties ADD COLUMN phases TEXT;"
    "ALTER TABLE parties ADD COLUMN reglage_analyse TEXT;",
    // One table, the player's exercise rating in the row of the empty key.
    "CREATE TABLE exercices("
    " cle TEXT PRIMARY KEY,"
    " personnel INTEGER NOT NULL,"
    " cote REAL NOT NULL, deviation REAL NOT NULL, volatilite REAL NOT NULL,"
    " boite INTEGER NOT NULL, echeance INTEGER NOT NULL,"
    " essais INTEGER NOT NULL, reussites INTEGER NOT NULL) WITHOUT ROWID;",
    // The kept game an own exercise comes from; whether a game's have been looked for.
    "ALTER TABLE exercices ADD COLUMN partie INTEGER;"
    "ALTER TABLE parties ADD COLUMN exercices_cherches INTEGER NOT NULL DEFAULT 0;",
};
static_assert(std::size(Migrations) == VersionBibliotheque);

} // namespace

bool T_Bibliotheque::migrer()
{
    if (version_ == VersionBibliotheque)
        return true;
    if (!executer("BEGIN IMMEDIATE"))
        return false;
    for (int32_t v = version_; v < VersionBibliotheque; ++v) {
        const int code = sqlite3_exec(db_, Migrations[v], nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return echouer(code);
        }
    }
    const std::string fin = "PRAGMA application_id = " + std::to_string(IdentifiantBibliotheque)
                            + "; PRAGMA user_version = " + std::to_string(VersionBibliotheque) + "; COMMIT";
    const int code = sqlite3_exec(db_, fin.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return echouer(code);
    }
    version_ = VersionBibliotheque;
    return true;
}

} // namespace pelumar
