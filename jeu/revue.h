// The review of a game: each move of a game played from the start position,
// with what it lost against the best hole of that moment, as the computer
// would score both for the side that played.
#pragma once

#include "rules/tableau.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelumar {

struct CoupRevu {
    int32_t trou;
    int32_t perte; // the best hole's value minus this one's, 0 or more
};

struct Revue {
    std::vector<CoupRevu> coups;
    T_TableauJeu fin;
};

// A hole that cannot be played: its move number (from 1) and why.
struct CoupIllegal : std::runtime_error {
    CoupIllegal(size_t numero, const std::string& raison)
        : std::runtime_error("move " + std::to_string(numero) + ": " + raison)
    {
    }
};

// Replays `trous` from the start position, player 1 first and sides
// alternating, each hole 1..9 in the row of the side that plays it, and
// scores every move at `profondeur` plies. Throws CoupIllegal.
Revue revoir(int32_t profondeur, const std::vector<int32_t>& trous);

} // namespace pelumar
