// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A side's legal moves with the board after each, listed by one loop that
// everything else uses: the move list, perft, random play, the search and
// the choice.
#pragma once

#include "rules/jouer.h"

#include <array>
#include <cstdint>
#include <new>

namespace pelumar {

// A legal move and what it leads to.
struct CoupLegal {
    T_TableauJeu jeu; // the board after the move
    int32_t gagne;    // its outcome code
    uint8_t trou;
};

// Room for the moves of a node, left uninitialised: a board zeroed first
// would only be written over, and the search makes one of these at every
// node. Each move is built in place when it is played.
class CoupsLegaux {
public:
    CoupLegal* place(int32_t k) noexcept { return reinterpret_cast<CoupLegal*>(octets_) + k; }
    CoupLegal& operator[](int32_t k) noexcept { return *std::launder(place(k)); }
    const CoupLegal& operator[](int32_t k) const noexcept
    {
        return *std::launder(reinterpret_cast<const CoupLegal*>(octets_) + k);
    }

private:
    alignas(CoupLegal) unsigned char octets_[NbTrous * sizeof(CoupLegal)];
};

namespace detail {

// The loop itself: the k-th move Jouer accepts is built at place(k), the
// board Jouer returns being the one kept.
template <class Place, class Suite>
int32_t jouerChaqueCoup(const T_TableauJeu& jeu, int32_t joueur, Place&& place, Suite&& suite, uint8_t premier,
                        uint8_t second)
{
    int32_t n = 0;
    auto jouer = [&](uint8_t trou) {
        int32_t gagne;
        bool bon;
        const CoupLegal* coup =
            new (place(n)) CoupLegal{Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon), gagne, trou};
        if (!bon)
            return false;
        ++n;
        return suite(*coup);
    };
    if (premier != 0 && jouer(premier))
        return n;
    if (second != 0 && second != premier && jouer(second))
        return n;
    for (uint8_t trou = 1; trou <= NbTrous; ++trou)
        if (trou != premier && trou != second && jouer(trou))
            break;
    return n;
}

} // namespace detail

// The one loop over a side's moves: plays each hole of `joueur`'s own row
// with silent Jouer, `premier` and then `second` first when they are given
// (0: none), then the others in ascending order, and hands each move Jouer
// accepts to `suite(const CoupLegal&)`, which returns true to stop there.
// Returns the number of moves handed over.
template <class Suite>
int32_t pourChaqueCoup(const T_TableauJeu& jeu, int32_t joueur, Suite&& suite, uint8_t premier = 0, uint8_t second = 0)
{
    alignas(CoupLegal) unsigned char place[sizeof(CoupLegal)];
    return detail::jouerChaqueCoup(
        jeu, joueur, [&](int32_t) { return place; }, suite, premier, second);
}

// The same, keeping the moves: the k-th move accepted is played straight
// into coups[k], so that keeping it costs no copy of its board.
template <class Suite>
int32_t pourChaqueCoup(const T_TableauJeu& jeu, int32_t joueur, CoupsLegaux& coups, Suite&& suite, uint8_t premier = 0,
                       uint8_t second = 0)
{
    return detail::jouerChaqueCoup(
        jeu, joueur, [&](int32_t k) { return coups.place(k); }, suite, premier, second);
}

// Every legal move of `joueur` with its board, in ascending hole order.
struct ListeCoups {
    CoupsLegaux coups;
    int32_t n = 0;
};

inline ListeCoups listerCoups(const T_TableauJeu& jeu, int32_t joueur)
{
    ListeCoups liste;
    liste.n = pourChaqueCoup(jeu, joueur, liste.coups, [](const CoupLegal&) { return false; });
    return liste;
}

// Legal holes in ascending order in coups[1..nb_coups]; entries past
// nb_coups carry no meaning. Index 0 is unused so that the list stays 1-based.
struct tcoups {
    std::array<uint8_t, 10> coups;
    int32_t nb_coups = 0;
};

// The holes of player `joueur`'s own row that Jouer accepts on `jeu`.
inline tcoups coupsPossibles(const T_TableauJeu& jeu, int32_t joueur)
{
    tcoups liste;
    pourChaqueCoup(jeu, joueur, [&](const CoupLegal& c) {
        liste.coups[++liste.nb_coups] = c.trou;
        return false;
    });
    return liste;
}

struct ResultatPerft {
    uint64_t feuilles = 0; // positions reached at the depth, or where a side cannot move
    uint64_t fins = 0;     // game-ending moves at any ply
};

struct PositionAleatoire {
    T_TableauJeu jeu;
    int32_t joueur = 1; // to move
    int32_t gagne = 0;  // outcome of the last move
};

// Up to `plis` random legal moves from the start position, drawn with `alea`
// (a random bit generator); stops at the end of the game. For tests and
// benchmarks that need positions of real play.
template <class Generateur>
PositionAleatoire jouerAuHasard(Generateur& alea, int plis)
{
    PositionAleatoire p{positionDepart()};
    for (int n = 0; n < plis && p.gagne == 0; ++n) {
        const ListeCoups liste = listerCoups(p.jeu, p.joueur);
        const CoupLegal& coup = liste.coups[alea() % liste.n];
        p.jeu = coup.jeu;
        p.gagne = coup.gagne;
        p.joueur = 3 - p.joueur;
    }
    return p;
}

// Walks every line of `profondeur` plies, sides alternating, from `jeu` with
// `joueur` to move.
ResultatPerft perft(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur);

} // namespace pelumar
