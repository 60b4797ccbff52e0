// Listing the legal holes of a side, and counting move trees (perft).
#pragma once

#include "rules/jouer.h"

#include <array>
#include <cstdint>

namespace pelumar {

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
    int32_t gagne;
    bool bon;
    for (int32_t i = 1; i <= NbTrous; ++i) {
        Jouer(i, 3 - joueur, joueur, jeu, true, gagne, bon);
        if (bon)
            liste.coups[++liste.nb_coups] = static_cast<uint8_t>(i);
    }
    return liste;
}

struct ResultatPerft {
    uint64_t feuilles = 0; // positions reached at the depth, or where a side cannot move
    uint64_t fins = 0;     // game-ending moves at any ply
};

struct PartieAleatoire {
    T_TableauJeu jeu;
    int32_t joueur = 1; // to move
    int32_t gagne = 0;  // outcome of the last move
};

// Up to `plis` random legal moves from the start position, drawn with `alea`
// (a random bit generator); stops at the end of the game. For tests and
// benchmarks that need positions of real play.
template <class Generateur>
PartieAleatoire jouerAuHasard(Generateur& alea, int plis)
{
    PartieAleatoire p{positionDepart()};
    for (int n = 0; n < plis && p.gagne == 0; ++n) {
        const tcoups liste = coupsPossibles(p.jeu, p.joueur);
        bool bon;
        const auto trou = liste.coups[1 + alea() % liste.nb_coups];
        p.jeu = Jouer(trou, 3 - p.joueur, p.joueur, p.jeu, true, p.gagne, bon);
        p.joueur = 3 - p.joueur;
    }
    return p;
}

// Walks every line of `profondeur` plies, sides alternating, from `jeu` with
// `joueur` to move.
ResultatPerft perft(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur);

} // namespace pelumar
