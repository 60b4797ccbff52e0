// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The moves that the threads of one search are in the middle of, so that a
// thread reaching a node where another is already searching a move tries the
// node's other moves first and comes back to that one last, when the other
// has most likely left its answer in the shared table. All the threads then
// search the same tree, each where the others are not yet.
//
// Only a hint: a mark may be lost or linger when two threads write the same
// slot, which costs some time, never a value. Marks of other nodes may
// push each other out of a full set.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace pelumar {

class TableOccupation {
public:
    // A move from a node: the node's hash and the hole, never 0.
    static uint64_t coup(uint64_t hachage, uint8_t trou) noexcept
    {
        return (hachage ^ (uint64_t{trou} * 0x9E3779B97F4A7C15ull)) | 1;
    }

    bool occupe(uint64_t coup) const noexcept
    {
        for (const auto& place : ensemble(coup))
            if (place.load(std::memory_order_relaxed) == coup)
                return true;
        return false;
    }

    // Plain loads and stores, no read-modify-write: two threads marking the
    // same slot at once lose a mark, which costs a little time, never more.
    void entrer(uint64_t coup) noexcept
    {
        auto& places = ensemble(coup);
        for (auto& place : places) {
            const uint64_t tenue = place.load(std::memory_order_relaxed);
            if (tenue == coup)
                return;
            if (tenue == 0) {
                place.store(coup, std::memory_order_relaxed);
                return;
            }
        }
        places[0].store(coup, std::memory_order_relaxed);
    }

    void sortir(uint64_t coup) noexcept
    {
        for (auto& place : ensemble(coup)) {
            if (place.load(std::memory_order_relaxed) == coup) {
                place.store(0, std::memory_order_relaxed);
                return;
            }
        }
    }

private:
    static constexpr int Bits = 12;
    static constexpr int Voies = 4;
    using Ensemble = std::array<std::atomic<uint64_t>, Voies>;

    Ensemble& ensemble(uint64_t coup) noexcept { return ensembles_[(coup >> 1) & ((1u << Bits) - 1)]; }
    const Ensemble& ensemble(uint64_t coup) const noexcept { return ensembles_[(coup >> 1) & ((1u << Bits) - 1)]; }

    std::array<Ensemble, (1u << Bits)> ensembles_{};
};

} // namespace pelumar
