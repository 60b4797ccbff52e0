// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's words for what the rules refuse: Jouer's refusals, a
// game's impossible moves and a file that is not a saved game, in English,
// as its answers are.
#pragma once

#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"
#include "rules/refus.h"

#include <cstdint>
#include <string>

namespace pelumar {

// "hole 4 is empty", "hole 4 is the opponent's tuz", ...
std::string raisonRefus(Refus refus, int32_t trou);

// "move 12: hole 4 is empty", "move 3: hole out of range 1..9", ...
std::string raisonCoupIllegal(const T_CoupIllegal& coup);

// Why a file or a text is not a saved game, with its first bad line:
// "line 7: move 23 (hole 4): hole 4 is empty", "no such file", ...
std::string raisonErreurPartie(const T_ErreurLecture& erreur);

} // namespace pelumar
