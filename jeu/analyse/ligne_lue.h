// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A line of play read ply by ply off the boards Jouer shows, never worked
// out again: what each move took and where, a tuz made, the seeds that went
// to each store, and, for the move that ends the game, how it ended and
// where the sweep sent the seeds left. The reasons, the threats and the
// exercises' themes all read moves here.
#pragma once

#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelumar {

struct T_PliLu {
    int32_t joueur = 0; // who played it, 1 or 2
    int32_t trou = 0;
    T_TableauJeu avant;
    T_TableauJeu apres; // once the game's end, if any, has swept the board
    // Each side's store gain once sown and captured, before any sweep (by
    // player, index 0 unused): a capture, a tuz's seeds, the 3 of a tuz made.
    std::array<int32_t, 3> gain{};
    int32_t prise = 0;     // the seeds taken at the last seed's hole (0: none)
    int32_t trouPrise = 0; // that hole, in the other side's row
    int32_t tuz = 0;       // the hole of the tuz this ply made (0: none)
    bool fin = false;      // the game ends on it
    // Once sown and captured, before the sweep: each side's store and row.
    std::array<int32_t, 3> kazan{};
    std::array<int32_t, 3> rangee{};
    std::array<int32_t, 3> balaye{}; // what the sweep sent to each side

    int32_t adversaire() const { return 3 - joueur; }
};

// The ply `trou` of `joueur` on `avant`; nothing when the rules refuse it.
std::optional<T_PliLu> lirePli(const T_TableauJeu& avant, int32_t joueur, int32_t trou);

// `ligne` played from `jeu`, `joueur` first, sides alternating, as far as
// the rules allow and no further than the game's end.
std::vector<T_PliLu> lireLigne(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne);

// `moi`'s store minus the other's on `jeu`.
int32_t ecartKazans(const T_TableauJeu& jeu, int32_t moi);

} // namespace pelumar
