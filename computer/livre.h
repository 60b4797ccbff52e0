// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: positions of the first plies judged at length once and
// for all, each legal move with its value. The judge takes a book position's
// values from it, and the master plays from it while the game is in it.
//
// Its text form, one position a line, sorted by the position's key (the
// board and the side to move, as the transposition table keys it):
//
//     <cpuIsPlayer1 0|1> <22 numbers> | <hole>:<value>[!]@<depth>[<<value before>] ...
//
// the side to move (1: player 1) and the position as the engine tool writes
// them, as exercises are written, then every legal move in hole
// order: its value for the side to move in the master's units, "!" when
// proven, the depth it was valued at (plies, the move included) and its
// value at the depth before. Lines that start with '#' are comments.
#pragma once

#include "computer/hasard.h"
#include "computer/maitre.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pelumar {

struct CoupLivre {
    uint8_t trou = 0;
    int16_t valeur = 0; // for the side to move, in the master's units (see ValeurGagnee)
    int16_t valeurPrecedente = 0;
    uint8_t profondeur = 0; // plies, the move included
    bool aPrecedente = false;
    bool prouvee = false;
};

struct PositionLivre {
    ClePosition cle;
    T_TableauJeu jeu;
    int32_t joueur = 1; // to move
    uint8_t nbCoups = 0;
    std::array<CoupLivre, NbTrous> coups{}; // in hole order
    // The greatest value among the moves.
    int32_t meilleureValeur() const;
};

class Livre {
public:
    Livre() = default; // empty: no position is in it

    // Reads the text form strictly: the position's numbers, seeds and tuz as
    // play leaves them, every legal move once and no other, the lines in the
    // order of their keys, each key once. Throws std::invalid_argument
    // naming the line and its first fault.
    static Livre lire(std::string_view texte);
    // The book of these positions, each key once (else
    // std::invalid_argument), in any order.
    static Livre depuis(std::vector<PositionLivre> positions);

    // The book's entry for `jeu` with `joueur` to move, or null.
    const PositionLivre* trouver(const T_TableauJeu& jeu, int32_t joueur) const;
    const std::vector<PositionLivre>& positions() const { return positions_; }

private:
    std::vector<PositionLivre> positions_; // sorted by key
};

// Key order, the order of the text form's lines.
bool avantCle(const ClePosition& a, const ClePosition& b);

// The book built into the program (docs/livre.txt), read on first use.
const Livre& livreOuvertures();

// How far below the best a move the master plays from the book may be, in
// tenths of a seed.
inline constexpr int32_t EcartLivreMaitre = 10;

// The master's pick in a book position: a move within EcartLivreMaitre of
// the best, drawn with weights that fall from the best (EcartLivreMaitre + 1)
// to a move a whole seed below it (1), so that games vary.
const CoupLivre& choisirDansLivre(const PositionLivre& position, Hasard& hasard);

// The master's move from `livre` while the position is in it (the value and
// depth the book's; no position searched), else by penserMaitre with the
// same arguments: a match's master told ",book".
ChoixMaitre coupMaitre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Echeance& echeance, Hasard& hasard,
                       const std::atomic<bool>* arret = nullptr, TableTransposition* table = nullptr, int fils = 0,
                       int32_t profondeurMax = ProfondeurMaitreMax, const Livre& livre = livreOuvertures());

} // namespace pelumar
