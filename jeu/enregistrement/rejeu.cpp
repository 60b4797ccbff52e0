// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/enregistrement/rejeu.h"

namespace pelumar {

// A refused move ends the loop without throwing: the caller gets the playable prefix, with erreur
// set. positions, trous and gagne change together at the end of a turn, so they describe the same
// moves.
T_PartieRejouee rejouerPartie(const std::vector<int32_t>& trous)
{
    T_PartieRejouee partie;
    partie.positions.reserve(trous.size() + 1);
    // The start position goes in first, so fin() has a board to return even for an empty list.
    partie.positions.push_back(positionDepart());
    for (size_t k = 0; k < trous.size(); ++k) {
        const int32_t trou = trous[k];
        const int32_t joueur = joueurDuCoup(k);
        const T_TableauJeu& jeu = partie.positions.back();
        // Tested before the range, so a hole 12 after the end is reported as PartieFinie and not
        // HorsLimites.
        if (partie.gagne != PartieEnCours) {
            partie.erreur.emplace(k + 1, trou, T_CoupIllegal::Genre::PartieFinie);
            break;
        }
        if (trou < 1 || trou > NbTrous) {
            partie.erreur.emplace(k + 1, trou, T_CoupIllegal::Genre::HorsLimites);
            break;
        }
        // Jouer writes its outcome into a local, so a refused move leaves partie.gagne as the last
        // good move set it.
        int32_t gagne = PartieEnCours;
        bool bon = false;
        T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        if (!bon) {
            partie.erreur.emplace(k + 1, trou, T_CoupIllegal::Genre::Refuse, refusDe(trou, 3 - joueur, joueur, jeu));
            break;
        }
        partie.positions.push_back(apres);
        partie.trous.push_back(trou);
        partie.gagne = gagne;
    }
    return partie;
}

T_Resultat resultatDesKazans(const T_TableauJeu& fin)
{
    if (fin.GrainsJ1 > fin.GrainsJ2)
        return T_Resultat::VictoireJ1;
    if (fin.GrainsJ2 > fin.GrainsJ1)
        return T_Resultat::VictoireJ2;
    return T_Resultat::Nulle;
}

T_Resultat resultatPartie(const T_PartieRejouee& partie)
{
    return partie.gagne == PartieEnCours ? T_Resultat::EnCours : resultatDesKazans(partie.fin());
}

} // namespace pelumar
