// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The threads at work: the time the master and the judge take to reach the
// same depth on bench positions with 1, 2, 4 and 8 threads, from a cleared
// table each (wall time; the ratios between thread counts, measured in one
// run, are what counts on a shared machine).
#include "bench/positions_banc.h"
#include "computer/juge_racine.h"
#include "computer/maitre.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace pelumar;

namespace {

const std::vector<PositionBanc>& positions() { return premieresPositionsBanc<8>(); }

// From a cleared table each; `chercher(p)` gives the depth it reached and
// whether that is because the game is solved, and adds its nodes.
template <class F>
void aProfondeur(benchmark::State& state, int32_t profondeur, F&& chercher)
{
    static TableTransposition table;
    uint64_t noeuds = 0;
    depuisTableVidee(state, positions(), table, [&](const PositionBanc& p) {
        const auto [atteinte, resolue] = chercher(p, table, noeuds);
        if (atteinte == profondeur || resolue)
            return true;
        state.SkipWithError(
            ("depth " + std::to_string(atteinte) + " reached, not " + std::to_string(profondeur)).c_str());
        return false;
    });
    state.counters["noeuds"] = benchmark::Counter(static_cast<double>(noeuds), benchmark::Counter::kAvgIterations);
}

void BM_MaitreProfondeur(benchmark::State& state)
{
    const int fils = static_cast<int>(state.range(0));
    const int32_t profondeur = static_cast<int32_t>(state.range(1));
    aProfondeur(state, profondeur, [&](const PositionBanc& p, TableTransposition& table, uint64_t& noeuds) {
        const ChoixMaitre c = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(), nullptr, &table, fils, profondeur);
        noeuds += c.noeuds;
        return std::pair{c.profondeur, c.prouvee};
    });
}
BENCHMARK(BM_MaitreProfondeur)
    ->ArgsProduct({{1, 2, 4, 8}, {12, 14}})
    ->ArgNames({"fils", "profondeur"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_JugeProfondeur(benchmark::State& state)
{
    const int fils = static_cast<int>(state.range(0));
    const int32_t profondeur = static_cast<int32_t>(state.range(1));
    aProfondeur(state, profondeur, [&](const PositionBanc& p, TableTransposition& table, uint64_t& noeuds) {
        const auto j = jugerRacine(p.jeu, p.cpuEstJoueur1 ? 1 : 2, Echeance(), table, nullptr, fils, profondeur);
        noeuds += j->noeuds;
        bool resolue = true;
        for (const ValeurRacine& v : j->coups)
            resolue = resolue && v.prouvee;
        return std::pair{j->profondeur, resolue};
    });
}
BENCHMARK(BM_JugeProfondeur)
    ->ArgsProduct({{1, 2, 4, 8}, {11, 13}})
    ->ArgNames({"fils", "profondeur"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
