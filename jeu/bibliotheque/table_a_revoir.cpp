// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's table of the person's mistakes to look at again: one row a
// move of a kept game, read back only once it passes every check.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/lignes.h"
#include "jeu/bibliotheque/requete_sqlite.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/a_revoir.h"

namespace pelumar {

using sqlite::lierTout;

// Reads, adds and updates the rows of the mistakes to look at again. Reading returns them by due
// date, then by game and move, and counts those that lireARevoir refuses. Adding is all or nothing
// within one transaction, while noting an answer rewrites one row's follow-up.
std::vector<T_ARevoir> T_Bibliotheque::aRevoir(int32_t* ecartees)
{
    std::vector<T_ARevoir> v;
    int32_t refusees = 0;
    const std::string sql =
        std::string("SELECT ") + lignes::ColonnesARevoir + " FROM a_revoir ORDER BY echeance, partie, coup";
    const bool lus = requete(sql.c_str(), {}, [&](sqlite3_stmt* s) {
        if (auto a = lignes::lireARevoir(s))
            v.push_back(std::move(*a));
        else
            ++refusees;
    });
    // A read that fails midway may have filled part of the list, so it is emptied rather than
    // returned incomplete.
    if (!lus)
        v.clear();
    if (ecartees)
        *ecartees = refusees;
    return v;
}

bool T_Bibliotheque::ajouterARevoir(std::span<const T_ARevoir> items)
{
    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
    // through the rows.
    if (!pret() || !executer("BEGIN IMMEDIATE"))
        return false;
    // OR IGNORE skips a row that breaks a uniqueness constraint without failing, so the row
    // already there keeps its progress.
    for (const T_ARevoir& a : items)
        if (!requete("INSERT OR IGNORE INTO a_revoir(partie, coup, position, joue, jugement, boite, echeance, essais,"
                     " reussites) VALUES(?,?,?,?,?,?,?,?,?)",
                     [&](sqlite3_stmt* s) {
                         // The values must follow the order of the column list above.
                         lierTout(s, a.partie, a.coup, textePosition(a.position), a.joue, ecrireJugement(a.jugement),
                                  a.boite, a.echeance, a.essais, a.reussites);
                     })) {
            // Undoes the rows already inserted by this call.
            if (db_)
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    if (!executer("COMMIT"))
        return false;
    contretemps_.reset();
    return true;
}

bool T_Bibliotheque::noterARevoir(const T_ARevoir& a)
{
    // Game and move come last here, since they fill the WHERE clause; the position and verdict
    // stay untouched.
    return ecrire(
        "UPDATE a_revoir SET boite = ?, echeance = ?, essais = ?, reussites = ? WHERE partie = ? AND coup = ?",
        [&](sqlite3_stmt* s) { lierTout(s, a.boite, a.echeance, a.essais, a.reussites, a.partie, a.coup); });
}

} // namespace pelumar
