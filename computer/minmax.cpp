#include "computer/minmax.h"

#include "computer/coups.h"

namespace pelumar {

bool joueurCPU = false;

namespace {

// Plain minimax, every line to the full depth.
int32_t minimax(const T_TableauJeu& jeu, int32_t prof, bool estMax, bool cpu1)
{
    const int32_t joueurCpu = cpu1 ? 1 : 2;
    const int32_t joueur = estMax ? joueurCpu : 3 - joueurCpu;
    const tcoups liste = coupsPossibles(jeu, joueur);
    if (prof == 0 || liste.nb_coups == 0)
        return valeurFeuille(jeu, cpu1);
    int32_t meilleur = estMax ? -2147483647 : 2147483647;
    for (int32_t k = 1; k <= liste.nb_coups; ++k) {
        int32_t gagne;
        bool bon;
        const T_TableauJeu suite = Jouer(liste.coups[k], 3 - joueur, joueur, jeu, true, gagne, bon);
        if (!bon)
            continue;
        const int32_t score = minimax(suite, prof - 1, !estMax, cpu1);
        if (estMax ? score > meilleur : score < meilleur)
            meilleur = score;
    }
    return meilleur;
}

} // namespace

int32_t valeurMinMax(const T_TableauJeu& jeu, int32_t prof, bool estMax, bool cpuEstJoueur1, const std::atomic<bool>*)
{
    return minimax(jeu, prof, estMax, cpuEstJoueur1);
}

int32_t ValeurMinMax(const T_TableauJeu& jeu, int32_t prof, bool estMax, int32_t& gagne)
{
    gagne = 0;
    return valeurMinMax(jeu, prof, estMax, joueurCPU);
}

} // namespace pelumar
