// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a move is worth what the judge says, in one French sentence that
// compares it with another move: a move with the best, the best with the
// second best. Both moves' lines are read through Jouer (ligne_lue.h) from
// the first ply where the stores' difference parts between them, and the
// sentence tells what happens there (a capture taken or allowed, a tuz made
// or allowed, a row emptied and the sweep, a store reaching 81, a lead
// built over several plies), with the lines' own numbers, on the side the
// verdict says. Moves within a seed of each other are said to tie. The
// analysis window, the coach, the exercises, the review and the engine
// tool's `why` say it.
#pragma once

#include "jeu/analyse/juge.h"
#include "rules/tableau.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelumar {

// What a number of the sentence stands for, so that it can be checked
// against the lines: the holes compared, a ply's store gains, captures and
// tuz, the seeds a game's end sweeps or a store holds, the game's final
// margin, a count of plies, a difference of the stores' gap between the two
// lines, or of the judge's values (tenths of a seed).
struct T_Fait {
    enum class Sorte : uint8_t {
        Coup,  // the hole of the move (ligne 0) or of the other (ligne 1)
        Gain,  // the mover's store gain at the ply, before any sweep
        Prise, // the seeds taken at the ply's last hole
        TrouPrise,
        Tuz,      // the hole of the tuz made at the ply
        Balayage, // the seeds the ply's end of the game sends to the owner of the row left
        Kazan,    // the store that reached 81 at the ply, before the sweep
        Marge,    // the game's final margin after the ply that ends it
        Plis,     // how many plies after the move
        Ecart,    // how much better the line of ligne 0 leaves the stores' gap after the ply, in seeds
        Valeur,   // the judge's values' difference, tenths of a seed
    };
    Sorte sorte = Sorte::Coup;
    int32_t ligne = 0; // 0: the move's line, 1: the other's
    int32_t pli = 0;   // from 0, the move itself
    int32_t valeur = 0;
    bool operator==(const T_Fait&) const = default;
};

struct T_Raison {
    std::string phrase; // UTF-8, addressed to the side to move ("votre rangée")
    int32_t autre = 0;  // the move compared with (0: none)
    int32_t sens = 0;   // +1 the move is the better, -1 the worse, 0 they tie or there is no other
    // The ply (0: the move itself) where the lines part the verdict's way,
    // which the sentence tells; -1 when they tie or no ply of the lines does.
    int32_t pli = -1;
    std::vector<T_Fait> faits; // the sentence's numbers, in the order they are written
};

// The sentence for move `trou` of `jugement.joueur` on `jeu` (the board the
// judgement was made on), compared with `autre`, by default the best move,
// or the second best when `trou` is the best. Empty when `trou` has no
// verdict or a line the rules refuse.
T_Raison raison(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou, int32_t autre = 0);
// « 8 prend 12 graines, mais l'adversaire en reprend 20 au trou 5 ; 1 évitait cela »
inline std::string pourquoi(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou, int32_t autre = 0)
{
    return raison(jeu, jugement, trou, autre).phrase;
}

// The second best move of `jugement`: the highest value but the best's, the
// lowest hole among equals; 0 when there is only one move.
int32_t deuxiemeTrou(const T_Jugement& jugement);

// The difference of two verdicts' values in tenths of a seed, as perte
// counts it (a certain outcome's margin, not its bonus).
int32_t ecartVerdicts(const T_Verdict& a, const T_Verdict& b);

} // namespace pelumar
