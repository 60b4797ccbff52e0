// Why a move is good or bad, in one French sentence read from the judge's
// line after it, never guessed: what the opponent then takes, a tuz made or
// allowed, a row emptied and the sweep, a store reaching 81, or what the
// move itself took. The analysis window, the coach and the exercises say it.
#pragma once

#include "jeu/analyse/juge.h"
#include "rules/tableau.h"

#include <string>

namespace pelumar {

// The sentence for move `trou` of `jugement.joueur` on `jeu` (the board the
// judgement was made on), in UTF-8, addressed to that side ("votre rangée").
// « Après 8, l'adversaire prend 14 graines au trou 5 »
std::string pourquoi(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou);

} // namespace pelumar
