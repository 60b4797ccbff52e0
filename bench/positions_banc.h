// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's bench positions (computer/banc.h) as the benchmarks search
// them: the first few (the start, then games in play), each from a cleared
// table.
#pragma once

#include "computer/banc.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace pelumar {

template <size_t N>
const std::vector<PositionBanc>& premieresPositionsBanc()
{
    static const std::vector<PositionBanc> positions = [] {
        std::vector<PositionBanc> toutes = positionsBanc();
        toutes.resize(N);
        return toutes;
    }();
    return positions;
}

// chercher(p) on each position, every iteration, the table cleared before
// each out of the timing, so that no search inherits the last; false from
// chercher ends the benchmark there.
template <class F>
void depuisTableVidee(benchmark::State& state, const std::vector<PositionBanc>& positions, TableTransposition& table,
                      F&& chercher)
{
    for (auto _ : state) {
        for (const PositionBanc& p : positions) {
            state.PauseTiming();
            table.vider();
            state.ResumeTiming();
            if (!chercher(p))
                return;
        }
    }
}

} // namespace pelumar
