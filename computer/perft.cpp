#include "computer/coups.h"

namespace pelumar {

ResultatPerft perft(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    ResultatPerft total;
    if (profondeur <= 0) {
        total.feuilles = 1;
        return total;
    }
    bool aJoue = false;
    for (int32_t i = 1; i <= NbTrous; ++i) {
        int32_t gagne;
        bool bon;
        const T_TableauJeu apres = Jouer(i, 3 - joueur, joueur, jeu, true, gagne, bon);
        if (!bon)
            continue;
        aJoue = true;
        total.fins += gagne != PartieEnCours;
        const ResultatPerft sous = perft(apres, 3 - joueur, profondeur - 1);
        total.feuilles += sous.feuilles;
        total.fins += sous.fins;
    }
    if (!aJoue)
        total.feuilles = 1;
    return total;
}

} // namespace pelumar
