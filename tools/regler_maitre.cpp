// pelumar-regler: tunes the master's weights by matches between them at a
// fixed number of positions a move, so that the machine's load cannot bias
// them and a seed gives the same games again. Not installed: a developer's
// tool, documented in docs/developpeurs.md (the matches).
#include "computer/match.h"
#include "computer/poids_maitre.h"
#include "tools/commande_match.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace pelumar;

namespace {

constexpr const char* Aide = R"(pelumar-regler: matches between weights of the Pelumar master level.
Both sides are the master searching a fixed number of positions a move on
one thread (the engine tool's masternodes=N); weights are in tenths of a
seed: a tuz with all seeds still in the holes, and a seed in one's own row.

  pelumar-regler match <nodes> <pairs> <seed> <tuz> <row> [<tuz> <row>]
      the first weights against the second (by default the master's own),
      paired games from random 4-ply openings, colours swapped: one line a
      game, then the totals line of the engine tool's match.
  pelumar-regler spsa <nodes> <iterations> <pairs> <seed> [<tuz> <row>]
      tunes the weights from the given ones (by default the master's own)
      by simultaneous perturbation: each iteration plays the weights moved
      one step up and one down, each weight up or down at random, in a
      match of <pairs> pairs, and moves them towards the side that scored.
      One line per iteration, then the weights found. Keep them only if a
      match of at least 200 pairs against the master's own shows them
      stronger.
)";

int32_t entier(std::string_view mot, const char* nom, int32_t min, int32_t max)
{
    int32_t v = 0;
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (ec != std::errc() || fin != mot.data() + mot.size() || v < min || v > max)
        throw std::invalid_argument(std::string(nom) + " must be " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

std::string nom(const T_PoidsMaitre& p)
{
    return "tuz=" + std::to_string(p.tuz) + ",row=" + std::to_string(p.graineChezSoi);
}

Reglage maitre(int32_t noeuds, const T_PoidsMaitre& poids)
{
    Reglage r{Reglage::Genre::MaitreNoeuds, noeuds};
    r.poids = poids;
    return r;
}

void ecrireLigne(const std::string& ligne) { std::cout << ligne << '\n' << std::flush; }

// A match of the first weights against the second.
void match(const std::vector<std::string_view>& mots)
{
    if (mots.size() != 6 && mots.size() != 8)
        throw std::invalid_argument("match takes <nodes> <pairs> <seed> <tuz> <row> [<tuz> <row>]");
    const int32_t noeuds = entier(mots[1], "nodes", 1, NoeudsMaitreMax);
    const int32_t paires = entier(mots[2], "pairs", 1, 100000);
    const int32_t graine = entier(mots[3], "seed", 0, INT32_MAX);
    const T_PoidsMaitre a{entier(mots[4], "tuz", 0, 10000), entier(mots[5], "row", 0, 100)};
    const T_PoidsMaitre b = mots.size() == 8
                                ? T_PoidsMaitre{entier(mots[6], "tuz", 0, 10000), entier(mots[7], "row", 0, 100)}
                                : PoidsMaitre;
    ecrireLigne(ecrireMatch(maitre(noeuds, a), maitre(noeuds, b), nom(a), nom(b), paires, 4,
                            static_cast<uint64_t>(graine), ecrireLigne));
}

// Simultaneous perturbation stochastic approximation on the two weights, each
// measured in its own step (the size of a change worth a few Elo).
void spsa(const std::vector<std::string_view>& mots)
{
    if (mots.size() != 5 && mots.size() != 7)
        throw std::invalid_argument("spsa takes <nodes> <iterations> <pairs> <seed> [<tuz> <row>]");
    const int32_t noeuds = entier(mots[1], "nodes", 1, NoeudsMaitreMax);
    const int32_t iterations = entier(mots[2], "iterations", 1, 100000);
    const int32_t paires = entier(mots[3], "pairs", 1, 100000);
    const int32_t graine = entier(mots[4], "seed", 0, INT32_MAX);
    const T_PoidsMaitre depart = mots.size() == 7
                                     ? T_PoidsMaitre{entier(mots[5], "tuz", 0, 10000), entier(mots[6], "row", 0, 100)}
                                     : PoidsMaitre;
    constexpr double Pas[2] = {40.0, 1.0}; // the perturbation of each weight
    constexpr double Minimum[2] = {0, 0};
    double x[2] = {depart.tuz / Pas[0], depart.graineChezSoi / Pas[1]};
    std::mt19937_64 alea(static_cast<uint64_t>(graine));
    auto poids = [&](const double* y) {
        return T_PoidsMaitre{static_cast<int32_t>(std::lround(std::max(Minimum[0], y[0] * Pas[0]))),
                             static_cast<int32_t>(std::lround(std::max(Minimum[1], y[1] * Pas[1])))};
    };
    for (int32_t k = 0; k < iterations; ++k) {
        // Gains that shrink as the weights settle (the usual exponents): at
        // first a 60 % score moves each weight by 0.4 of its step.
        const double a = 4.0 * std::pow(6.0 / (k + 6), 0.602);
        const double c = 1.0 / std::pow(k + 1, 0.101);
        double delta[2], plus[2], moins[2];
        for (int i = 0; i < 2; ++i) {
            delta[i] = (alea() & 1) ? 1.0 : -1.0;
            plus[i] = x[i] + c * delta[i];
            moins[i] = x[i] - c * delta[i];
        }
        const T_PoidsMaitre haut = poids(plus), bas = poids(moins);
        BilanMatch bilan;
        ecrireMatch(maitre(noeuds, haut), maitre(noeuds, bas), nom(haut), nom(bas), paires, 4,
                    static_cast<uint64_t>(graine) + 1000003ull * static_cast<uint64_t>(k + 1), {}, &bilan);
        const double ecart = bilan.score / 100 - 0.5;
        for (int i = 0; i < 2; ++i)
            x[i] = std::max(Minimum[i] / Pas[i], x[i] + a * ecart / (c * delta[i]));
        char tampon[300];
        std::snprintf(tampon, sizeof tampon, "iteration %d %s vs %s +%d =%d -%d score %.1f %% -> %s", k + 1,
                      nom(haut).c_str(), nom(bas).c_str(), bilan.victoires, bilan.nulles, bilan.defaites, bilan.score,
                      nom(poids(x)).c_str());
        ecrireLigne(tampon);
    }
    ecrireLigne("spsa " + std::to_string(iterations) + " iterations from " + nom(depart) + " -> " + nom(poids(x)));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> mots(argv + 1, argv + argc);
    if (mots.empty() || mots[0] == "--help" || mots[0] == "-h") {
        std::cout << Aide;
        return mots.empty() ? 2 : 0;
    }
    try {
        if (mots[0] == "match")
            match(mots);
        else if (mots[0] == "spsa")
            spsa(mots);
        else
            throw std::invalid_argument("unknown command '" + std::string(mots[0]) + "' (try --help)");
    } catch (const std::exception& e) {
        std::cerr << "pelumar-regler: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
