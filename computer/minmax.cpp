// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/minmax.h"

#include "computer/recherche.h"

namespace pelumar {

bool joueurCPU = false;

// A maximising level is the computer to move; a minimising level is the
// opponent, whose best is the computer's worst: value = -negamax.
int32_t valeurMinMax(const T_TableauJeu& jeu, int32_t profondeur, bool estMax, bool cpuEstJoueur1,
                     const std::atomic<bool>* arret)
{
    const int32_t joueurCpu = cpuEstJoueur1 ? 1 : 2;
    const int32_t aJouer = estMax ? joueurCpu : 3 - joueurCpu;
    TableTransposition& table = tableTransposition();
    table.nouvelleRecherche();
    const int32_t p = profondeur < 0 ? 0 : profondeur;
    PlateauOctets octets;
    const int32_t v = versOctets(jeu, octets) ? Recherche<PlateauOctets>(table, arret).valeurExacte(octets, aJouer, p)
                                              : Recherche<T_TableauJeu>(table, arret).valeurExacte(jeu, aJouer, p);
    return estMax ? v : -v;
}

int32_t ValeurMinMax(const T_TableauJeu& jeu, int32_t profondeur, bool estMax, int32_t& gagne)
{
    gagne = 0;
    return valeurMinMax(jeu, profondeur, estMax, joueurCPU);
}

} // namespace pelumar
