// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The two forms of a board the search plays on, behind one face: the byte
// board, whose moves are worked out on words, and the full record for the
// boards too big for bytes (more than 255 seeds, which no game reaches), whose
// moves go through Jouer. The search is written once for both.
#pragma once

#include "rules/jouer.h"
#include "rules/octets.h"
#include "rules/tableau.h"

#include <cstdint>

namespace pelumar {

// The leaf value seen by `joueur`: his store minus the other's.
constexpr int32_t difference(const T_TableauJeu& jeu, int32_t joueur) noexcept
{
    return joueur == 1 ? jeu.GrainsJ1 - jeu.GrainsJ2 : jeu.GrainsJ2 - jeu.GrainsJ1;
}

inline int32_t difference(const PlateauOctets& p, int32_t joueur) noexcept
{
    const int32_t d = p.grainsJ1() - p.grainsJ2();
    return joueur == 1 ? d : -d;
}

// The moves of player J on a board: jouer() gives the board after hole
// `trou` (1..9) and false when Jouer refuses it, when `apres` means nothing.
template <class P, int32_t J>
class Coups;

template <int32_t J>
class Coups<PlateauOctets, J> {
public:
    explicit Coups(const PlateauOctets& p) noexcept : coups_(p) {}

    [[gnu::always_inline]] bool jouer(int32_t trou, PlateauOctets& apres) const noexcept
    {
        const int32_t d = coups_.depart(trou);
        if (d < 0)
            return false;
        int32_t gagne;
        apres = coups_.jouer(d, gagne);
        return true;
    }

private:
    CoupsOctets<J> coups_;
};

// The store difference J sees after each of his moves, for the last ply:
// differenceApres() is false when Jouer refuses the move.
template <class P, int32_t J>
class Gains;

template <int32_t J>
class Gains<PlateauOctets, J> : public GainsOctets<J> {
public:
    using GainsOctets<J>::GainsOctets;
};

template <int32_t J>
class Coups<T_TableauJeu, J> {
public:
    explicit Coups(const T_TableauJeu& jeu) noexcept : jeu_(jeu) {}

    bool jouer(int32_t trou, T_TableauJeu& apres) const
    {
        const std::optional<T_TableauJeu> coup = jouerSilencieux(jeu_, J, trou);
        if (coup)
            apres = *coup;
        return coup.has_value();
    }

private:
    const T_TableauJeu& jeu_;
};

template <int32_t J>
class Gains<T_TableauJeu, J> {
public:
    explicit Gains(const T_TableauJeu& jeu) noexcept : coups_(jeu) {}

    bool differenceApres(int32_t trou, int32_t& d) const
    {
        T_TableauJeu apres;
        if (!coups_.jouer(trou, apres))
            return false;
        d = difference(apres, J);
        return true;
    }

private:
    Coups<T_TableauJeu, J> coups_;
};

} // namespace pelumar
