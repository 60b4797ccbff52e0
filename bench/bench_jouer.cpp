// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Silent Jouer, the inner step of the computer's search, over a fixed set of
// midgame positions: every hole of both sides, legal or not, as the search
// tries them.
#include "computer/coups.h"
#include "rules/jouer.h"
#include "rules/octets.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace pelumar;

namespace {

// Positions 10 to 40 plies into random games, from a fixed seed.
std::vector<T_TableauJeu> positionsMilieuDePartie(int nombre)
{
    std::vector<T_TableauJeu> positions;
    // The generator is local and starts from the same seed on every call, so both Jouer benchmarks
    // run on the same positions and their rates can be compared.
    std::mt19937 alea(12345);
    while (static_cast<int>(positions.size()) < nombre) {
        const PositionAleatoire p = jouerAuHasard(alea, 10 + static_cast<int>(alea() % 31));
        // A game already won is dropped and another is drawn, until the set holds nombre positions
        // still in play.
        if (p.gagne == 0)
            positions.push_back(p.jeu);
    }
    return positions;
}

void BM_JouerSilencieux(benchmark::State& state)
{
    const auto positions = positionsMilieuDePartie(64);
    int64_t appels = 0;
    for (auto _ : state) {
        for (const auto& jeu : positions) {
            for (int32_t joueur = 1; joueur <= 2; ++joueur) {
                for (int32_t trou = 1; trou <= NbTrous; ++trou) {
                    int32_t gagne;
                    bool bon;
                    T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
                    benchmark::DoNotOptimize(apres);
                    benchmark::DoNotOptimize(gagne);
                    benchmark::DoNotOptimize(bon);
                }
            }
        }
        appels += static_cast<int64_t>(positions.size()) * 18;
    }
    state.counters["appels/s"] = benchmark::Counter(static_cast<double>(appels), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.SetItemsProcessed(appels);
}
BENCHMARK(BM_JouerSilencieux);

// The same moves on the search's byte board.
void BM_JouerOctets(benchmark::State& state)
{
    std::vector<PlateauOctets> positions;
    for (const T_TableauJeu& jeu : positionsMilieuDePartie(64))
        if (!versOctets(jeu, positions.emplace_back()))
            return state.SkipWithError("a position of a game does not fit the byte board");
    int64_t appels = 0;
    for (auto _ : state) {
        for (const auto& p : positions) {
            for (int32_t joueur = 1; joueur <= 2; ++joueur) {
                for (int32_t trou = 1; trou <= NbTrous; ++trou) {
                    int32_t gagne = 0;
                    PlateauOctets apres;
                    const bool bon = jouerOctets(p, trou, joueur, apres, gagne);
                    benchmark::DoNotOptimize(apres);
                    benchmark::DoNotOptimize(gagne);
                    benchmark::DoNotOptimize(bon);
                }
            }
        }
        appels += static_cast<int64_t>(positions.size()) * 18;
    }
    state.counters["appels/s"] = benchmark::Counter(static_cast<double>(appels), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.SetItemsProcessed(appels);
}
BENCHMARK(BM_JouerOctets);

// The leaves 5 plies from the start: a perft that counts otherwise is not
// the rules, and its time means nothing.
constexpr uint64_t FeuillesPerft5 = 43184;

void BM_Perft5(benchmark::State& state)
{
    ResultatPerft r{};
    for (auto _ : state) {
        r = perft(positionDepart(), 1, 5);
        benchmark::DoNotOptimize(r);
    }
    state.counters["feuilles"] = static_cast<double>(r.feuilles);
    if (r.feuilles != FeuillesPerft5)
        state.SkipWithError("perft 5 from the start does not count 43184 leaves");
}
BENCHMARK(BM_Perft5)->Unit(benchmark::kMillisecond);

} // namespace
