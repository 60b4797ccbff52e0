/*
 * Replays a list of holes through the silent rules and, on the way, scores each one against the
 * best hole of the board it was played on. The first hole that cannot be played ends the replay
 * with an exception.
 */
#include "jeu/revue.h"

#include "computer/choix.h"
#include "rules/jouer.h"

namespace pelumar {

Revue revoir(int32_t profondeur, const std::vector<int32_t>& trous)
{
    Revue revue;
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    int32_t gagne = PartieEnCours;
    for (size_t n = 0; n < trous.size(); ++n) {
        const int32_t trou = trous[n];
        // Tested before the next hole, so a game may end on its last move.
        if (gagne != PartieEnCours)
            throw CoupIllegal(n + 1, trou, CoupIllegal::Genre::PartieFinie);
        if (trou < 1 || trou > NbTrous)
            throw CoupIllegal(n + 1, trou, CoupIllegal::Genre::HorsLimites);
        bool bon = false;
        const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        if (!bon)
            throw CoupIllegal(n + 1, trou, CoupIllegal::Genre::Refuse, refusDe(trou, 3 - joueur, joueur, jeu));
        // Scores the board before the move, so jeu advances only afterwards.
        const T_EvaluationCPU e = evaluerCoupsCPU(jeu, joueur == 1, profondeur, Precision::ToutesLesValeurs);
        for (int32_t k = 1; k <= e.coupsPossibles_.nb_coups; ++k)
            if (e.tableauCoups[k].coup == trou)
                revue.coups.push_back({trou, static_cast<int32_t>(e.max) - e.tableauCoups[k].valeur});
        jeu = apres;
        joueur = 3 - joueur;
    }
    revue.fin = jeu;
    return revue;
}

} // namespace pelumar
