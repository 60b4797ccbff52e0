// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/glicko2.h"

#include <cmath>
#include <numbers>

namespace pelumar {

namespace {

// Glicko-2 works on its own scale: (rating - 1500) / 173.7178.
constexpr double Echelle = 173.7178;
constexpr double Convergence = 0.000001;

// The weight of a game, 1 against an opponent of deviation 0 and less as the deviation grows:
// about 0.67 at 350.
double g(double phi) { return 1 / std::sqrt(1 + 3 * phi * phi / (std::numbers::pi * std::numbers::pi)); }

// The expected score: 0.5 between equal ratings, about 0.76 for a player 200 points above an
// opponent of deviation 0.
double attendu(double mu, double muJ, double phiJ) { return 1 / (1 + std::exp(-g(phiJ) * (mu - muJ))); }

} // namespace

T_CoteGlicko periodeGlicko(const T_CoteGlicko& joueur, std::span<const T_ResultatGlicko> resultats, double tau)
{
    const double mu = (joueur.cote - 1500) / Echelle;
    const double phi = joueur.deviation / Echelle;
    const double sigma = joueur.volatilite;
    // Must return before `1 / inverseV`, as the sum would be 0 without games. A deviation of 50
    // with volatility 0.06 widens to about 51.1.
    if (resultats.empty())
        return {joueur.cote, Echelle * std::sqrt(phi * phi + sigma * sigma), sigma};

    // The estimated variance of the rating from the games alone, and the
    // improvement they suggest.
    double inverseV = 0, somme = 0;
    for (const T_ResultatGlicko& r : resultats) {
        const double muJ = (r.coteAdversaire - 1500) / Echelle, phiJ = r.deviationAdversaire / Echelle;
        const double e = attendu(mu, muJ, phiJ);
        inverseV += g(phiJ) * g(phiJ) * e * (1 - e);
        somme += g(phiJ) * (r.score - e);
    }
    const double v = 1 / inverseV;
    const double delta = v * somme;

    // The new volatility: the root of f by the Illinois method.
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x), d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
    };
    // The root is sought over x = ln(sigma²), between A and B. In the first case B is where the
    // first term of f vanishes; otherwise B steps down from a by tau until f is no longer
    // negative.
    double A = a, B;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        while (f(a - k * tau) < 0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A), fB = f(B);
    while (std::abs(B - A) > Convergence) {
        const double C = A + (A - B) * fA / (fB - fA), fC = f(C);
        // A change of sign puts the root between C and B, so B becomes the other end. Otherwise A
        // stays and its value is halved, which pulls the next C towards it and keeps that end from
        // sticking.
        if (fC * fB <= 0) {
            A = B;
            fA = fB;
        } else {
            fA /= 2;
        }
        B = C;
        fB = fC;
    }
    const double sigmaNouveau = std::exp(A / 2);

    // The deviation is first widened by the new volatility, then narrowed by the games; the rating
    // step uses the narrowed one.
    const double phiEtoile = std::sqrt(phi * phi + sigmaNouveau * sigmaNouveau);
    const double phiNouveau = 1 / std::sqrt(1 / (phiEtoile * phiEtoile) + 1 / v);
    const double muNouveau = mu + phiNouveau * phiNouveau * somme;
    return {1500 + Echelle * muNouveau, Echelle * phiNouveau, sigmaNouveau};
}

} // namespace pelumar
