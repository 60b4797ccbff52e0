// The review of a game: each move of a game played from the start position,
// with what it lost against the best hole of that moment, as the computer
// would score both for the side that played.
#pragma once

#include "rules/refus.h"
#include "rules/tableau.h"

#include <cstddef>
#include <cstdint>
#include <exception>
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

// A hole of a game that cannot be played, as a value: the windows say it in
// French, the engine tool in English.
struct CoupIllegal : std::exception {
    enum class Genre : uint8_t {
        HorsLimites, // not a hole 1..9
        Refuse,      // Jouer refuses it: `refus` says why
        PartieFinie, // the game ended before it
    };
    size_t numero; // the move's number, from 1
    int32_t trou;
    Genre genre;
    T_Refus refus = T_Refus::Aucun;

    CoupIllegal(size_t n, int32_t t, Genre g, T_Refus r = T_Refus::Aucun) : numero(n), trou(t), genre(g), refus(r) {}
    const char* what() const noexcept override { return "coup impossible"; }
};

// Replays `trous` from the start position, player 1 first and sides
// alternating, each hole 1..9 in the row of the side that plays it, and
// scores every move at `profondeur` plies. Throws CoupIllegal.
Revue revoir(int32_t profondeur, const std::vector<int32_t>& trous);

} // namespace pelumar
