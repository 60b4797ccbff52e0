// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice against the plain full-width evaluation it must
// equal, on the same positions in the same run: the ratio is what counts on
// a shared machine.
#include "bench/positions_banc.h"
#include "computer/banc.h"
#include "computer/choix.h"
#include "computer/maitre.h"
#include "tests/reference_minmax.h"

#include <benchmark/benchmark.h>

using namespace pelumar;

namespace {

const std::vector<PositionBanc>& positions() { return premieresPositionsBanc<4>(); }

void BM_ChoixReference(benchmark::State& state)
{
    const int32_t profondeur = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        for (const auto& p : positions())
            benchmark::DoNotOptimize(test::evaluationReference(p.jeu, p.cpuEstJoueur1, profondeur));
    state.counters["positions"] = static_cast<double>(positions().size());
}
BENCHMARK(BM_ChoixReference)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

void choix(benchmark::State& state, int fils)
{
    const int32_t profondeur = static_cast<int32_t>(state.range(0));
    static TableTransposition table;
    CompteRecherche compte;
    bool trouve = true;
    depuisTableVidee(state, positions(), table, [&](const PositionBanc& p) {
        CompteRecherche c;
        const EvaluationCPU e = evaluerCoupsCPU(p.jeu, p.cpuEstJoueur1, profondeur, Precision::DeuxMeilleursScores,
                                                nullptr, &c, &table, fils);
        benchmark::DoNotOptimize(e);
        compte += c;
        trouve = trouve && e.nb_meilleursCoups > 0;
        return true;
    });
    state.counters["positions"] = static_cast<double>(positions().size());
    state.counters["noeuds"] = benchmark::Counter(static_cast<double>(compte.noeuds), benchmark::Counter::kIsRate);
    if (!trouve || compte.noeuds == 0)
        state.SkipWithError("a position gave no best hole, or nothing was searched");
}

void BM_Choix1Fil(benchmark::State& state) { choix(state, 1); }
void BM_Choix2Fils(benchmark::State& state) { choix(state, 2); }
BENCHMARK(BM_Choix1Fil)->DenseRange(4, 6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Choix2Fils)->DenseRange(4, 6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

// The master's pace on one thread, in positions a second: what turns its
// times a move into the node budgets of the ladder's matches
// (docs/echelle/mesurer.sh). A fixed budget a position, from a cleared table.
void BM_Maitre1Fil(benchmark::State& state)
{
    static TableTransposition table;
    static const std::vector<PositionBanc> toutes = positionsBanc();
    uint64_t noeuds = 0;
    depuisTableVidee(state, toutes, table, [&](const PositionBanc& p) {
        noeuds += penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance::apresNoeuds(2'000'000), nullptr, &table, 1).noeuds;
        return true;
    });
    state.counters["noeuds"] = benchmark::Counter(static_cast<double>(noeuds), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(positionsBanc().size());
    // Each search stops at its budget, just past it: far fewer would time a
    // search that ends early, and so not the master's pace.
    if (noeuds < static_cast<uint64_t>(state.iterations()) * positionsBanc().size() * 1'900'000)
        state.SkipWithError("the master searched far fewer positions than its budget");
}
BENCHMARK(BM_Maitre1Fil)->Unit(benchmark::kMillisecond);

} // namespace
