// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A game replayed from the start position, with the boards between its
// moves. Player 1 moves first and the sides alternate; each hole is played in
// the row of the side that plays it. Saved games, the review and the analysis
// all replay a game here.
#pragma once

#include "rules/jouer.h"
#include "rules/refus.h"
#include "rules/tableau.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace pelumar {

// A hole of a game that cannot be played, as a value: the windows say it in
// French, the engine tool in English.
struct T_CoupIllegal : std::exception {
    enum class Genre : uint8_t {
        HorsLimites, // not a hole 1..9
        Refuse,      // Jouer refuses it: `refus` says why
        PartieFinie, // the game ended before it
    };
    size_t numero; // the move's number, from 1
    int32_t trou;
    Genre genre;
    Refus refus = Refus::Aucun;

    T_CoupIllegal(size_t n, int32_t t, Genre g, Refus r = Refus::Aucun) : numero(n), trou(t), genre(g), refus(r) {}
    const char* what() const noexcept override { return "coup impossible"; }
};

// The player (1 or 2) of the move at index k, counted from 0.
constexpr int32_t joueurDuCoup(size_t k) noexcept { return k % 2 == 0 ? 1 : 2; }

// One game, as far as its moves can be played.
struct T_PartieRejouee {
    std::vector<int32_t> trous;          // the moves played
    std::vector<T_TableauJeu> positions; // positions[k]: the board after k moves; one more than trous
    int32_t gagne = PartieEnCours;       // the outcome code of the last move (0 with no move)
    std::optional<T_CoupIllegal> erreur; // the first move that cannot be played; the replay stops before it

    const T_TableauJeu& fin() const { return positions.back(); }
};

// Plays `trous` from the start position and stops at the first move that
// cannot be played (a hole outside 1..9, a move Jouer refuses, a move after
// the end of the game), which `erreur` then describes.
T_PartieRejouee rejouerPartie(const std::vector<int32_t>& trous);

// How a game stands after its moves: still going on, or won or drawn once
// the last move ended it (the stores after the final sweep decide).
enum class T_Resultat : uint8_t { EnCours, VictoireJ1, VictoireJ2, Nulle };
// Who wins on these stores, the game being over.
T_Resultat resultatDesKazans(const T_TableauJeu& fin);
T_Resultat resultatPartie(const T_PartieRejouee& partie);

} // namespace pelumar
