// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/octets.h"

namespace pelumar {

bool versOctets(const T_TableauJeu& jeu, PlateauOctets& plateau) noexcept
{
    // Refused before anything is written, so plateau keeps its old contents.
    if (!tableauAdmissible(jeu) || totalGrains(jeu) > 255 || jeu.tuzPlayer1 < -1 || jeu.tuzPlayer1 > NbTrous
        || jeu.tuzPlayer2 < -1 || jeu.tuzPlayer2 > NbTrous)
        return false;
    plateau.mots = {0, 0, 0};
    // Byte 19 goes to word 2, shifted by 24. The OR relies on the words being cleared above, and
    // the mask keeps a tuz of -1 to the single byte 0xFF.
    auto poser = [&](int32_t i, uint32_t v) { plateau.mots[i >> 3] |= uint64_t{v & 0xFF} << (8 * (i & 7)); };
    for (int32_t i = 0; i < NbCases; ++i)
        poser(i, static_cast<uint32_t>(jeu.tableau.anneau[i]));
    poser(18, static_cast<uint32_t>(jeu.GrainsJ1));
    poser(19, static_cast<uint32_t>(jeu.GrainsJ2));
    poser(20, static_cast<uint32_t>(jeu.tuzPlayer1));
    poser(21, static_cast<uint32_t>(jeu.tuzPlayer2));
    return true;
}

T_TableauJeu depuisOctets(const PlateauOctets& plateau) noexcept
{
    T_TableauJeu jeu;
    for (int32_t i = 0; i < NbCases; ++i)
        jeu.tableau.anneau[i] = static_cast<int32_t>(plateau.octet(i));
    jeu.GrainsJ1 = plateau.grainsJ1();
    jeu.GrainsJ2 = plateau.grainsJ2();
    // The tuz bytes are read as signed, which turns 0xFF back into -1.
    jeu.tuzPlayer1 = plateau.tuzJ1();
    jeu.tuzPlayer2 = plateau.tuzJ2();
    return jeu;
}

} // namespace pelumar
