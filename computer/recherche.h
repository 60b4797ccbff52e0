// The search behind ValeurMinMax: negamax with alpha-beta, principal
// variation windows and the transposition table. It gives exactly the values
// of the plain full-width minimax: a leaf is the difference of the stores
// seen by the side to move, the table answers only for the same position,
// side and depth, and pruning only skips lines that cannot change a value
// inside the window asked for.
#pragma once

#include "computer/compte.h"
#include "computer/minmax.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

inline constexpr int32_t Infini = 1000000000;

// Aligned to its own cache lines: two searches run side by side.
class alignas(128) Recherche {
public:
    explicit Recherche(TableTransposition& table, const std::atomic<bool>* arret = nullptr)
        : table_(table), arret_(arret)
    {
    }

    // The minimax value of `jeu` for `joueur` to move, `profondeur` plies
    // deep. Exact when it lies strictly between alpha and beta; otherwise a
    // bound on the same side of the window (fail-soft).
    int32_t negamax(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, int32_t alpha, int32_t beta);

    // The exact value, deepening two plies at a time (the same parity as the
    // depth asked for) so that each iteration orders the moves of the next.
    int32_t valeurExacte(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur);

    // The value by a series of null-window searches around `estimation`
    // (MTD(f)): exact when below `plafond`, else a lower bound at or above it.
    int32_t mtdf(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, int32_t estimation, int32_t plafond);

    const CompteRecherche& compte() const { return compte_; }

    // Asks this search, from another thread, to give up what it is doing;
    // its result is then meaningless. reprendre() lets it search again.
    void abandonner() { abandon_.store(true, std::memory_order_relaxed); }
    void reprendre()
    {
        abandon_.store(false, std::memory_order_relaxed);
        interrompue_ = false;
    }

private:
    int32_t chercher(const T_TableauJeu& jeu, const Empreinte* empreinte, int32_t joueur, int32_t profondeur,
                     int32_t alpha, int32_t beta);
    int32_t frontiere(const T_TableauJeu& jeu, int32_t joueur, int32_t beta);
    bool doitArreter();

    TableTransposition& table_;
    const std::atomic<bool>* arret_;
    CompteRecherche compte_;
    bool interrompue_ = false;
    std::atomic<bool> abandon_{false};
    // The hole of the last cut-off, per remaining depth and player: tried
    // before the others are even played.
    uint8_t tueur_[64][3] = {};
};

} // namespace pelumar
