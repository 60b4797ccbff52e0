// The library's table of the person's mistakes to look at again: one row a
// move of a kept game, read back only once it passes every check.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/requete_sqlite.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/entrainement.h"
#include "jeu/exercices/exercice.h"
#include "rules/jouer.h"

#include <stdexcept>

namespace pelumar {

using sqlite::lierTout;

namespace {

// The row's columns, of the kinds and in the ranges an item has; nothing
// when one is not.
std::optional<T_ARevoir> lireLigne(sqlite3_stmt* s)
{
    for (int c : {0, 1, 3, 5, 6, 7, 8})
        if (sqlite3_column_type(s, c) != SQLITE_INTEGER)
            return std::nullopt;
    for (int c : {2, 4})
        if (sqlite3_column_type(s, c) != SQLITE_TEXT)
            return std::nullopt;
    T_ARevoir a;
    const int64_t partie = sqlite3_column_int64(s, 0);
    const int64_t coup = sqlite3_column_int64(s, 1);
    const int64_t joue = sqlite3_column_int64(s, 3);
    const int64_t boite = sqlite3_column_int64(s, 5);
    const int64_t essais = sqlite3_column_int64(s, 7);
    const int64_t reussites = sqlite3_column_int64(s, 8);
    a.echeance = sqlite3_column_int64(s, 6);
    if (partie < 1 || coup < 0 || coup > 100000 || joue < 1 || joue > NbTrous || boite < -1
        || boite >= static_cast<int64_t>(JoursBoites.size()) || a.echeance < 0 || essais < 0 || essais > 1000000
        || reussites < 0 || reussites > essais)
        return std::nullopt;
    a.partie = partie;
    a.coup = int32_t(coup);
    a.joue = int32_t(joue);
    a.boite = int32_t(boite);
    a.essais = int32_t(essais);
    a.reussites = int32_t(reussites);
    try {
        a.position = lirePositionEnJeu(sqlite::texteColonne(s, 2));
        a.jugement = lireJugementEcrit(sqlite::texteColonne(s, 4));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    // Every move judged, the one played among them, is one the side can play.
    for (const T_Verdict& v : a.jugement.coups)
        if (!jouerSilencieux(a.position, a.joueur(), v.trou))
            return std::nullopt;
    if (!a.jugement.verdict(a.joue))
        return std::nullopt;
    return a;
}

} // namespace

std::vector<T_ARevoir> T_Bibliotheque::aRevoir(int32_t* ecartees)
{
    std::vector<T_ARevoir> v;
    int32_t refusees = 0;
    if (version_ >= 5) {
        const bool lus = requete("SELECT partie, coup, position, joue, jugement, boite, echeance, essais, reussites"
                                 " FROM a_revoir ORDER BY echeance, partie, coup",
                                 {}, [&](sqlite3_stmt* s) {
                                     if (auto a = lireLigne(s))
                                         v.push_back(std::move(*a));
                                     else
                                         ++refusees;
                                 });
        if (!lus)
            v.clear();
    }
    if (ecartees)
        *ecartees = refusees;
    return v;
}

bool T_Bibliotheque::ajouterARevoir(std::span<const T_ARevoir> items)
{
    if (!db_ || !executer("BEGIN IMMEDIATE"))
        return false;
    for (const T_ARevoir& a : items)
        if (!requete("INSERT OR IGNORE INTO a_revoir(partie, coup, position, joue, jugement, boite, echeance, essais,"
                     " reussites) VALUES(?,?,?,?,?,?,?,?,?)",
                     [&](sqlite3_stmt* s) {
                         lierTout(s, a.partie, a.coup, textePosition(a.position), a.joue, ecrireJugement(a.jugement),
                                  a.boite, a.echeance, a.essais, a.reussites);
                     })) {
            if (db_)
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    return executer("COMMIT");
}

bool T_Bibliotheque::noterARevoir(const T_ARevoir& a)
{
    return requete(
        "UPDATE a_revoir SET boite = ?, echeance = ?, essais = ?, reussites = ? WHERE partie = ? AND coup = ?",
        [&](sqlite3_stmt* s) { lierTout(s, a.boite, a.echeance, a.essais, a.reussites, a.partie, a.coup); });
}

} // namespace pelumar
