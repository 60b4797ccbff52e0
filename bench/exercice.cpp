// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise from a mistake: the only move found and checked at 14 and 16
// plies, its line, theme and depth, from a cleared table, as the game does
// for each mistake of the player, on one thread and on two. One position of
// each phase from the shipped set, and the start position.
#include "jeu/exercices/exercice.h"
#include "jeu/exercices/entrainement.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace pelumar;

namespace {

std::vector<T_Exercice> livre()
{
    std::ifstream f(PELUMAR_EXERCICES);
    std::stringstream texte;
    texte << f.rdbuf();
    return lireExercices(texte.str());
}

// The first shipped exercise of the phase.
T_Exercice premierDeLaPhase(T_Phase phase)
{
    for (const T_Exercice& ex : livre())
        if (phaseDe(ex.position) == phase)
            return ex;
    throw std::runtime_error("no exercise of that phase");
}

// "exercice" counts 1 when the position has one; the argument is the
// number of threads (the own exercises are searched on one).
void chercher(benchmark::State& state, const T_TableauJeu& jeu, int32_t joueur)
{
    TableTransposition table;
    bool trouve = false;
    for (auto _ : state) {
        state.PauseTiming();
        table.vider();
        state.ResumeTiming();
        trouve = chercherExercice(jeu, joueur, table, nullptr, static_cast<int>(state.range(0))).has_value();
    }
    state.counters["exercice"] = trouve ? 1 : 0;
}

void BM_ExerciceOuverture(benchmark::State& state)
{
    const T_Exercice ex = premierDeLaPhase(T_Phase::Ouverture);
    chercher(state, ex.position, ex.joueur());
}
void BM_ExerciceMilieu(benchmark::State& state)
{
    const T_Exercice ex = premierDeLaPhase(T_Phase::Milieu);
    chercher(state, ex.position, ex.joueur());
}
void BM_ExerciceFin(benchmark::State& state)
{
    const T_Exercice ex = premierDeLaPhase(T_Phase::Fin);
    chercher(state, ex.position, ex.joueur());
}
// The start position, where no move stands out.
void BM_Depart(benchmark::State& state) { chercher(state, positionDepart(), 1); }

// The CPU column counts both threads: on a loaded machine it is the figure
// that means something.
BENCHMARK(BM_ExerciceOuverture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_ExerciceMilieu)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_ExerciceFin)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_Depart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
