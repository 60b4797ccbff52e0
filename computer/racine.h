// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The root of the computer's search: the score of every candidate move.
#pragma once

#include "computer/compte.h"
#include "computer/racine_commune.h"
#include "computer/transposition.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

// Sets each candidate's score (`valeur`, on entry the first guess): the
// opponent's minimax value at `profondeur`, negated. With `deuxMeilleurs`,
// only scores that reach the best or the second-best value are exact; the
// others are upper bounds below the second best. `fils` threads share the
// work (0: one per core); the scores do not depend on it, only the time and
// the node count do. Returns what the search did.
template <class P>
CompteRecherche scorerCandidats(CoupRacine<P>* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
                                bool deuxMeilleurs, TableTransposition& table, const std::atomic<bool>* arret,
                                int fils);

} // namespace pelumar
