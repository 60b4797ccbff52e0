// The library's exercise table: one row per exercise tried or kept, keyed
// by its text form, and the player's exercise rating in the row of the
// empty key.
#include "jeu/bibliotheque.h"

#include "jeu/entrainement.h"

#include <sqlite3.h>

#include <memory>

namespace pelumar {

namespace {

struct Finaliser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Requete = std::unique_ptr<sqlite3_stmt, Finaliser>;

} // namespace

std::vector<T_SuiviExercice> T_Bibliotheque::suivisExercices()
{
    std::vector<T_SuiviExercice> v;
    if (!db_)
        return v;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(
        db_,
        "SELECT cle, personnel, cote, deviation, volatilite, boite, echeance, essais, reussites, partie"
        " FROM exercices WHERE cle <> '' ORDER BY cle",
        -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c), v;
    while ((c = sqlite3_step(s)) == SQLITE_ROW) {
        T_SuiviExercice e;
        e.cle = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        e.personnel = sqlite3_column_int(s, 1) != 0;
        e.cote = {sqlite3_column_double(s, 2), sqlite3_column_double(s, 3), sqlite3_column_double(s, 4)};
        e.boite = sqlite3_column_int(s, 5);
        e.echeance = sqlite3_column_int64(s, 6);
        e.essais = sqlite3_column_int(s, 7);
        e.reussites = sqlite3_column_int(s, 8);
        if (sqlite3_column_type(s, 9) != SQLITE_NULL)
            e.partie = sqlite3_column_int64(s, 9);
        v.push_back(std::move(e));
    }
    if (c != SQLITE_DONE)
        return echouer(c), std::vector<T_SuiviExercice>{};
    return v;
}

bool T_Bibliotheque::noterExercice(const T_SuiviExercice& e)
{
    if (!db_)
        return false;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_,
                               "INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite,"
                               " echeance, essais, reussites, partie) VALUES(?,?,?,?,?,?,?,?,?,?)",
                               -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c);
    sqlite3_bind_text(s, 1, e.cle.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, e.personnel ? 1 : 0);
    sqlite3_bind_double(s, 3, e.cote.cote);
    sqlite3_bind_double(s, 4, e.cote.deviation);
    sqlite3_bind_double(s, 5, e.cote.volatilite);
    sqlite3_bind_int(s, 6, e.boite);
    sqlite3_bind_int64(s, 7, e.echeance);
    sqlite3_bind_int(s, 8, e.essais);
    sqlite3_bind_int(s, 9, e.reussites);
    if (e.partie)
        sqlite3_bind_int64(s, 10, *e.partie);
    else
        sqlite3_bind_null(s, 10);
    c = sqlite3_step(s);
    return c == SQLITE_DONE || echouer(c);
}

std::optional<T_CoteGlicko> T_Bibliotheque::coteExercices()
{
    if (!db_)
        return std::nullopt;
    sqlite3_stmt* s = nullptr;
    int c =
        sqlite3_prepare_v2(db_, "SELECT cote, deviation, volatilite FROM exercices WHERE cle = ''", -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c), std::nullopt;
    c = sqlite3_step(s);
    if (c == SQLITE_ROW)
        return T_CoteGlicko{sqlite3_column_double(s, 0), sqlite3_column_double(s, 1), sqlite3_column_double(s, 2)};
    if (c != SQLITE_DONE)
        echouer(c);
    return std::nullopt;
}

bool T_Bibliotheque::noterCoteExercices(const T_CoteGlicko& cote)
{
    if (!db_)
        return false;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_,
                               "INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite,"
                               " echeance, essais, reussites) VALUES('', 0, ?, ?, ?, -1, 0, 0, 0)",
                               -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c);
    sqlite3_bind_double(s, 1, cote.cote);
    sqlite3_bind_double(s, 2, cote.deviation);
    sqlite3_bind_double(s, 3, cote.volatilite);
    c = sqlite3_step(s);
    return c == SQLITE_DONE || echouer(c);
}

std::optional<bool> T_Bibliotheque::exercicesCherches(int64_t id)
{
    if (!db_)
        return std::nullopt;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_, "SELECT exercices_cherches FROM parties WHERE id = ?", -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c), std::nullopt;
    sqlite3_bind_int64(s, 1, id);
    c = sqlite3_step(s);
    if (c == SQLITE_ROW)
        return sqlite3_column_int(s, 0) != 0;
    if (c != SQLITE_DONE)
        echouer(c);
    return std::nullopt;
}

bool T_Bibliotheque::noterExercicesCherches(int64_t id)
{
    if (!db_)
        return false;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_, "UPDATE parties SET exercices_cherches = 1 WHERE id = ?", -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c);
    sqlite3_bind_int64(s, 1, id);
    c = sqlite3_step(s);
    return c == SQLITE_DONE || echouer(c);
}

} // namespace pelumar
