// The library's exercise table: one row per exercise tried or kept, keyed
// by its text form, and the player's exercise rating in the row of the
// empty key.
#include "jeu/bibliotheque.h"

#include "jeu/entrainement.h"
#include "jeu/requete_sqlite.h"

namespace pelumar {

using sqlite::lierTout;

// The player's own rating shares this table under the empty key, so the WHERE clause keeps it from
// showing up as an exercise.
std::vector<T_SuiviExercice> T_Bibliotheque::suivisExercices()
{
    std::vector<T_SuiviExercice> v;
    const bool lus =
        requete("SELECT cle, personnel, cote, deviation, volatilite, boite, echeance, essais, reussites"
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
                    v.push_back(std::move(e));
                });
    // The rows are appended as they are stepped, so an error partway leaves some in the list;
    // clearing it keeps a partial list from passing for the whole.
    if (!lus)
        v.clear();
    return v;
}

// The whole row is replaced, so `e` must carry the complete follow-up, counts included, and its
// key must not be empty, or it would take the place of the player's rating.
bool T_Bibliotheque::noterExercice(const T_SuiviExercice& e)
{
    return requete("INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite, echeance,"
                   " essais, reussites) VALUES(?,?,?,?,?,?,?,?,?)",
                   [&](sqlite3_stmt* s) {
                       lierTout(s, e.cle, e.personnel, e.cote.cote, e.cote.deviation, e.cote.volatilite, e.boite,
                                e.echeance, e.essais, e.reussites);
                   });
}

// Nothing comes back both when no rating row exists and when the query fails at once; probleme()
// tells the two apart.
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
    // With no column list, SQLite wants one value per column in table order, so a migration that
    // adds a column must extend this statement too.
    return requete("INSERT OR REPLACE INTO exercices VALUES('', 0, ?, ?, ?, -1, 0, 0, 0)",
                   [&](sqlite3_stmt* s) { lierTout(s, c.cote, c.deviation, c.volatilite); });
}

} // namespace pelumar
