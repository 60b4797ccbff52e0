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
}
BENCHMARK(BM_ChoixReference)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

void choix(benchmark::State& state, int fils)
{
    const int32_t profondeur = static_cast<int32_t>(state.range(0));
    static TableTransposition table;
    depuisTableVidee(state, positions(), table, [&](const PositionBanc& p) {
        benchmark::DoNotOptimize(evaluerCoupsCPU(p.jeu, p.cpuEstJoueur1, profondeur, Precision::DeuxMeilleursScores,
                                                 nullptr, nullptr, &table, fils));
        return true;
    });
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
}
BENCHMARK(BM_Maitre1Fil)->Unit(benchmark::kMillisecond);

} // namespace
