// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level: the computer plays the best move it can find in the
// time it is given, whatever the depth and difficulty settings. It deepens
// a search one ply at a time, as deep as the time allows, and keeps the best
// move of the last depth it completed. Its horizon is judged by more than
// the store difference (EvaluationMaitre), its values are its own, and it
// searches with a transposition table of its own, never the exact levels'.
#pragma once

#include "computer/compte.h"
#include "computer/echeance.h"
#include "computer/evaluation_maitre.h"
#include "computer/transposition.h"
#include "rules/octets.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

// The deepest the master goes: a game rarely lasts that many plies from any
// position where the search could still be deepening.
inline constexpr int32_t ProfondeurMaitreMax = 60;
// Always completed, whatever the time: a legal, sensible move in well under
// a millisecond.
inline constexpr int32_t ProfondeurMaitreMin = 4;

struct ChoixMaitre {
    uint8_t trou = 0;       // the hole to play, 1..9; 0 when the computer has no legal move
    int32_t profondeur = 0; // the deepest depth completed, in plies from this board, the move itself included
    int32_t valeur = 0;     // its value for the computer, in the master's units (see ValeurGagnee)
    uint64_t noeuds = 0;    // positions searched, both threads
    bool prouvee = false;   // the value is the game's: every line was searched to its end
    bool duLivre = false;   // played from the opening book (livre.h): nothing searched
};

// The master's move for the computer (player 1 when cpuEstJoueur1) on `jeu`.
// - Deepens from one ply until `echeance` is past, `arret` is set, the value
//   is proven or `profondeurMax` is reached; the depths up to
//   ProfondeurMaitreMin are always completed, so that a legal hole comes back
//   even when the time is already up. The hole is the best of the deepest
//   depth completed.
// - `echeance` may be moved from another thread while the search runs: with
//   no limit at first (while the person's move is shown), then now + 1 s.
// - Safe off the GUI thread; writes nothing program-wide. `table`: the
//   transposition table to use, by default the master's own program-wide one
//   (tableMaitre()); a search that runs at the same time as another on that
//   table may share it, but an independent window passes its own. `fils`:
//   threads, 0 for one per core.
// - Boards of more than 255 seeds, which no game reaches, are searched with
//   the store difference as the judgement of the horizon.
ChoixMaitre penserMaitre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Echeance& echeance,
                         const std::atomic<bool>* arret = nullptr, TableTransposition* table = nullptr, int fils = 0,
                         int32_t profondeurMax = ProfondeurMaitreMax);

// The master's value of `jeu` for `joueur` to move, searched exactly
// `profondeur` plies deep on a table of its own: a fixed function of the
// board and the depth, which penserMaitre's values are held to.
int32_t valeurMaitre(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur);

// The master's transposition table, apart from the exact levels' one.
TableTransposition& tableMaitre();

} // namespace pelumar
