// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The judge: every legal move of a position valued by the master's search
// in a given time, each value proven when every line after the move was
// searched to the end of the game, and the best line. The analysis window,
// the coach and the exercises judge with it; the exact levels never do.
//
// Threads: nothing here touches program-wide state; a call may run on any
// thread, on the table it is given, which it must have to itself meanwhile.
// Setting `arret` from any thread makes the call give up soon: a stopped
// call gives no result, never a wrong one.
#pragma once

#include "computer/juge_racine.h"
#include "computer/maitre.h"
#include "computer/transposition.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelumar {

// One legal move as the judge sees it, for the side that plays it.
struct T_Verdict {
    int32_t trou = 0;
    // Tenths of a seed, the master's units: an estimate, or, when proven,
    // the game's final margin (ValeurGagnee + 10 * margin for a win, minus
    // for a loss, 0 for a draw).
    int32_t valeur = 0;
    bool prouvee = false; // every line after the move searched to the game's end
    // The outcome is certain though the margin may not be: a value beyond
    // ValeurGagnee is won (or lost) by at least its margin, since the
    // opponent (or the side itself) has a way to the game's end that no
    // estimate at the horizon can match. Always true for a proven win or
    // loss; a draw is certain only when proven.
    bool issueSure = false;
    // The judge holds it firmly. The best move's value: proven, or of the
    // same sign (zero going with either) and within two seeds at the last
    // two depths (a certain outcome's margin is a bound that deepening
    // moves: firm only so). Another move's loss against the best: both
    // values held so, or, both estimates, a loss still of SeuilErreur seeds
    // once what it moved from the depth before is taken off it.
    bool ferme = false;
    int32_t profondeur = 0;     // the depth it was valued at, the move included
    std::vector<int32_t> ligne; // the move, then the best replies, sides alternating

    bool operator==(const T_Verdict&) const = default;
};

struct T_Jugement {
    int32_t joueur = 0;           // the side to move, 1 or 2
    std::vector<T_Verdict> coups; // every legal move, in hole order
    int32_t meilleurTrou = 0;     // 0 when the side to move has no legal move
    int32_t profondeur = 0;       // the deepest depth completed
    uint64_t noeuds = 0;
    // The values are the opening book's, judged at length beforehand: the
    // position is in it (the windows say « répertoire »).
    bool duLivre = false;

    const T_Verdict* verdict(int32_t trou) const;
    const T_Verdict* meilleur() const { return verdict(meilleurTrou); }
    // The best move's value minus that of `trou`, in tenths of a seed, from
    // this one search: 0 for moves that tie.
    int32_t perte(int32_t trou) const;
    // A mistake: a loss of at least SeuilErreur seeds that the judge holds
    // firmly (the move's `ferme`; and the loss not made of bounds
    // that may overstate it: two certain wins or two certain losses, not
    // proven, never make one), or a certain outcome thrown away
    // (a win into a draw or a loss, a draw into a loss), however small the
    // margins: a win by 2 turned into a loss by 1 is a mistake.
    bool erreur(int32_t trou) const;

    bool operator==(const T_Jugement&) const = default;
};

// Judges `jeu` with `joueur` to move for `millisecondes` (both cores when
// `fils` is 0). Nothing when stopped.
std::optional<T_Jugement> juger(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes,
                                TableTransposition& table, const std::atomic<bool>* arret = nullptr, int fils = 0);

// The judgement made of the search's values: firmness, the best move.
T_Jugement jugementDe(const JugeRacine& racine, int32_t joueur);

// A value in seeds, what is written on screen: a proven value's margin, an
// estimate's tenths / 10.
double enGraines(int32_t valeur);
// A proven (or certain) value's outcome for the side it belongs to: +1 won,
// 0 drawn, -1 lost. An estimate gives 0.
int32_t issue(int32_t valeur);

} // namespace pelumar
