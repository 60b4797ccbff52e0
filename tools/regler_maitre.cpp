// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar-regler: tunes the master's weights by matches between them at a
// fixed number of positions a move, so that the machine's load cannot bias
// them and a seed gives the same games again. Not installed: a developer's
// tool, documented in docs/developpeurs.md (the matches).
#include "computer/match.h"
#include "computer/poids_maitre.h"
#include "tools/apprentissage.h"
#include "tools/commande_match.h"
#include "tools/outil_ligne.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace pelumar;

namespace {

// Plays masters with different weights against each other, moves the weights by the scores, and
// separately fits them to the results of recorded games. The two ways of learning are independent:
// spsa needs only match scores, while ajuster reads the lines that positions printed, saved to
// files. Weights enter through lirePoidsDe or default to PoidsDuMaitre, and results go to standard
// output, so the master's own weights are not changed by a run. Commands check their words first
// and report errors by throwing out to lancerOutil.
constexpr const char* Aide = R"(pelumar-regler: the weights of the Pelumar master level, learnt and tuned.
Matches are between masters searching a fixed number of positions a move on
one thread (the engine tool's masternodes=N). Weights are files as
computer/poids_maitre.tsv is written: one term a line, its weight with all
seeds in the holes and with none, in hundredths of a seed.

  pelumar-regler match <nodes> <pairs> <seed> <jobs> <weights> [<weights>]
      the first weights against the second (by default the master's own),
      paired games from random 4-ply openings, colours swapped, <jobs>
      games at once: one line a game, then the totals line of the engine
      tool's match.
  pelumar-regler spsa <nodes> <iterations> <pairs> <seed> <jobs> [<weights>]
      tunes the weights from the given ones (by default the master's own)
      by simultaneous perturbation: each iteration plays the weights moved
      up against the weights moved down, each weight one step up or down
      at random, in <pairs> pairs, and moves them towards the side that
      scored. One line per iteration, the weights every 100, then the
      weights found.
  pelumar-regler positions <games> <nodes> <seed> <jobs> [<one in>]
      plays games of the master against itself at <nodes> positions a
      move, <jobs> at once, from random openings of 6 to 9 plies, and
      writes one position in <one in> (default 8) of each game after its
      opening, drawn at random, with the game's result for the side to
      move: "<player to move> <pos> <2 won|1 drawn|0 lost>" a line.
  pelumar-regler ajuster <file>... [-<term>...]
      fits the master's weights to the results of those positions (a
      logistic law of the master's value, the stores' weight held at one
      seed) and writes them as computer/poids_maitre.tsv holds them, each
      term's weight with all seeds in the holes and with none, in
      hundredths of a seed; then, as comments, the mean log-loss of the
      master's own weights and of the fitted ones. A term named after a
      '-' is left out, its weights 0.
)";

PoidsMaitre lirePoidsDe(std::string_view chemin)
{
    std::ifstream in{std::string(chemin)};
    if (!in)
        throw std::invalid_argument("cannot read " + std::string(chemin));
    return lirePoids(in, std::string(chemin));
}

Reglage maitre(int32_t noeuds, const PoidsMaitre& poids)
{
    Reglage r{Reglage::Genre::MaitreNoeuds, noeuds};
    r.poids = poids;
    return r;
}

// Flushed line by line, so that a long match can be followed through a pipe or a file.
void ecrireLigne(const std::string& ligne) { std::cout << ligne << '\n' << std::flush; }

// A match of the first weights against the second.
void match(const std::vector<std::string_view>& mots)
{
    // The command itself is mots[0], so five arguments make six words and the optional second
    // weights a seventh.
    if (mots.size() != 6 && mots.size() != 7)
        throw std::invalid_argument("match takes <nodes> <pairs> <seed> <jobs> <weights> [<weights>]");
    const int32_t noeuds = argumentEntier(mots[1], "nodes", 1, NoeudsMaitreMax);
    const int32_t paires = argumentEntier(mots[2], "pairs", 1, 100000);
    const int32_t graine = argumentEntier(mots[3], "seed", 0, INT32_MAX);
    const int32_t travaux = argumentEntier(mots[4], "jobs", 1, 64);
    const PoidsMaitre a = lirePoidsDe(mots[5]);
    const PoidsMaitre b = mots.size() == 7 ? lirePoidsDe(mots[6]) : PoidsDuMaitre;
    // ecrireMatch hands each game's line to ecrireLigne as the match goes on and returns the
    // totals line, which is printed last. The 4 is the number of random opening plies.
    ecrireLigne(ecrireMatch(maitre(noeuds, a), maitre(noeuds, b), std::string(mots[5]),
                            mots.size() == 7 ? std::string(mots[6]) : "master", paires, 4,
                            static_cast<uint64_t>(graine), ecrireLigne, nullptr, 0, travaux));
}

// Simultaneous perturbation stochastic approximation on every weight, each
// perturbed by its own step: a fifth of its size, at least 10 (a tenth of
// a seed), so that a change is worth a few Elo.
void spsa(const std::vector<std::string_view>& mots)
{
    if (mots.size() != 6 && mots.size() != 7)
        throw std::invalid_argument("spsa takes <nodes> <iterations> <pairs> <seed> <jobs> [<weights>]");
    const int32_t noeuds = argumentEntier(mots[1], "nodes", 1, NoeudsMaitreMax);
    const int32_t iterations = argumentEntier(mots[2], "iterations", 1, 100000);
    const int32_t paires = argumentEntier(mots[3], "pairs", 1, 100000);
    const int32_t graine = argumentEntier(mots[4], "seed", 0, INT32_MAX);
    const int32_t travaux = argumentEntier(mots[5], "jobs", 1, 64);
    const PoidsMaitre depart = mots.size() == 7 ? lirePoidsDe(mots[6]) : PoidsDuMaitre;
    // Both weights of each term are tuned as one flat vector: the first half holds debut, the
    // second fin. valeurs and poids must agree on this layout.
    constexpr int32_t N = 2 * NbTermes;
    auto valeurs = [](const PoidsMaitre& p) {
        std::array<double, N> x{};
        for (int32_t k = 0; k < NbTermes; ++k) {
            x[k] = p.debut[k];
            x[NbTermes + k] = p.fin[k];
        }
        return x;
    };
    auto poids = [](const std::array<double, N>& x) {
        PoidsMaitre p;
        for (int32_t k = 0; k < NbTermes; ++k) {
            // Rounding is for play and printing only. x itself stays fractional, so that small
            // moves add up: 100.3 plays as 100, and a further 0.3 makes it play as 101.
            p.debut[k] = static_cast<int32_t>(std::lround(x[k]));
            p.fin[k] = static_cast<int32_t>(std::lround(x[NbTermes + k]));
        }
        return p;
    };
    std::array<double, N> x = valeurs(depart), pas{};
    // A weight of 200 gets a step of 40, one of 30 the minimum of 10, so a weight of zero can
    // still move. The steps come from the starting weights and stay fixed.
    for (int32_t i = 0; i < N; ++i)
        pas[i] = std::max(10.0, std::abs(x[i]) / 5);
    std::mt19937_64 alea(static_cast<uint64_t>(graine));
    // The usual gains, which shrink as the weights settle, steadied over
    // the first tenth of the iterations: at first a 60 % score moves each
    // weight by a tenth of its step.
    const double stabilite = iterations / 10.0 + 1;
    // Chosen so that the first gain is exactly 0.5, whatever the number of iterations. With 100 of
    // them, stabilite is 11 and the last gain is 0.5 * (11 / 110)^0.602, about 0.125.
    const double a0 = 0.5 * std::pow(stabilite, 0.602);
    for (int32_t k = 0; k < iterations; ++k) {
        const double a = a0 / std::pow(k + stabilite, 0.602);
        // The width of the trial shrinks much more slowly than the gain: 1 at first, still about
        // 0.63 at the hundredth iteration, so that the two sides remain different enough to be
        // told apart.
        const double c = 1.0 / std::pow(k + 1, 0.101);
        std::array<double, N> delta{}, plus{}, moins{};
        for (int32_t i = 0; i < N; ++i) {
            delta[i] = (alea() & 1) ? 1.0 : -1.0;
            plus[i] = x[i] + c * pas[i] * delta[i];
            moins[i] = x[i] - c * pas[i] * delta[i];
        }
        BilanMatch bilan;
        // Each iteration has a match seed of its own, so the openings change while the whole run
        // can be repeated. No line is wanted for each game; the result comes back in bilan.
        ecrireMatch(maitre(noeuds, poids(plus)), maitre(noeuds, poids(moins)), "plus", "moins", paires, 4,
                    static_cast<uint64_t>(graine) + 1000003ull * static_cast<uint64_t>(k + 1), {}, &bilan, 0, travaux);
        // Brings the score from 0..100 % to -1..1: 60 % gives 0.2, and an even match gives 0 and
        // moves nothing.
        const double ecart = 2 * (bilan.score / 100 - 0.5);
        // delta is 1 or -1, so dividing by it gives the direction. At the first iteration, a
        // weight of 200 with step 40 and delta -1 was tried at 160 on the plus side; a 60 % score
        // moves it by 0.5 * 0.2 * 40 / -1, to 196. A score under 50 % moves it the other way.
        for (int32_t i = 0; i < N; ++i)
            x[i] += a * ecart * pas[i] / (c * delta[i]);
        std::printf("iteration %d +%d =%d -%d score %.1f %%\n", k + 1, bilan.victoires, bilan.nulles, bilan.defaites,
                    bilan.score);
        if ((k + 1) % 100 == 0)
            ecrirePoids(std::cout, poids(x));
        std::cout << std::flush;
    }
    std::cout << "# spsa " << iterations << " iterations\n";
    ecrirePoids(std::cout, poids(x));
}

// Self-play positions labelled by their game's result, on standard output.
void positions(const std::vector<std::string_view>& mots)
{
    if (mots.size() != 5 && mots.size() != 6)
        throw std::invalid_argument("positions takes <games> <nodes> <seed> <jobs> [<one in>]");
    const int32_t parties = argumentEntier(mots[1], "games", 1, 10000000);
    const int32_t noeuds = argumentEntier(mots[2], "nodes", 1, NoeudsMaitreMax);
    const int32_t graine = argumentEntier(mots[3], "seed", 0, INT32_MAX);
    const int32_t travaux = argumentEntier(mots[4], "jobs", 1, 64);
    const int32_t pas = mots.size() == 6 ? argumentEntier(mots[5], "one in", 1, 1000) : 8;
    // The labelled positions arrive in groups; each is written whole, then flushed, so that an
    // interrupted run keeps the groups before it.
    jouerPositions(parties, noeuds, static_cast<uint64_t>(graine), travaux, pas,
                   [](const std::vector<PositionEtiquetee>& vues) {
                       for (const PositionEtiquetee& p : vues)
                           std::cout << ecrirePosition(p) << '\n';
                       std::cout << std::flush;
                   });
}

void ajusterPoids(const std::vector<std::string_view>& mots)
{
    if (mots.size() < 2)
        throw std::invalid_argument("ajuster takes <file>...");
    std::vector<PositionEtiquetee> lues;
    std::array<bool, NbTermes> sans{};
    for (size_t k = 1; k < mots.size(); ++k) {
        // Files and left-out terms may come in any order, and the positions of all the files are
        // put together. A file whose name starts with '-' needs a path before it, such as "./-x".
        if (mots[k].starts_with('-')) {
            const auto t = std::find(NomsTermes.begin(), NomsTermes.end(), mots[k].substr(1));
            // An unknown name stops the run: ignored, a misspelt term would stay in the fit
            // unnoticed.
            if (t == NomsTermes.end())
                throw std::invalid_argument("no term '" + std::string(mots[k].substr(1)) + "'");
            sans[static_cast<size_t>(t - NomsTermes.begin())] = true;
            continue;
        }
        std::ifstream in{std::string(mots[k])};
        if (!in)
            throw std::invalid_argument("cannot read " + std::string(mots[k]));
        std::string ligne;
        // Lines are numbered from 1 for the error message. One bad line, an empty one included if
        // lirePosition refuses it, ends the run before any fitting.
        for (int32_t numero = 1; std::getline(in, ligne); ++numero) {
            PositionEtiquetee p;
            if (!lirePosition(ligne, p))
                throw std::invalid_argument(std::string(mots[k]) + " line " + std::to_string(numero)
                                            + ": not a labelled position");
            lues.push_back(p);
        }
    }
    // The fit waits until all the words are read, so a term left out after the last file still
    // counts. The master's own weights are the reference that the printed losses compare with.
    const Ajustement a = ajuster(lues, PoidsDuMaitre, sans);
    ecrirePoids(std::cout, a.poids);
    std::printf("# %d positions; mean log-loss %.5f with the master's weights, %.5f fitted (slope %.5f)\n", a.positions,
                a.perteAvant, a.perte, a.echelle);
}

} // namespace

int main(int argc, char** argv)
{
    // The function reads mots[0] at once, so it must be called with at least one word. It returns
    // 0 when a command ends normally; failures leave it as exceptions.
    return lancerOutil(argc, argv, Aide, "pelumar-regler", [](const std::vector<std::string_view>& mots) {
        if (mots[0] == "match")
            match(mots);
        else if (mots[0] == "spsa")
            spsa(mots);
        else if (mots[0] == "positions")
            positions(mots);
        else if (mots[0] == "ajuster")
            ajusterPoids(mots);
        else
            throw std::invalid_argument("unknown command '" + std::string(mots[0]) + "' (try --help)");
        return 0;
    });
}
