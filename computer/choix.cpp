// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/choix.h"

#include "computer/minmax.h"
#include "computer/racine.h"

#include <cmath>
#include <utility>

namespace pelumar {

// Scores the computer's holes by search, ranks them into a best and a second-best list, then draws
// one hole from a list picked by the difficulty. evaluerCoupsCPU fills an EvaluationCPU and has
// classerCoupsCPU rank it; deciderCoupCPU deals with an empty evaluation before choisirCoupCPU
// draws. These steps work on their arguments, apart from the shared table used when none is given;
// JouerCPU ties them to the program-wide settings, board and random source.
int32_t difficulte = 0;
int32_t profondeur = 0;

// Best and second-best scores and their holes, in list order.
void classerCoupsCPU(EvaluationCPU& e)
{
    const int32_t n = e.coupsPossibles_.nb_coups;
    e.max = -999999.0;
    for (int32_t k = 1; k <= n; ++k) {
        const double valeur = e.tableauCoups[k].valeur;
        if (valeur > e.max)
            e.max = valeur;
    }
    // Needs the final max, hence a second pass. Scores 5, 9, 9, 3 give max 9 and max2 5, so two
    // holes in the first list and one in the second. If all are equal, max2 keeps its floor value
    // and the second list stays empty.
    e.max2 = -999999.0;
    for (int32_t k = 1; k <= n; ++k) {
        const double valeur = e.tableauCoups[k].valeur;
        if (valeur > e.max2 && valeur < e.max)
            e.max2 = valeur;
    }
    e.nb_meilleursCoups = 0;
    e.nb_meilleursCoups2 = 0;
    for (int32_t k = 1; k <= n; ++k)
        if (static_cast<double>(e.tableauCoups[k].valeur) == e.max)
            e.meilleursCoups[++e.nb_meilleursCoups] = e.tableauCoups[k].coup;
    for (int32_t k = 1; k <= n; ++k)
        if (static_cast<double>(e.tableauCoups[k].valeur) == e.max2)
            e.meilleursCoups2[++e.nb_meilleursCoups2] = e.tableauCoups[k].coup;
}

EvaluationCPU evaluerCoupsCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t prof, Precision precision,
                              const std::atomic<bool>* arret, CompteRecherche* compte, TableTransposition* table,
                              int fils)
{
    EvaluationCPU e;
    const int32_t joueurCpu = cpuEstJoueur1 ? 1 : 2;
    // The scores are the same whichever form of the board the search plays on.
    const CompteRecherche c = selonForme(jeu, [&]<class P>(const P&) {
        std::vector<CoupRacine<P>> candidats = coupsRacine<P>(jeu, joueurCpu);
        const int32_t n = static_cast<int32_t>(candidats.size());
        // Writes each score into its candidate. In the two-best mode, a skipped hole's upper bound
        // has to stay below the second-best score, or the ranking would list that hole.
        const CompteRecherche compteRacine = scorerCandidats(candidats.data(), n, 3 - joueurCpu, prof < 0 ? 0 : prof,
                                                             precision == Precision::DeuxMeilleursScores,
                                                             table ? *table : tableTransposition(), arret, fils);
        e.coupsPossibles_.nb_coups = n;
        // Shifts from the 0-based vector to the 1-based arrays; slot 0 stays unused.
        for (int32_t k = 1; k <= n; ++k) {
            e.coupsPossibles_.coups[k] = candidats[k - 1].trou;
            e.tableauCoups[k] = {candidats[k - 1].trou, candidats[k - 1].valeur};
        }
        return compteRacine;
    });
    if (compte)
        *compte = c;
    classerCoupsCPU(e);
    return e;
}

namespace {

// The difficulty rule: the best list for a draw r of 0..99 below
// 10·sqrt(difficulte), computed in double precision.
bool choixMeilleurCoup(int32_t diff, int32_t r) { return std::sqrt(diff / 100.0) * 100.0 > r; }

} // namespace

// Counts the winning draws with the same test the choice uses, so both agree: at 25 the limit is
// 50, draws 0 to 49 pass, and the result is 50.
int32_t chancesMeilleurCoup(int32_t diff)
{
    int32_t chances = 0;
    for (int32_t r = 0; r < 100; ++r)
        chances += choixMeilleurCoup(diff, r);
    return chances;
}

uint8_t choisirCoupCPU(const EvaluationCPU& e, int32_t diff, Hasard& hasard)
{
    // The draw stands left of the || so that it happens even when the second list is empty;
    // swapping the operands would shift later random numbers.
    if (choixMeilleurCoup(diff, hasard.tirer(100)) || e.nb_meilleursCoups2 == 0)
        return e.meilleursCoups[hasard.tirer(e.nb_meilleursCoups) + 1];
    return e.meilleursCoups2[hasard.tirer(e.nb_meilleursCoups2) + 1];
}

DecisionCPU deciderCoupCPU(const EvaluationCPU& e, int32_t diff, Hasard& hasard)
{
    // Must come first: with no hole, both lists are empty and there is no index to draw.
    if (e.coupsPossibles_.nb_coups == 0)
        return {0, MessageCPUBloque};
    return {choisirCoupCPU(e, diff, hasard), nullptr};
}

uint8_t JouerCPU()
{
    const DecisionCPU decision =
        deciderCoupCPU(evaluerCoupsCPU(TableauJeu, joueurCPU, profondeur), difficulte, hasardJeu());
    if (decision.message)
        affichageJeu().message(decision.message);
    return decision.trou;
}

} // namespace pelumar
