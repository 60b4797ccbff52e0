// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's rows as they are read, inside jeu/bibliotheque/ only: every
// value checked against what Pelumar writes (its kind, its range, how it
// agrees with the others), a row that fails given as nothing, never
// altered; the games walked past a row SQLite refuses to load.
#pragma once

#include "jeu/bibliotheque/bibliotheque.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelumar {

struct T_SuiviExercice; // jeu/exercices/entrainement.h
struct T_ARevoir;       // jeu/exercices/a_revoir.h

namespace lignes {

// The longest text a row may hold in its game: a saved game's (a bigger one
// could not have been read, nor written by the game).
inline constexpr size_t OctetsTexteMax = TailleMaxPartie;
// A game's moves, at the most a text of that size can hold.
inline constexpr int64_t CoupsMax = static_cast<int64_t>(TailleMaxPartie / 2);

// A side as three columns: 0 a person, 1 an exact level, 2 the master.
int genreCamp(const T_Camp& camp);
// The person's side of a game between these two: 1 or 2, 0 between two
// people (or two computers).
int32_t campPersonneDe(const T_Camp& joueur1, const T_Camp& joueur2);

// "2026-12-16 03:51:07": when a game began, its date's parts possibly
// question marks, as an imported file's date gives them.
bool heureEcrite(std::string_view heure);

// A game's columns, in the order lirePartieGardee reads them (its text
// apart, which is only checked); before the analysis' columns existed
// (version 1), NULLs stand for them.
std::string colonnesParties(int32_t version);
// The game of the row `s` is on, read from colonnesParties; nothing when a
// value is not one Pelumar writes.
std::optional<T_PartieGardee> lirePartieGardee(sqlite3_stmt* s);

// An exercise's columns, in the order lireSuivi reads them.
inline constexpr const char* ColonnesExercices =
    "cle, personnel, cote, deviation, volatilite, boite, echeance, essais, reussites, partie";
// The exercise of the row `s` is on, or the player's rating (the empty key).
std::optional<T_SuiviExercice> lireSuivi(sqlite3_stmt* s);

// The statement that writes an exercise's row, and its values bound.
inline constexpr const char* EcrireSuivi =
    "INSERT OR REPLACE INTO exercices(cle, personnel, cote, deviation, volatilite, boite, echeance, essais, reussites,"
    " partie) VALUES(?,?,?,?,?,?,?,?,?,?)";
void lierSuivi(sqlite3_stmt* s, const T_SuiviExercice& suivi);

// A mistake to look at again's columns, in the order lireARevoir reads them.
inline constexpr const char* ColonnesARevoir =
    "partie, coup, position, joue, jugement, boite, echeance, essais, reussites";
// The mistake of the row `s` is on: its position one play can reach, its
// judgement's moves the side's own, the move played among them.
std::optional<T_ARevoir> lireARevoir(sqlite3_stmt* s);

// Reads `colonnes` (the first one `id`, the others expressions whose
// parameters, from ?2 on, `lier` binds) of every game of `table` in the
// order of their ids, handing each row to `ligne`. A row whose record
// SQLite refuses to load (over its length limit) is stepped over and
// counted in `sautees`. Gives the last SQLite code: SQLITE_DONE once every
// row has been seen.
int parcourirParties(sqlite3* db, const std::string& table, const std::string& colonnes,
                     const std::function<void(sqlite3_stmt*)>& lier, const std::function<void(sqlite3_stmt*)>& ligne,
                     int64_t& sautees);

} // namespace lignes
} // namespace pelumar
