// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/analyse_juge.h"

#include "jeu/analyse/analyse.h"
#include "jeu/analyse/pourquoi.h"

#include <stdexcept>

namespace pelumar {

// Turns the judge's verdicts on a position into what is told of the move played from it.
// jugerPartie has juger value the board before each move, then lireJugement reads that single
// judgement for the hole played, and bilanJuge totals one side's results.
T_JugementCoup lireJugement(const T_TableauJeu& avant, const T_Jugement& jugement, int32_t trou)
{
    const T_Verdict* joue = jugement.verdict(trou);
    const T_Verdict* meilleur = jugement.meilleur();
    if (!joue || !meilleur)
        throw std::invalid_argument("lireJugement: a hole the side cannot play");
    T_JugementCoup c;
    c.trou = trou;
    c.joueur = jugement.joueur;
    c.joue = *joue;
    c.meilleurTrou = jugement.meilleurTrou;
    c.meilleur = *meilleur;
    c.perte = jugement.perte(trou);
    c.ferme = joue->ferme;
    c.erreur = jugement.erreur(trou);
    // perte is in tenths and SeuilErreur in seeds, so the limit is 50 for a threshold of 5: a loss
    // of 49 is never doubtful. A mistake or a firm loss is left out, so no move is both erreur and
    // douteux.
    c.douteux = !c.erreur && !c.ferme && c.perte >= 10 * SeuilErreur;
    // The verdict's value is the mover's: 30 for player 2 becomes -30 on player 1's curve.
    c.valeurJ1 = jugement.joueur == 1 ? joue->valeur : -joue->valeur;
    c.pourquoi = pourquoi(avant, jugement, trou);
    // A full copy, so the result stays usable after the caller's judgement is gone.
    c.jugement = jugement;
    return c;
}

bool jugerPartie(const T_PartieRejouee& partie, int32_t millisecondes, TableTransposition& table,
                 const std::function<void(size_t, const T_JugementCoup&)>& resultat, const std::atomic<bool>* arret,
                 size_t premier, int fils)
{
    for (size_t k = premier; k < partie.trous.size(); ++k) {
        const auto j = juger(partie.positions[k], joueurDuCoup(k), millisecondes, table, arret, fils);
        if (!j)
            return false;
        if (resultat)
            resultat(k, lireJugement(partie.positions[k], *j, partie.trous[k]));
    }
    // False too when the stop comes after the last move was told.
    return !(arret && arret->load(std::memory_order_relaxed));
}

T_BilanJuge bilanJuge(const std::vector<std::optional<T_JugementCoup>>& jugements, int32_t joueur)
{
    T_BilanJuge bilan;
    for (size_t k = 0; k < jugements.size(); ++k) {
        if (joueurDuCoup(k) != joueur || !jugements[k])
            continue;
        ++bilan.coups;
        bilan.perte += jugements[k]->perte;
        bilan.erreurs += jugements[k]->erreur;
        bilan.douteux += jugements[k]->douteux;
    }
    return bilan;
}

} // namespace pelumar
