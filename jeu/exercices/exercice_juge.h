// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises made and checked by the judge: a position where every legal
// move but one is a mistake as the judge counts them (a firm loss of
// SeuilErreur seeds or more against it, or a certain win or draw thrown
// away), judged for a generous time; the position is not already decided,
// as the move loses by no more than PerteMaxExercice seeds unless it is
// the one that keeps the draw. The line goes on with the judge's reply and
// the player's next move while that one is such a move too, up to
// CoupsExerciceMax. The theme and the hint come from comparing the move
// with the others (pourquoi.h). Shipped exercises are checked again at
// twenty times the time and dropped where the judge then disagrees.
//
// Threads: as exercice.h.
#pragma once

#include "computer/juge_racine.h"
#include "jeu/analyse/juge.h"
#include "jeu/exercices/exercice.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace pelumar {

inline constexpr int32_t PerteMaxExercice = 10;
// The judge's time on an exercise's position (on two threads): what the
// shipped set is made at, and what a wrong answer is explained at.
inline constexpr int32_t TempsExerciceMs = 3000;

// What the judge holds of a position as an exercise.
struct T_CoupJuge {
    int32_t trou = 0;
    int32_t second = 0; // the next best move
    int32_t marge = 0;  // the move's value minus the next best's, tenths of a seed
    T_Exercice::Garde garde = T_Exercice::Garde::Rien;
    bool operator==(const T_CoupJuge&) const = default;
};

// The one move of `jugement` that is no mistake, when the position is an
// exercise; nothing otherwise. Every other move's loss must be one the judge
// holds (jugementDe: both values firm, or a loss that stays a mistake's at
// the last two depths once the swing of the whole position is taken off).
std::optional<T_CoupJuge> coupDuJuge(const T_Jugement& jugement);

// The theme of the move `coup` on `jeu`, from its comparison with the next
// best and the other moves: a game's end, a tuz made now, a capture that no
// other move matches now, a tuz or a capture the next best lets the
// opponent make at once, or else what shows later.
T_Theme themeDuJuge(const T_TableauJeu& jeu, const T_Jugement& jugement, const T_CoupJuge& coup);

// Judges `jeu`, `joueur` to move, for `millisecondes` on `fils` threads (0:
// both cores): the exercise with its line, each of the player's moves in
// it judged the same way, its theme, the depth the exact search first finds
// it at and the next best move. Nothing when the position is no exercise or
// when stopped.
std::optional<T_Exercice> exerciceDuJuge(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes,
                                         TableTransposition& table, int fils = 0,
                                         const std::atomic<bool>* arret = nullptr);

// `exercice` judged again, each of the player's moves for `millisecondes`:
// as it is, or with its line cut after the last move the judge still holds,
// or nothing when it no longer holds the first (or when stopped).
std::optional<T_Exercice> reverifierExercice(const T_Exercice& exercice, int32_t millisecondes,
                                             TableTransposition& table, int fils = 0,
                                             const std::atomic<bool>* arret = nullptr);

} // namespace pelumar
