// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board of Pelumar: eighteen holes on two rows, two stores (kazans) and
// the two tuz fields. Rows, holes and players all count from 1.
//
// Player 1 owns row 2 (drawn at the bottom) and the store GrainsJ1 (drawn at
// the right); player 2 owns row 1 (top) and GrainsJ2 (left). tuzPlayer1 is a
// hole of row 1, tuzPlayer2 a hole of row 2; -1 means "no tuz".
#pragma once

#include <array>
#include <cstdint>

namespace pelumar {

inline constexpr int32_t NbTrous = 9;
inline constexpr int32_t NbCases = 2 * NbTrous;
inline constexpr int32_t GrainsTotal = 162;
inline constexpr int32_t PasDeTuz = -1;

// The 18 holes stored in sowing order, so that the ring is a plain index
// modulo 18: entries 0..8 are row 2 holes 1..9, entries 9..17 are row 1 holes
// 9..1. Seen from outside the array is [row 1..2, hole 1..9].
struct T_Tableau {
    std::array<int32_t, NbCases> anneau{};

    // Ring index of hole `trou` of row `rangee`; both must be in range.
    static constexpr int32_t indice(int32_t rangee, int32_t trou) noexcept
    {
        return rangee == 2 ? trou - 1 : NbCases - trou;
    }
    static constexpr int32_t rangeeDe(int32_t i) noexcept { return i < NbTrous ? 2 : 1; }
    static constexpr int32_t trouDe(int32_t i) noexcept { return i < NbTrous ? i + 1 : NbCases - i; }

    // Checked 1-based access: throws std::out_of_range outside [1..2, 1..9].
    int32_t& operator()(int32_t rangee, int32_t trou);
    int32_t operator()(int32_t rangee, int32_t trou) const;

    bool operator==(const T_Tableau&) const = default;
};

// A plain value record, copied whole by assignment.
struct T_TableauJeu {
    T_Tableau tableau;
    int32_t GrainsJ1 = 0;
    int32_t GrainsJ2 = 0;
    int32_t tuzPlayer1 = 0;
    int32_t tuzPlayer2 = 0;

    bool operator==(const T_TableauJeu&) const = default;
};

// The board of the game in play. All zero until the first reset.
extern T_TableauJeu TableauJeu;

// Puts the start position into TableauJeu: 9 seeds per hole, empty stores,
// no tuz. Touches nothing else.
void ReinitialiserJeu();

// The start position as a value, for callers that do not play on TableauJeu.
T_TableauJeu positionDepart() noexcept;

// One step along the sowing ring: row 2 left to right, up at hole 9, row 1
// right to left, down at hole 1. `joueur` and `joueur_suiv` are rows, not
// players. Both inputs are read before an output is written, so the same
// variables may be passed in and out. A row other than 1 or 2 leaves the
// outputs alone; a hole outside 1..9 in row 1 or 2 throws std::out_of_range.
void caseSuivante(int32_t trou, int32_t joueur, int32_t& trou_suiv, int32_t& joueur_suiv);

// Boards the engine accepts from outside (tool, fuzzers): no negative count
// and few enough seeds that no sum can overflow. Every board reached by play
// qualifies. The tuz fields may hold any value; only -1 and 1..9 mean
// something to the rules.
inline constexpr int32_t GrainsMaxParCompte = 100000;
bool tableauAdmissible(const T_TableauJeu& jeu) noexcept;

// Total seeds on the board: the 18 holes and both stores.
int64_t totalGrains(const T_TableauJeu& jeu) noexcept;

} // namespace pelumar
