// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises a kept game gives the person who played it: at each of his
// mistakes, the position before it when it has an only move, as the shipped
// set's are made (chercherExercice). Only the person's side of a game
// against the computer: the computer's mistakes are not his to practise, and
// a game between two people belongs to neither side alone.
//
// Threads: as exercice.h; a stopped search gives nothing, never a part.
#pragma once

#include "computer/transposition.h"
#include "jeu/analyse/analyse.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/exercices/exercice.h"
#include "rules/tableau.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelumar {

// A mistake of a game: its index (from 0), who played it, the board before it.
struct T_ErreurJouee {
    size_t coup = 0;
    int32_t joueur = 0;
    T_TableauJeu avant;
};

// The mistakes of side `campPersonne` (1 or 2; 0, two people: none), as the
// game's summary counts them: the judge's firm mistakes, or the moves that
// lose SeuilErreur seeds or more at the exact depth. `avant[k]` is the board
// before move k.
std::vector<T_ErreurJouee> erreursDeLaPersonne(const std::vector<std::optional<T_JugementCoup>>& jugements,
                                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne);
std::vector<T_ErreurJouee> erreursDeLaPersonne(const std::vector<std::optional<T_AnalyseCoup>>& analyses,
                                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne);

// The exercise at each mistake whose position has an only move, in the
// game's order, a position met twice searched once. Nothing when stopped.
std::optional<std::vector<T_Exercice>> exercicesDeLaPartie(const std::vector<T_ErreurJouee>& erreurs,
                                                           TableTransposition& table,
                                                           const std::atomic<bool>* arret = nullptr, int fils = 0,
                                                           std::array<int32_t, 2> profondeurs = ProfondeursExercice);

} // namespace pelumar
