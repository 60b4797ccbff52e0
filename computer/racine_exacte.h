// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact levels' search at the root, one move at a time, for questions
// about one move against the others: which is best, is it the only best, do
// the others all stay at or below a bar. A move is searched only as far as
// the question needs: a null window at the bar for most, an exact value only
// for those that pass it. Its value is the one evaluerCoupsCPU gives it (the
// store difference for the side to move, the position searched `plis` - 1
// plies after the move), whatever the table, the order and the threads.
//
// Threads: `fils` threads (0: one per core) share each question, a move's
// value or the moves tested against a bar; the table must be the caller's
// alone meanwhile. Setting `arret` makes every call give up soon: arretee()
// then says its result is meaningless.
#pragma once

#include "computer/transposition.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace pelumar {

// A move's value as far as it was searched: exact, at most or at least `valeur`.
struct ValeurCoup {
    enum class Sorte : uint8_t { Exacte, AuPlus, AuMoins };
    int32_t valeur = 0;
    Sorte sorte = Sorte::Exacte;
};

class RacineExacte {
public:
    // The legal moves of `joueur` (1 or 2) on `jeu`, in hole order.
    RacineExacte(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                 const std::atomic<bool>* arret = nullptr, int fils = 0);
    ~RacineExacte();
    RacineExacte(const RacineExacte&) = delete;
    RacineExacte& operator=(const RacineExacte&) = delete;

    int32_t nombre() const;
    int32_t trou(int32_t k) const; // move k (from 0) in hole order
    // The move likeliest best: the highest value found so far.
    int32_t probable() const;
    bool arretee() const;

    // Move k's value at `plis` (1 or more, the move included): exact when
    // strictly between `plancher` and `plafond`, else a bound beyond one.
    ValeurCoup valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond);
    ValeurCoup valeur(int32_t k, int32_t plis);

    // Every move but `sauf`, the likeliest best first: those above `barre`,
    // each with its exact value below `plafond`. With `monter`, the bar rises
    // to the highest value found (only the highest above is then sure to be
    // listed). Stops at the first move that reaches `plafond`: `atteint`.
    struct AuDessus {
        std::vector<std::pair<int32_t, int32_t>> coups; // move, exact value
        int32_t atteint = -1;
    };
    AuDessus auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond, bool monter);

    // The best move at `plis`, the first in hole order among equals, and its value.
    std::pair<int32_t, int32_t> meilleur(int32_t plis);
    // Whether move k alone has the best value at `plis`.
    bool seulMeilleur(int32_t k, int32_t plis);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace pelumar
