// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's exercise table: one row per exercise tried or kept, keyed
// by its text form, and the player's exercise rating in the row of the
// empty key.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/lignes.h"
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
    const std::string sql =
        std::string("SELECT ") + lignes::ColonnesExercices + " FROM exercices WHERE cle <> '' ORDER BY cle";
    const bool lus = requete(sql.c_str(), {}, [&](sqlite3_stmt* s) {
        if (auto e = lignes::lireSuivi(s))
            v.push_back(std::move(*e));
    });
    if (!lus)
        v.clear();
    return v;
}

bool T_Bibliotheque::noterExercice(const T_SuiviExercice& e)
{
    return ecrire(lignes::EcrireSuivi, [&](sqlite3_stmt* s) { lignes::lierSuivi(s, e); });
}

std::optional<T_CoteGlicko> T_Bibliotheque::coteExercices()
{
    std::optional<T_CoteGlicko> cote;
    const std::string sql = std::string("SELECT ") + lignes::ColonnesExercices + " FROM exercices WHERE cle = ''";
    requete(sql.c_str(), {}, [&](sqlite3_stmt* s) {
        if (const auto e = lignes::lireSuivi(s))
            cote = e->cote;
    });
    return cote;
}

bool T_Bibliotheque::noterCoteExercices(const T_CoteGlicko& c)
{
    T_SuiviExercice cote;
    cote.cote = c;
    cote.boite = PasDeBoite;
    return noterExercice(cote);
}

std::optional<bool> T_Bibliotheque::exercicesCherches(int64_t id)
{
    std::optional<bool> cherches;
    requete(
        "SELECT exercices_cherches FROM parties WHERE id = ?", [&](sqlite3_stmt* s) { lierTout(s, id); },
        [&](sqlite3_stmt* s) {
            if (const auto c = sqlite::entier(s, 0, 0, 1))
                cherches = *c != 0;
        });
    return cherches;
}

bool T_Bibliotheque::noterExercicesCherches(int64_t id)
{
    return ecrire("UPDATE parties SET exercices_cherches = 1 WHERE id = ?", [&](sqlite3_stmt* s) { lierTout(s, id); });
}

} // namespace pelumar
