// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's "judge": every legal move's value from the judge within
// a time, proven ones marked, then the best hole and its line; "why": one
// hole's loss and the sentence that tells it; and "book": the opening
// book's values of a position.
#pragma once

#include "computer/livre.h"
#include "rules/tableau.h"

#include <cstdint>
#include <string>

namespace pelumar {

// "h:v[!|*][?] ... | best <hole> | line <holes...>", values for the computer
// in tenths of a seed ("!": proven, the game's final margin; "*": won or
// lost for certain, by at least that margin; "?": not held firmly, what the
// analysis shows grey), or "none" when the computer has no legal move; on
// `fils` threads (0: one per core).
std::string repondreJuger(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes, int fils = 0);

// "h:v[!|*][?]@d ...": the book's value of each legal move of the computer,
// marked as judge marks them, and the depth it was judged at; "none" when
// the position is not in the book.
std::string repondreLivre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Livre& livre = livreOuvertures());

// "why": "best <hole> loss <tenths> | <sentence>", the judge's best hole,
// what `trou` loses against it and the sentence the windows show for it
// (pourquoi.h); "none" when the computer has no legal move. A hole it
// cannot play throws std::invalid_argument.
std::string repondreWhy(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes, int32_t trou);

} // namespace pelumar
