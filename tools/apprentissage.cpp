// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/apprentissage.h"

#include "computer/maitre.h"
#include "computer/match.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace pelumar {

// Makes training data from games the master plays against itself and fits evaluation weights to
// it. jouerPositions plays the games on several threads and labels the positions it kept once the
// final stores are known; the position functions carry them through text, one a line. ajuster
// turns each position into regression columns, climbs to the best coefficients with resoudre,
// rounds them to whole weights and measures the loss before and after. The weights have their own
// text form, read back by term name and not by order.
std::string ecrirePosition(const PositionEtiquetee& p)
{
    return std::to_string(p.joueur) + ' ' + textePosition(p.jeu) + ' ' + std::to_string(p.resultat);
}

// Fills p as it reads, so after a false answer p may hold part of a bad line and must not be used.
bool lirePosition(const std::string& ligne, PositionEtiquetee& p)
{
    std::istringstream l(ligne);
    l >> p.joueur;
    for (int32_t& n : p.jeu.tableau.anneau)
        n = -1;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            l >> p.jeu.tableau(r, t);
    l >> p.jeu.GrainsJ1 >> p.jeu.GrainsJ2 >> p.jeu.tuzPlayer1 >> p.jeu.tuzPlayer2 >> p.resultat;
    std::string reste;
    PlateauOctets octets;
    // The stream is tested before the extra read: on a good line reading reste fails at the end,
    // which would make a later test of l false. versOctets is asked here because termesDe does not
    // look at its answer.
    return l && !(l >> reste) && (p.joueur == 1 || p.joueur == 2) && p.resultat >= 0 && p.resultat <= 2
           && tableauAdmissible(p.jeu) && totalGrains(p.jeu) == GrainsTotal && versOctets(p.jeu, octets);
}

// The threads share only the counter and the lock. Games reach ecrire in the order they finish,
// not in the order of their numbers.
void jouerPositions(int32_t parties, int32_t noeuds, uint64_t graine, int32_t travaux, int32_t pas,
                    const std::function<void(const std::vector<PositionEtiquetee>&)>& ecrire)
{
    std::atomic<int32_t> prochaine{0};
    std::mutex verrou;
    auto travail = [&] {
        TableTransposition table;
        for (int32_t n; (n = prochaine.fetch_add(1)) < parties;) {
            // Each game has its own generator, so its draws do not depend on which thread takes
            // it. With graine 2, game 5 is seeded with 2000006 + 5 = 2000011.
            std::mt19937_64 alea(graine * 1000003ull + static_cast<uint64_t>(n));
            const int32_t plis = 6 + static_cast<int32_t>(alea() % 4);
            T_TableauJeu jeu = positionDepart();
            int32_t joueur = 1, gagne = PartieEnCours;
            bool bon = false;
            for (uint8_t trou : ouvertureAuHasard(alea, plis)) {
                jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
                joueur = 3 - joueur;
            }
            // The table serves all the games of its thread; clearing it keeps one game's entries
            // from swaying the next one's moves.
            table.vider();
            std::vector<PositionEtiquetee> vues;
            while (gagne == PartieEnCours) {
                // Drawn before the move is chosen, so the position is kept with the side about to
                // play. pas must be at least 1, and 1 keeps every position. The 0 holds the
                // result's place until the game ends.
                if (alea() % static_cast<uint64_t>(pas) == 0)
                    vues.push_back({jeu, joueur, 0});
                const uint8_t trou =
                    penserMaitre(jeu, joueur == 1, Echeance::apresNoeuds(static_cast<uint64_t>(noeuds)), nullptr,
                                 &table, 1)
                        .trou;
                if (trou == 0)
                    break;
                jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
                joueur = 3 - joueur;
            }
            // jeu is now the final board, while each p keeps its own side to move. Stores of 82 to
            // 80 give 2 to positions where player 1 was to move and 0 to player 2's.
            for (PositionEtiquetee& p : vues) {
                const int32_t moi = p.joueur == 1 ? jeu.GrainsJ1 : jeu.GrainsJ2;
                const int32_t lui = p.joueur == 1 ? jeu.GrainsJ2 : jeu.GrainsJ1;
                p.resultat = moi > lui ? 2 : moi == lui ? 1 : 0;
            }
            // ecrire runs under the lock, one game at a time, so it needs no lock of its own
            // against these threads; a slow one holds up the others.
            const std::lock_guard<std::mutex> garde(verrou);
            ecrire(vues);
        }
    };
    std::vector<std::thread> fils;
    for (int32_t k = 0; k < travaux; ++k)
        fils.emplace_back(travail);
    // The threads use prochaine, verrou and the arguments by reference, so all must end before
    // this returns.
    for (std::thread& f : fils)
        f.join();
}

namespace {

// The columns of the regression: the stores, then each term weighted by
// the seeds left (its `debut` weight) and by the seeds gone (its `fin`).
constexpr int32_t NbColonnes = 1 + 2 * NbTermes;
using Ligne = std::array<double, NbColonnes>;

// Splits each term between its two weights by the share of seeds in play: with a quarter left, a
// term worth 8 puts 2 in its debut column and 6 in its fin column.
Ligne colonnes(const TermesPosition& t)
{
    Ligne x{};
    x[0] = t.kazans;
    const double enJeu = static_cast<double>(t.grainsEnJeu) / GrainsTotal;
    for (int32_t k = 0; k < NbTermes; ++k) {
        x[1 + k] = valeurDuTerme(t, k) * enJeu;
        x[1 + NbTermes + k] = valeurDuTerme(t, k) * (1 - enJeu);
    }
    return x;
}

// Expects a board versOctets accepts, as lirePosition ensures for those it reads.
TermesPosition termesDe(const PositionEtiquetee& p)
{
    PlateauOctets octets;
    versOctets(p.jeu, octets);
    return termesPosition(octets, p.joueur);
}

double perteLogistique(double y, double z)
{
    // -y log p - (1 - y) log (1 - p), p = 1 / (1 + exp(-z)), without overflow.
    const double l = z > 0 ? std::log1p(std::exp(-z)) : -z + std::log1p(std::exp(z));
    // l is -log p, and -log (1 - p) is l + z, so weighting them by y and 1 - y leaves this. At z =
    // 0 the loss is log 2, about 0.693, whatever y is.
    return l + (1 - y) * z;
}

// The best slope for fixed values, by Newton's method on one unknown.
double meilleureEchelle(const std::vector<double>& valeurs, const std::vector<double>& y, double& perte)
{
    double s = 0.01;
    for (int k = 0; k < 50; ++k) {
        double g = 0, h = 0;
        for (size_t i = 0; i < valeurs.size(); ++i) {
            const double p = 1 / (1 + std::exp(-s * valeurs[i]));
            g += (y[i] - p) * valeurs[i];
            h += p * (1 - p) * valeurs[i] * valeurs[i];
        }
        // g is the slope of the log-likelihood and h its curvature with the sign turned, so adding
        // g / h climbs towards the maximum.
        s += g / h;
    }
    perte = 0;
    for (size_t i = 0; i < valeurs.size(); ++i)
        perte += perteLogistique(y[i], s * valeurs[i]);
    perte /= static_cast<double>(valeurs.size());
    return s;
}

// Solves a x = b in place (Gauss with partial pivoting); a is n x n.
std::array<double, NbColonnes> resoudre(std::array<Ligne, NbColonnes> a, std::array<double, NbColonnes> b)
{
    for (int32_t c = 0; c < NbColonnes; ++c) {
        int32_t pivot = c;
        for (int32_t r = c + 1; r < NbColonnes; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        if (std::abs(a[c][c]) < 1e-12)
            continue; // a column that never varies in the data: its weight stays 0
        // Clears the column above the pivot as well as below, so a ends diagonal and needs no back
        // substitution.
        for (int32_t r = 0; r < NbColonnes; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c] / a[c][c];
            for (int32_t k = c; k < NbColonnes; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    std::array<double, NbColonnes> x{};
    // A skipped column still has its tiny diagonal here, since later steps touch only columns
    // further right; the same threshold recognises it.
    for (int32_t c = 0; c < NbColonnes; ++c)
        x[c] = std::abs(a[c][c]) < 1e-12 ? 0 : b[c] / a[c][c];
    return x;
}

} // namespace

Ajustement ajuster(const std::vector<PositionEtiquetee>& positions, const PoidsMaitre& depart,
                   const std::array<bool, NbTermes>& sans)
{
    Ajustement a;
    a.positions = static_cast<int32_t>(positions.size());
    std::vector<Ligne> x;
    std::vector<double> y, avant;
    for (const PositionEtiquetee& p : positions) {
        const TermesPosition t = termesDe(p);
        x.push_back(colonnes(t));
        // Zero columns give a zero gradient and zero rows in h, so resoudre returns a step of 0
        // and the weight never leaves 0.
        for (int32_t k = 0; k < NbTermes; ++k)
            if (sans[k])
                x.back()[1 + k] = x.back()[1 + NbTermes + k] = 0;
        y.push_back(p.resultat / 2.0);
        avant.push_back(valeurTermes(t, depart));
    }
    // Only the loss is kept: depart is judged at its own best slope, as the fitted weights are
    // below.
    meilleureEchelle(avant, y, a.perteAvant);

    // Newton's method on the log-likelihood, from the stores alone.
    std::array<double, NbColonnes> beta{};
    beta[0] = 0.1;
    for (int iteration = 0; iteration < 30; ++iteration) {
        std::array<Ligne, NbColonnes> h{};
        std::array<double, NbColonnes> g{};
        for (size_t i = 0; i < x.size(); ++i) {
            double z = 0;
            for (int32_t c = 0; c < NbColonnes; ++c)
                z += beta[c] * x[i][c];
            const double p = 1 / (1 + std::exp(-z)), w = p * (1 - p);
            for (int32_t c = 0; c < NbColonnes; ++c) {
                g[c] += (y[i] - p) * x[i][c];
                for (int32_t k = 0; k <= c; ++k)
                    h[c][k] += w * x[i][c] * x[i][k];
            }
        }
        // The sums filled only the lower half of a symmetric matrix; resoudre reads all of it.
        for (int32_t c = 0; c < NbColonnes; ++c)
            for (int32_t k = c + 1; k < NbColonnes; ++k)
                h[c][k] = h[k][c];
        const auto pas = resoudre(h, g);
        for (int32_t c = 0; c < NbColonnes; ++c)
            beta[c] += pas[c];
    }
    // The stores' weight is the unit: 10 a seed, so the others in hundredths
    // are 100 beta / beta[0].
    a.echelle = beta[0] / 10;
    // With beta[0] at 0.2 and a term at 0.05, the weight is 100 * 0.05 / 0.2 = 25.
    for (int32_t k = 0; k < NbTermes; ++k) {
        a.poids.debut[k] = static_cast<int32_t>(std::lround(100 * beta[1 + k] / beta[0]));
        a.poids.fin[k] = static_cast<int32_t>(std::lround(100 * beta[1 + NbTermes + k] / beta[0]));
    }
    std::vector<double> apres;
    for (size_t i = 0; i < positions.size(); ++i)
        apres.push_back(valeurTermes(termesDe(positions[i]), a.poids));
    // Rounding has moved the weights, so the slope and the loss are taken again from the whole
    // numbers that will be used, and replace the slope set from beta.
    a.echelle = meilleureEchelle(apres, y, a.perte);
    return a;
}

void ecrirePoids(std::ostream& sortie, const PoidsMaitre& poids)
{
    for (int32_t k = 0; k < NbTermes; ++k)
        sortie << NomsTermes[k] << '\t' << poids.debut[k] << '\t' << poids.fin[k] << '\n';
}

PoidsMaitre lirePoids(std::istream& entree, const std::string& nom)
{
    PoidsMaitre poids;
    std::array<bool, NbTermes> vus{};
    std::string ligne;
    // Skipped lines count too, so an error names the line as an editor numbers it.
    for (int32_t numero = 1; std::getline(entree, ligne); ++numero) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::istringstream l(ligne);
        std::string terme, reste;
        int32_t debut = 0, fin = 0;
        l >> terme >> debut >> fin;
        const auto k = std::find(NomsTermes.begin(), NomsTermes.end(), terme) - NomsTermes.begin();
        // An unknown name gives k == NbTermes, which must be tested before vus[k] to stay inside
        // the array.
        if (!l || (l >> reste) || k == NbTermes || vus[k])
            throw std::invalid_argument(nom + " line " + std::to_string(numero) + ": not <term> <debut> <fin> of a "
                                        + "term not given yet");
        vus[k] = true;
        poids.debut[k] = debut;
        poids.fin[k] = fin;
    }
    if (std::find(vus.begin(), vus.end(), false) != vus.end())
        throw std::invalid_argument(nom + ": a term is missing");
    return poids;
}

} // namespace pelumar
