// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixtures that read like the board: row 1 (top) then row 2 (bottom),
// each as nine counts from hole 1 to hole 9.
#pragma once

#include "rules/tableau.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace pelumar::test {

inline T_TableauJeu plateau(std::string_view rangee1, std::string_view rangee2, int32_t grainsJ1 = 0,
                            int32_t grainsJ2 = 0, int32_t tuz1 = PasDeTuz, int32_t tuz2 = PasDeTuz)
{
    T_TableauJeu jeu;
    auto lire = [&](std::string_view texte, int32_t rangee) {
        std::istringstream in{std::string(texte)};
        for (int32_t t = 1; t <= NbTrous; ++t)
            if (!(in >> jeu.tableau(rangee, t)))
                throw std::invalid_argument("a row needs nine counts");
    };
    lire(rangee1, 1);
    lire(rangee2, 2);
    jeu.GrainsJ1 = grainsJ1;
    jeu.GrainsJ2 = grainsJ2;
    jeu.tuzPlayer1 = tuz1;
    jeu.tuzPlayer2 = tuz2;
    return jeu;
}

inline std::string decrire(const T_TableauJeu& jeu)
{
    std::ostringstream out;
    for (int32_t r = 1; r <= 2; ++r) {
        out << "row " << r << ':';
        for (int32_t t = 1; t <= NbTrous; ++t)
            out << ' ' << jeu.tableau(r, t);
        out << "  ";
    }
    out << "J1=" << jeu.GrainsJ1 << " J2=" << jeu.GrainsJ2 << " tuz1=" << jeu.tuzPlayer1 << " tuz2=" << jeu.tuzPlayer2;
    return out.str();
}

} // namespace pelumar::test

namespace pelumar {
// Lets GoogleTest print boards in failure messages.
inline void PrintTo(const T_TableauJeu& jeu, std::ostream* os) { *os << test::decrire(jeu); }
} // namespace pelumar
