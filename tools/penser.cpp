// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/penser.h"

#include "computer/maitre.h"

#include <chrono>

namespace pelumar {

// Searches a position for the master level's move and writes the result as one line. The time
// limit holds in both modes; a node limit comes on top of it and forces a single thread, whatever
// fils says. Hole 0 from the search means no move.
std::string repondrePenser(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes,
                           std::optional<int32_t> noeuds, int fils)
{
    Echeance echeance = noeuds ? Echeance::apresNoeuds(static_cast<uint64_t>(*noeuds)) : Echeance();
    echeance.fixer(Echeance::Horloge::now() + std::chrono::milliseconds(millisecondes));
    const ChoixMaitre c = penserMaitre(jeu, cpuEstJoueur1, echeance, nullptr, nullptr, noeuds ? 1 : fils);
    if (c.trou == 0)
        return "none";
    return std::to_string(c.trou) + " depth " + std::to_string(c.profondeur) + " value " + std::to_string(c.valeur)
           + " nodes " + std::to_string(c.noeuds);
}

} // namespace pelumar
