// The library's exercise table: one row per exercise tried or kept, keyed
// by its text form, and the player's exercise rating in the row of the
// empty key.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/requete_sqlite.h"
#include "jeu/exercices/entrainement.h"

namespace pelumar {

using sqlite::lierTout;

namespace {

// The rating's row is in no box.
constexpr int PasDeBoite = -1;

} // namespace

std::vector<T_SuiviExercice> T_Bibliotheque::suivisExercices()
{
    std::vector<T_SuiviExercice> v;
    const bool lus =
        requete("SELECT cle, personnel, cote, deviation, volatilite, boite, echeance, essais, reussites, partie"
                " FROM exercices WHERE cle <> '' ORDER BY cle",
                {}, [&](sqlite3_stmt* s) {
                    T_SuiviExercice e;
                    e.cle = sqlite::texteColonne(s, 0);
                    e.personnel = sqlite3_column_int(s, 1) != 0;
                    e.cote = {sqlite3_column_double(s, 2), sqlite3_column_double(s, 3), sqlite3_column_double(s, 4)};
                    e.boite = sqlite3_column_int(s, 5);
                    e.echeance = sqlite3_column_int64(s, 6);
                    e.essais = sqlite3_column_int(s, 7);
                    e.reussites = sqlite3_column_int(s, 8);
                    if (sqlite3_column_type(s, 9) != SQLITE_NULL)
                        e.partie = sqlite3_column_int64(s, 9);
                    v.push_back(std::move(e));
                });
    if (!lus)
        v.clear();
    return v;
}

bool T_Bibliotheque::noterExercice(const T_SuiviExercice& e)
{
    return requete("INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite, echeance,"
                   " essais, reussites, partie) VALUES(?,?,?,?,?,?,?,?,?,?)",
                   [&](sqlite3_stmt* s) {
                       lierTout(s, e.cle, e.personnel, e.cote.cote, e.cote.deviation, e.cote.volatilite, e.boite,
                                e.echeance, e.essais, e.reussites);
                       if (e.partie)
                           sqlite3_bind_int64(s, 10, *e.partie);
                       else
                           sqlite3_bind_null(s, 10);
                   });
}

std::optional<T_CoteGlicko> T_Bibliotheque::coteExercices()
{
    std::optional<T_CoteGlicko> cote;
    requete("SELECT cote, deviation, volatilite FROM exercices WHERE cle = ''", {}, [&](sqlite3_stmt* s) {
        cote = T_CoteGlicko{sqlite3_column_double(s, 0), sqlite3_column_double(s, 1), sqlite3_column_double(s, 2)};
    });
    return cote;
}

bool T_Bibliotheque::noterCoteExercices(const T_CoteGlicko& c)
{
    return requete("INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite, echeance,"
                   " essais, reussites) VALUES('', 0, ?, ?, ?, ?, 0, 0, 0)",
                   [&](sqlite3_stmt* s) { lierTout(s, c.cote, c.deviation, c.volatilite, PasDeBoite); });
}

std::optional<bool> T_Bibliotheque::exercicesCherches(int64_t id)
{
    std::optional<bool> cherches;
    requete(
        "SELECT exercices_cherches FROM parties WHERE id = ?", [&](sqlite3_stmt* s) { lierTout(s, id); },
        [&](sqlite3_stmt* s) { cherches = sqlite3_column_int(s, 0) != 0; });
    return cherches;
}

bool T_Bibliotheque::noterExercicesCherches(int64_t id)
{
    return requete("UPDATE parties SET exercices_cherches = 1 WHERE id = ?", [&](sqlite3_stmt* s) { lierTout(s, id); });
}

} // namespace pelumar
