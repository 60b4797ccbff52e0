#include "computer/choix.h"

#include "computer/minmax.h"
#include "computer/recherche.h"

#include <cmath>
#include <utility>

namespace pelumar {

int32_t difficulte = 0;
int32_t profondeur = 0;

// Best and second-best scores and their holes, in list order.
void classerCoupsCPU(T_EvaluationCPU& e)
{
    const int32_t n = e.coupsPossibles_.nb_coups;
    e.max = -999999.0;
    for (int32_t k = 1; k <= n; ++k) {
        const double valeur = e.tableauCoups[k].valeur;
        if (valeur > e.max)
            e.max = valeur;
    }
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

// Each candidate's score is the opponent's negamax value, negated. Scores
// below the second best never reach a list, so once two distinct scores are
// known a candidate is only searched far enough to show it stays below them
// (a window closed at the second best). Deepening one ply at a time, best
// candidates first, raises that bar early.
T_EvaluationCPU evaluerCoupsCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t prof, Precision precision,
                                const std::atomic<bool>* arret, uint64_t* noeuds, TableTransposition* table)
{
    T_EvaluationCPU e;
    const int32_t joueurCpu = cpuEstJoueur1 ? 1 : 2;
    const int32_t adversaire = 3 - joueurCpu;
    e.coupsPossibles_ = coupsPossibles(jeu, joueurCpu);
    const int32_t n = e.coupsPossibles_.nb_coups;

    std::array<T_TableauJeu, 10> jeuTemp;
    std::array<int32_t, 10> ordre{}; // candidate indices, best first
    for (int32_t k = 1; k <= n; ++k) {
        const uint8_t trou = e.coupsPossibles_.coups[k];
        int32_t gagne;
        bool coupAutorise;
        jeuTemp[k] = Jouer(trou, 3 - joueurCpu, joueurCpu, jeu, true, gagne, coupAutorise);
        e.tableauCoups[k] = {trou, -difference(jeuTemp[k], adversaire)};
        ordre[k - 1] = k;
    }

    Recherche recherche(table ? *table : tableTransposition(), arret);
    const int32_t profondeurFinale = prof < 0 ? 0 : prof;
    // Earlier iterations only order the candidates; same parity as the final
    // depth, whose values they resemble most.
    for (int32_t p = profondeurFinale <= 2 ? profondeurFinale : 2 - profondeurFinale % 2; p <= profondeurFinale;
         p += 2) {
        int32_t v1 = -Infini, v2 = -Infini; // best and second-best exact scores so far
        for (int32_t i = 0; i < n; ++i) {
            const int32_t k = ordre[i];
            const bool fenetre = precision == Precision::DeuxMeilleursScores && v2 > -Infini;
            // With the window, a result at or above -v2 + 1 means a score below v2.
            const int32_t valeur = -recherche.negamax(jeuTemp[k], adversaire, p, -Infini, fenetre ? -v2 + 1 : Infini);
            e.tableauCoups[k].valeur = valeur;
            if (valeur > v1) {
                v2 = v1;
                v1 = valeur;
            } else if (valeur < v1 && valeur > v2) {
                v2 = valeur;
            }
        }
        // Stable: equal scores keep the list order.
        for (int32_t i = 1; i < n; ++i)
            for (int32_t j = i; j > 0 && e.tableauCoups[ordre[j]].valeur > e.tableauCoups[ordre[j - 1]].valeur; --j)
                std::swap(ordre[j], ordre[j - 1]);
    }
    if (noeuds)
        *noeuds = recherche.noeuds();
    classerCoupsCPU(e);
    return e;
}

int32_t chancesMeilleurCoup(int32_t diff)
{
    const double x = std::sqrt(diff / 100.0) * 100.0;
    int32_t chances = 0;
    for (int32_t r = 0; r < 100; ++r)
        chances += x > r;
    return chances;
}

uint8_t choisirCoupCPU(const T_EvaluationCPU& e, int32_t diff, T_Hasard& hasard)
{
    const double x = std::sqrt(diff / 100.0) * 100.0;
    const int32_t r = hasard.tirer(100);
    const bool choixMeilleurCoup = x > r;
    if (choixMeilleurCoup || e.nb_meilleursCoups2 == 0)
        return e.meilleursCoups[hasard.tirer(e.nb_meilleursCoups) + 1];
    return e.meilleursCoups2[hasard.tirer(e.nb_meilleursCoups2) + 1];
}

uint8_t JouerCPU()
{
    const T_EvaluationCPU e = evaluerCoupsCPU(TableauJeu, joueurCPU, profondeur);
    if (e.coupsPossibles_.nb_coups == 0) {
        affichageJeu().message(MessageCPUBloque);
        return 0;
    }
    return choisirCoupCPU(e, difficulte, hasardJeu());
}

} // namespace pelumar
