// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a move is refused: Jouer's checks, in the order it makes them, as a
// value. The French texts the player sees are here too; the engine tool says
// the same reasons in English in its own words.
#pragma once

#include "rules/tableau.h"

#include <cstdint>

namespace pelumar {

enum class Refus : uint8_t {
    Aucun,        // the move is allowed
    HorsDesTrous, // row 3: a press that hit no hole
    RangeeJ2,     // player 1 on row 1
    RangeeJ1,     // player 2 on row 2
    TuzAdverse,   // a hole of the mover's row that is the opponent's tuz
    VideJ2,       // player 2's hole is empty
    VideJ1,       // player 1's hole is empty
};

// Inline for the search: Jouer makes these checks on every move tried.
// Row 3 is refused before the hole is looked at; otherwise the hole must be
// 1..9 and the player 1 or 2 (Jouer checks its arguments first).
inline Refus refusDe(int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& jeu) noexcept
{
    if (row == 3)
        return Refus::HorsDesTrous;
    if (joueur_ == 1 && row == 1)
        return Refus::RangeeJ2;
    if (joueur_ == 2 && row == 2)
        return Refus::RangeeJ1;
    if ((joueur_ == 2 && jeu.tuzPlayer1 == alveoleX) || (joueur_ == 1 && jeu.tuzPlayer2 == alveoleX))
        return Refus::TuzAdverse;
    if (jeu.tableau.anneau[T_Tableau::indice(row, alveoleX)] <= 0)
        return joueur_ == 2 ? Refus::VideJ2 : Refus::VideJ1;
    return Refus::Aucun;
}

// The message Jouer shows for a refusal, spaces included; nullptr for Aucun.
constexpr const char* texteRefus(Refus refus) noexcept
{
    switch (refus) {
    case Refus::Aucun:
        return nullptr;
    case Refus::HorsDesTrous:
        return "Vous avez cliqué hors des trous ! ";
    case Refus::RangeeJ2:
        return " Ce n'est pas votre trou ";
    case Refus::RangeeJ1:
        return "ce n'est pas votre trou  ";
    case Refus::TuzAdverse:
        return "On ne clique pas sur un Tuz  ";
    case Refus::VideJ2:
        return "Votre trou est vide  ";
    case Refus::VideJ1:
        return " votre trou est vide  ";
    }
    return nullptr;
}

} // namespace pelumar
