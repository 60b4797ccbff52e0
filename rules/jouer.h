// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// One move of Pelumar: checks, sowing along the ring, tuz and captures, end
// of game. Jouer is the only holder of the rules; the computer's search and
// the board window both play through it.
#pragma once

#include "rules/affichage.h"
#include "rules/tableau.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelumar {

// Outcome codes of a move (gagne).
inline constexpr int32_t PartieEnCours = 0;
inline constexpr int32_t VictoireJ1 = 1;
inline constexpr int32_t VictoireJ2 = 2;
inline constexpr int32_t PartieNulle = 3;
inline constexpr int32_t PlusDeGraines = 4;

// Row 3 stands for a press that hit no hole.
inline constexpr int32_t RangeeHorsTrous = 3;
inline constexpr int32_t GrainsPourGagner = 81;

// Plays hole `alveoleX` of row `row` for player `joueur_` and returns the
// board after the move; `tableau_` itself is never changed. `bon` tells
// whether the move was allowed, `gagne` the outcome code. A refused move
// returns the board unchanged with gagne 0 (and shows its reason when
// visible). Silent mode shows nothing and touches no program-wide state;
// visible mode uses affichageJeu(). Arguments outside their ranges (row not
// 1..3, hole not 1..9 with row 1 or 2, player not 1..2) throw
// std::out_of_range. The board must be tableauAdmissible.
inline T_TableauJeu Jouer(int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& tableau_, bool silencieux,
                          int32_t& gagne, bool& bon);

// Why `jeu` is no board that play leaves with the game going on, in English,
// or empty: 162 seeds in all, each tuz -1 or a hole play can make one
// (tuzPlayer1 2..9, tuzPlayer2 1..8), never both in one column, a tuz hole
// empty, no store at 81. The counts themselves are the caller's to bound.
std::string fautePosition(const T_TableauJeu& jeu);

// A board that play leaves with the game going on, read from the 22 words of
// the engine tool's position (row 1 and row 2, holes 1 to 9, GrainsJ1,
// GrainsJ2, tuzPlayer1, tuzPlayer2), as exercises and the opening book
// write it: the board, or the first fault in English.
struct PositionLue {
    T_TableauJeu jeu;
    std::string faute; // empty: read
};
PositionLue lirePositionJeu(std::span<const std::string_view> mots);

// Visible mode with an explicit display.
T_TableauJeu Jouer(int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& tableau_, Affichage& affichage,
                   int32_t& gagne, bool& bon);

// The board after `joueur` (1 or 2) plays hole `trou` of his own row, in
// silent mode, for a caller that wants nothing else of the move; nothing
// when the rules refuse it. A hole outside 1..9 throws as Jouer does.
inline std::optional<T_TableauJeu> jouerSilencieux(const T_TableauJeu& jeu, int32_t joueur, int32_t trou);

} // namespace pelumar

#include "rules/jouer_impl.h"
