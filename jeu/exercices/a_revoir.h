// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The person's own mistakes, to look at again ("À revoir"): every position
// of an analysed game where he made a mistake the judge holds firmly comes
// back, whatever its moves, with the judge's judgement of it as the
// analysis made it. Any move within ToleranceARevoir of the best is right;
// another is told why by the comparison sentence (pourquoi.h). An item
// comes back on the exercises' boxes (JoursBoites): made due at once, a
// wrong answer sends it back to the first box.
#pragma once

#include "jeu/analyse/analyse_juge.h"
#include "jeu/analyse/juge.h"
#include "rules/tableau.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

// Two seeds, in the judge's tenths: a move that loses no more is right.
inline constexpr int32_t ToleranceARevoir = 20;

struct T_ARevoir {
    int64_t partie = 0; // the kept game
    int32_t coup = 0;   // the move's index in it, from 0
    T_TableauJeu position;
    int32_t joue = 0;    // the hole the person played
    T_Jugement jugement; // of the position, his side to move
    int32_t boite = 0;   // the index in JoursBoites, -1 once out of them
    int64_t echeance = 0;
    int32_t essais = 0;
    int32_t reussites = 0;

    int32_t joueur() const { return jugement.joueur; }
    bool operator==(const T_ARevoir&) const = default;
};

// Whether `trou` is a right answer: a move of the position within
// ToleranceARevoir of the judge's best.
bool bonneReponse(const T_ARevoir& item, int32_t trou);

// The items of game `partie` (id in the library), one at each firm mistake
// of side `campPersonne` (none between two people: 0) among `jugements`,
// the judge's of each move played (`avant[k]` the board before move k), as
// erreursDeLaPersonne counts them; due at `maintenant`.
std::vector<T_ARevoir> aRevoirDeLaPartie(int64_t partie, const std::vector<std::optional<T_JugementCoup>>& jugements,
                                         const std::vector<T_TableauJeu>& avant, int32_t campPersonne,
                                         int64_t maintenant);

// The boxes after a try: failed, the first box, back the next day; right
// from a box, the next one, and out of them after the last.
void apresReponse(int32_t& boite, int64_t& echeance, bool reussi, int64_t maintenant);

// A judgement as text, for the library, and back: strict, a clear English
// reason on the first fault (std::invalid_argument), every line starting
// with its hole.
//   <side> <best> | <hole> <value> <flags p s f or -> <line...> | ...
std::string ecrireJugement(const T_Jugement& jugement);
T_Jugement lireJugementEcrit(std::string_view texte);

} // namespace pelumar
