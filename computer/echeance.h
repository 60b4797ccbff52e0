// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// When a search must be over: a point in time that another thread may set or
// move while the search runs, or a number of positions searched. Until one
// is set there is no limit.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace pelumar {

class Echeance {
public:
    using Horloge = std::chrono::steady_clock;

    Echeance() = default; // no limit yet
    explicit Echeance(Horloge::time_point t) noexcept { fixer(t); }
    // Over once a search thread has counted `noeuds` positions, whatever the
    // time: the same moves on any machine, however busy.
    static Echeance apresNoeuds(uint64_t noeuds) noexcept { return Echeance(noeuds); }

    // Sets or moves the limit; safe from any thread while a search reads it.
    void fixer(Horloge::time_point t) noexcept
    {
        ns_.store(t.time_since_epoch() / std::chrono::nanoseconds(1), std::memory_order_relaxed);
    }
    void fixerDans(Horloge::duration d) noexcept { fixer(Horloge::now() + d); }
    // No limit again.
    void lever() noexcept { ns_.store(SansLimite, std::memory_order_relaxed); }

    bool limitee() const noexcept { return ns_.load(std::memory_order_relaxed) != SansLimite; }
    // `noeuds`: the positions the asking thread has searched so far.
    bool depassee(Horloge::time_point maintenant = Horloge::now(), uint64_t noeuds = 0) const noexcept
    {
        return noeuds >= noeudsMax_
               || maintenant.time_since_epoch() / std::chrono::nanoseconds(1) >= ns_.load(std::memory_order_relaxed);
    }

private:
    explicit Echeance(uint64_t noeudsMax) noexcept : noeudsMax_(noeudsMax) {}

    static constexpr int64_t SansLimite = std::numeric_limits<int64_t>::max();
    std::atomic<int64_t> ns_{SansLimite};
    uint64_t noeudsMax_ = std::numeric_limits<uint64_t>::max(); // set once, before any search reads it
};

} // namespace pelumar
