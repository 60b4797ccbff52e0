// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tableau.h"

#include <stdexcept>
#include <string>

namespace pelumar {

T_TableauJeu TableauJeu{};

namespace {

[[noreturn]] void horsLimites(int32_t rangee, int32_t trou)
{
    throw std::out_of_range("case (rangée " + std::to_string(rangee) + ", trou " + std::to_string(trou)
                            + ") hors du plateau\u00a0: rangée 1..2, trou 1..9");
}

int32_t indiceVerifie(int32_t rangee, int32_t trou)
{
    // Checked first because indice tests nothing itself: row 3, hole 4 would give 18 - 4 = 14, the
    // same entry as row 1, hole 4.
    if ((rangee != 1 && rangee != 2) || trou < 1 || trou > NbTrous)
        horsLimites(rangee, trou);
    return T_Tableau::indice(rangee, trou);
}

} // namespace

int32_t& T_Tableau::operator()(int32_t rangee, int32_t trou) { return anneau[indiceVerifie(rangee, trou)]; }

int32_t T_Tableau::operator()(int32_t rangee, int32_t trou) const { return anneau[indiceVerifie(rangee, trou)]; }

T_TableauJeu positionDepart() noexcept
{
    T_TableauJeu jeu;
    // 18 holes of 9 seeds make 162, which is GrainsTotal.
    jeu.tableau.anneau.fill(9);
    jeu.GrainsJ1 = 0;
    jeu.GrainsJ2 = 0;
    // Set explicitly because the fields default to 0, which is not the "no tuz" value.
    jeu.tuzPlayer1 = PasDeTuz;
    jeu.tuzPlayer2 = PasDeTuz;
    return jeu;
}

void ReinitialiserJeu() { TableauJeu = positionDepart(); }

void caseSuivante(int32_t trou, int32_t joueur, int32_t& trou_suiv, int32_t& joueur_suiv)
{
    if (joueur != 1 && joueur != 2)
        return;
    // horsLimites throws, so the outputs are still untouched when the hole is bad.
    if (trou < 1 || trou > NbTrous)
        horsLimites(joueur, trou);
    // The modulo closes the ring: row 1, hole 1 is entry 17, and 18 % 18 = 0 is row 2, hole 1. Row
    // 2, hole 9 goes from entry 8 to 9, which is row 1, hole 9.
    const int32_t suivant = (T_Tableau::indice(joueur, trou) + 1) % NbCases;
    trou_suiv = T_Tableau::trouDe(suivant);
    joueur_suiv = T_Tableau::rangeeDe(suivant);
}

bool tableauAdmissible(const T_TableauJeu& jeu) noexcept
{
    // With 20 counts of at most 100000, the sum stays within 2000000.
    auto dansLimites = [](int32_t n) { return n >= 0 && n <= GrainsMaxParCompte; };
    for (int32_t n : jeu.tableau.anneau)
        if (!dansLimites(n))
            return false;
    return dansLimites(jeu.GrainsJ1) && dansLimites(jeu.GrainsJ2);
}

int64_t totalGrains(const T_TableauJeu& jeu) noexcept
{
    // Widening the first operand makes the addition 64-bit, so two large stores cannot overflow
    // int32_t.
    int64_t total = int64_t{jeu.GrainsJ1} + jeu.GrainsJ2;
    for (int32_t n : jeu.tableau.anneau)
        total += n;
    return total;
}

} // namespace pelumar
