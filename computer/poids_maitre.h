// The weights of the master's judgement of the horizon, kept apart from its
// search so that a match between two sets of weights can give each side its
// own. The master plays with PoidsMaitre; they were tuned by matches at a
// fixed number of positions a move (tools/regler_maitre.cpp).
#pragma once

#include <cstdint>

namespace pelumar {

struct T_PoidsMaitre {
    // A tuz, in tenths of a seed, with all 162 seeds still in the holes: the
    // seeds it will take in the rest of the game. It shrinks with the seeds
    // left to pass through it.
    int32_t tuz;
    // A seed in one's own row, in tenths of a seed, beside the seeds in the
    // stores: at the end of the game the rows go to their owners.
    int32_t graineChezSoi;
    bool operator==(const T_PoidsMaitre&) const = default;
};

inline constexpr T_PoidsMaitre PoidsMaitre{200, 2};

// While it lives, the master's searches started on this thread (their helper
// thread included) judge with `poids`: for matches between weights, never
// for the game.
class PoidsEnVigueur {
public:
    explicit PoidsEnVigueur(const T_PoidsMaitre& poids) noexcept;
    ~PoidsEnVigueur();
    PoidsEnVigueur(const PoidsEnVigueur&) = delete;
    PoidsEnVigueur& operator=(const PoidsEnVigueur&) = delete;

private:
    T_PoidsMaitre avant_;
};

} // namespace pelumar
