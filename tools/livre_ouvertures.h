// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book's making (pelumar-livre): positions judged at length,
// taken best-first from the start position, so that the main lines go
// deepest; and the check of a sample of them by a judge given more time.
#pragma once

#include "computer/livre.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelumar {

struct ReglagesLivre {
    int32_t positions = 2000;     // the size to reach
    int32_t millisecondes = 5000; // each position's judgement
    int fils = 2;                 // threads of each judgement
    int paralleles = 2;           // positions judged at once
    // Every position of the first plies goes in, whatever the moves that
    // lead to it; beyond them, those of the moves within `ecart` (tenths of
    // a seed) of the best.
    int32_t plisComplets = 2;
    int32_t ecart = 20;
    // What a position costs: its plies, and this many more for each seed
    // lost along the way. The cheapest go in first.
    int32_t plisParGraine = 4;
};

struct PositionAJuger {
    T_TableauJeu jeu;
    int32_t joueur = 1;
    int32_t pli = 0;  // from the start position, along its cheapest way
    int32_t cout = 0; // in tenths of a ply
};

// The positions the book takes next, cheapest first (then by key), at most
// `nombre`; none once every way the settings follow ends in the book.
std::vector<PositionAJuger> prochainesPositions(const Livre& livre, const ReglagesLivre& reglages, size_t nombre);

// The book in the file `chemin`: std::runtime_error when the file cannot be
// read, std::invalid_argument when it is not a book.
Livre lireLivre(const std::string& chemin);

// The book's text form, as Livre::lire reads it.
std::string texteLivre(const Livre& livre);

// `jeu`, `joueur` to move, judged for the book: every legal move's value at
// the deepest depth completed in `millisecondes`, and at the depth before.
PositionLivre jugerPourLivre(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes, int fils,
                             TableTransposition& table);

// Reads the book in `chemin` (none yet: the start), adds positions until it
// holds `reglages.positions` or nothing is left to add, and writes it back
// whole after each round, so that a run cut short loses at most the
// positions being judged and starts again where it stopped. `journal` gets
// one line per position judged. Throws std::runtime_error when the file
// cannot be read or written, std::invalid_argument when it is not a book.
Livre etendreLivre(const std::string& chemin, const ReglagesLivre& reglages,
                   const std::function<void(const std::string&)>& journal);

// The book's figures: its positions by ply along their cheapest ways, and
// its main line (the best move from the start while the book has the
// position).
std::string chiffresLivre(const Livre& livre, const ReglagesLivre& reglages);

// Judges `echantillon` positions of the book drawn from `graine` again, at
// `reglages.millisecondes` each, and tells how far the book agrees: its
// best move within 2 seeds of the new best, the same best, each move's value
// and its loss against the best within 2 seeds (a longer judgement reaches
// other depths, whose values all move together). One line per position to
// `journal`, then the totals line.
std::string verifierLivre(const Livre& livre, int32_t echantillon, uint64_t graine, const ReglagesLivre& reglages,
                          const std::function<void(const std::string&)>& journal);

} // namespace pelumar
