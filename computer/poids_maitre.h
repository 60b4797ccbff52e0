// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The weights of the master's judgement of the horizon, kept apart from its
// search so that a match between two sets of weights can give each side its
// own. The master plays with PoidsDuMaitre: the weights of
// computer/poids_maitre.tsv, fitted to the results of the master's games
// (tools/apprentissage.h) and built in (poids_du_maitre.h, made from it).
#pragma once

#include "computer/poids_du_maitre.h"
#include "computer/termes_maitre.h"

namespace pelumar {

// The weights this thread's searches judge with: the master's own but in a
// match between weights.
inline thread_local PoidsMaitre poidsFil = PoidsDuMaitre;

// While it lives, the master's searches started on this thread (their helper
// thread included) judge with `poids`: for matches between weights, never
// for the game.
class PoidsEnVigueur {
public:
    explicit PoidsEnVigueur(const PoidsMaitre& poids) noexcept : avant_(poidsFil) { poidsFil = poids; }
    ~PoidsEnVigueur() { poidsFil = avant_; }
    PoidsEnVigueur(const PoidsEnVigueur&) = delete;
    PoidsEnVigueur& operator=(const PoidsEnVigueur&) = delete;

private:
    PoidsMaitre avant_;
};

} // namespace pelumar
