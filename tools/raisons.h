// The engine tool's words for what the rules refuse: Jouer's refusals and a
// game's impossible moves, in English, as its answers are.
#pragma once

#include "jeu/revue.h"
#include "rules/refus.h"

#include <cstdint>
#include <string>

namespace pelumar {

// "hole 4 is empty", "hole 4 is the opponent's tuz", ...
std::string raisonRefus(T_Refus refus, int32_t trou);

// "move 12: hole 4 is empty", "move 3: hole out of range 1..9", ...
std::string raisonCoupIllegal(const CoupIllegal& coup);

} // namespace pelumar
