// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The boards a move shows as it is sown, for a window that sows moves of
// its own without the game in play (the exercises): the same steps as the
// board window's sowing, written down instead of shown.
#pragma once

#include "rules/tableau.h"

#include <cstdint>
#include <vector>

namespace pelumar {

struct T_ImageSemis {
    int32_t pause = 0; // milliseconds before it is shown
    T_TableauJeu jeu;
};

// The boards of `joueur` (1 or 2) sowing hole `trou` of his row on `jeu`, in
// order, the last one the board the move leaves. Empty when the rules
// refuse the move.
std::vector<T_ImageSemis> imagesDuSemis(const T_TableauJeu& jeu, int32_t joueur, int32_t trou);

} // namespace pelumar
