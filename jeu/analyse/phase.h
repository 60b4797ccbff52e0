// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the game a position belongs to, told two ways: a game's move
// by its number and the seeds left on the board (the summaries of analysed
// games count the mistakes by it), an exercise's position by the stores
// alone, as it has no number.
#pragma once

#include "rules/tableau.h"

#include <cstddef>
#include <cstdint>

namespace pelumar {

enum class T_Phase : uint8_t { Ouverture, Milieu, Fin };

// The move's phase: the opening (the first 20 moves), the end (54 seeds
// or fewer left on the board), the middle game between.
T_Phase phaseDuCoup(size_t indice, const T_TableauJeu& avant);

// The phase of an exercise's position, from the board alone: the opening
// below 30 seeds in the stores, the end from 100 on, the middle game between.
T_Phase phaseDe(const T_TableauJeu& jeu);

} // namespace pelumar
