// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind every computer level: negamax with alpha-beta, principal
// variation windows and the transposition table, written once for both forms
// of the board and for any evaluation at the horizon. With the store
// difference there (EvaluationExacte) it gives exactly the values of the plain
// full-width minimax: the table answers only for the same position, side and
// depth, and pruning only skips lines that cannot change a value inside the
// window asked for.
#pragma once

#include "computer/compte.h"
#include "computer/echeance.h"
#include "computer/occupation.h"
#include "computer/plateaux.h"
#include "computer/transposition.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

inline constexpr int32_t Infini = 1000000000;

// The plain minimax's leaf: the store difference, seen by the side to move,
// at the horizon and where the side to move has no move alike. `exacte`
// gives the exact levels' search its shortcuts: the last ply as store
// differences only, and no record of whether the horizon was reached.
struct EvaluationExacte {
    static constexpr bool exacte = true;
    template <int32_t J, class P>
    static int32_t horizon(const P& p) noexcept
    {
        return difference(p, J);
    }
    template <int32_t J, class P>
    static int32_t finale(const P& p) noexcept
    {
        return difference(p, J);
    }
};

// Aligned to its own cache lines: two searches run side by side.
template <class P, class E = EvaluationExacte>
class alignas(128) Recherche {
public:
    // `arret` and `echeance`, when given, make the search give up: when the
    // flag is set, or once the time is past.
    explicit Recherche(TableTransposition& table, const std::atomic<bool>* arret = nullptr,
                       const Echeance* echeance = nullptr)
        : table_(table), arret_(arret), echeance_(echeance)
    {
    }

    // The value of `jeu` for `joueur` to move, `profondeur` plies deep. Exact
    // when it lies strictly between alpha and beta; otherwise a bound on the
    // same side of the window (fail-soft).
    int32_t negamax(const P& jeu, int32_t joueur, int32_t profondeur, int32_t alpha, int32_t beta);

    // The exact value, deepening two plies at a time (the same parity as the
    // depth asked for) so that each iteration orders the moves of the next.
    int32_t valeurExacte(const P& jeu, int32_t joueur, int32_t profondeur);

    // The value by a series of null-window searches around `estimation`
    // (MTD(f)): exact when below `plafond`, else a lower bound at or above it.
    int32_t mtdf(const P& jeu, int32_t joueur, int32_t profondeur, int32_t estimation, int32_t plafond);

    const CompteRecherche& compte() const { return compte_; }

    // Asks this search, from another thread, to give up what it is doing;
    // its result is then meaningless. reprendre() lets it search again.
    void abandonner() { abandon_.store(true, std::memory_order_relaxed); }
    void reprendre()
    {
        abandon_.store(false, std::memory_order_relaxed);
        interrompue_ = false;
    }
    bool interrompue() const { return interrompue_; }
    // Whether `arret` and `echeance` are heeded (they are unless told
    // otherwise): a search that must complete whatever the time turns it off.
    void surveiller(bool oui) { surveillee_ = oui; }
    // Searches the same tree as other threads, which mark in `occupation` the
    // moves they are in: from ProfondeurPartage plies left, such a move is put
    // after the node's others. Null (the default) when the search is alone.
    void partager(TableOccupation* occupation) { occupation_ = occupation; }

    // Whether the searches since the last call valued a position at the
    // horizon rather than at the end of the game; false means their values
    // are those of the whole game tree. Kept only by inexact evaluations.
    bool horizonAtteint()
    {
        const bool h = horizon_;
        horizon_ = false;
        return h;
    }

private:
    template <int32_t J>
    int32_t chercher(const P& jeu, const Empreinte* empreinte, int32_t profondeur, int32_t alpha, int32_t beta);
    template <int32_t J, class ValeurApres>
    int32_t dernierPli(int32_t beta, ValeurApres&& valeurApres);
    template <int32_t J>
    int32_t frontiere(const P& jeu, int32_t beta);
    template <int32_t J>
    int32_t frontiereBilans(const P& jeu, int32_t beta);
    bool sonder(const Empreinte& cle, int32_t profondeur, int32_t alpha, int32_t beta, uint8_t& coup, int32_t& valeur);
    void ranger(const Empreinte& cle, int32_t profondeur, int32_t alpha, int32_t beta, int32_t meilleur,
                uint8_t meilleurTrou, bool resolue);
    bool doitArreter();
    void noterCoupure(uint8_t& tueur, uint8_t trou, int32_t essais);

    TableTransposition& table_;
    const std::atomic<bool>* arret_;
    const Echeance* echeance_;
    TableOccupation* occupation_ = nullptr;
    CompteRecherche compte_;
    uint64_t prochainControle_ = 0; // the node count of the next look at the flags and the deadline
    bool interrompue_ = false;
    bool surveillee_ = true;
    bool horizon_ = false;
    std::atomic<bool> abandon_{false};
    // The hole of the last cut-off, per remaining depth and player: tried
    // before the others are even played.
    uint8_t tueur_[64][3] = {};
};

} // namespace pelumar
