// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Matches between two settings of the computer, to measure what a change to
// the master level is worth: paired games from random openings, the colours
// swapped within each pair, and the score as an Elo difference with its
// uncertainty.
#pragma once

#include "computer/poids_maitre.h"
#include "rules/tableau.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

// How one side plays: an exact level at a depth and a difficulty (100 by
// default: the best list, ties drawn at random), or the master level with a
// time per move, or the master level searching a fixed depth or a fixed
// number of positions a move, on one thread (the same games on any machine
// however busy, for comparing versions of its evaluation). Told to, the
// master plays from the opening book while the game is in it (a match of
// that against the master alone did not show it stronger: the game's
// master searches from the first move).
// The most positions a master's move may be given in a match: minutes a
// move on one core.
inline constexpr int32_t NoeudsMaitreMax = 1000000000;

struct Reglage {
    enum class Genre : uint8_t { Profondeur, Maitre, MaitreProfondeur, MaitreNoeuds };
    Genre genre = Genre::Profondeur;
    int32_t valeur = 0;                // the depth, the milliseconds or the positions per move
    int32_t difficulte = 100;          // an exact level's chances in 100 of the best list
    int fils = 0;                      // the master's threads; 0: the match's
    PoidsMaitre poids = PoidsDuMaitre; // the master's weights
    bool livre = false;                // the master plays from the opening book (",book")

    // "depth=10", "depth=5,difficulty=80", "master=1000", "masterdepth=12",
    // "master=1000,threads=4", "masternodes=100000", "masternodes=100000,book":
    // the engine tool's words (the weights are not among them).
    std::string nom() const;
    // Reads those words; throws std::invalid_argument with the reason.
    static Reglage lire(std::string_view mot, int32_t profondeurMax, int32_t millisecondesMax, int filsMax = 64);
};

struct PartieMatch {
    int32_t numero = 0;             // from 1
    std::vector<uint8_t> ouverture; // the opening's holes, player 1 first
    bool premierEstJoueur1 = true;
    int32_t kazanPremier = 0, kazanSecond = 0; // the final stores
    int32_t coups = 0;                         // moves after the opening
};

struct BilanMatch {
    int32_t victoires = 0, nulles = 0, defaites = 0; // the first setting's
    double score = 0;                                // in %, draws counting half
    double elo = 0, eloBas = 0, eloHaut = 0;         // and its 95 % interval; +-inf at 0 % or 100 %
};

// The Elo difference of a score (0..1), and the bilan of these results.
double eloDe(double score);
BilanMatch bilanMatch(int32_t victoires, int32_t nulles, int32_t defaites);

// A random opening of `plis` legal moves from the start position, drawn
// from `alea` (one that ends the game is drawn again): each pair of a match
// starts from the next one.
std::vector<uint8_t> ouvertureAuHasard(std::mt19937_64& alea, int32_t plis);

// Plays `paires` pairs of games between `premier` and `second` from random
// openings of `plis` plies (ouvertureAuHasard, from `graine`), the first
// setting player 1 in the first game of a pair and player 2 in the second.
// `parPartie` is told of each game as it ends (in turn, never two at once;
// out of order when `travaux` games are played at once). The openings and
// the exact levels' draws follow from the seed; the master's moves at a time
// per move also depend on the machine. Each side has a transposition table
// of its own, cleared before each game; searches use `fils` threads (0: one
// per core) unless the setting names its own.
BilanMatch jouerMatch(const Reglage& premier, const Reglage& second, int32_t paires, int32_t plis, uint64_t graine,
                      const std::function<void(const PartieMatch&)>& parPartie, int fils = 0, int travaux = 1);

} // namespace pelumar
