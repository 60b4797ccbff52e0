// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The search's byte board against Jouer on any board it holds: the same move
// gives the same board, the same outcome code and the same refusal.
#include "rules/octets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pelumar;
    if (size < 24)
        return 0;
    // 18 holes and 2 stores from the bytes, cut down to 255 seeds in all;
    // the two tuz fields in -1..9; then the hole and the player.
    T_TableauJeu jeu;
    int32_t total = 0;
    auto compte = [&](uint8_t octet) {
        const int32_t n = std::min<int32_t>(octet % 64 == 63 ? octet : octet % 24, 255 - total);
        total += n;
        return n;
    };
    for (int32_t i = 0; i < NbCases; ++i)
        jeu.tableau.anneau[i] = compte(data[i]);
    jeu.GrainsJ1 = compte(data[18]);
    jeu.GrainsJ2 = compte(data[19]);
    jeu.tuzPlayer1 = data[20] % 11 - 1;
    jeu.tuzPlayer2 = data[21] % 11 - 1;
    const int32_t trou = 1 + data[22] % NbTrous;
    const int32_t joueur = 1 + data[23] % 2;

    PlateauOctets p;
    if (!versOctets(jeu, p) || !(depuisOctets(p) == jeu))
        std::abort();
    int32_t gagne = -1, gagneOctets = -1;
    bool bon = false;
    const T_TableauJeu attendu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
    PlateauOctets apres = p;
    if (jouerOctets(p, trou, joueur, apres, gagneOctets) != bon)
        std::abort();
    if (bon ? !(depuisOctets(apres) == attendu) || gagneOctets != gagne : !(apres == p))
        std::abort();
    return 0;
}
