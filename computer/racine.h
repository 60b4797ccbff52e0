// The root of the computer's search: the score of every candidate move.
#pragma once

#include "computer/compte.h"
#include "computer/transposition.h"
#include "rules/octets.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>

namespace pelumar {

template <class P>
struct CandidatRacine {
    P jeu; // the board after the candidate move, opponent to move
    int32_t valeur = 0;
};

// Sets each candidate's score: the opponent's minimax value at `profondeur`,
// negated. With `deuxMeilleurs`, only scores that reach the best or the
// second-best value are exact; the others are upper bounds below the second
// best. `fils` threads share the work (1 or 2); the scores do not depend on
// it, only the time and the node count do. Returns what the search did.
template <class P>
CompteRecherche scorerCandidats(CandidatRacine<P>* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
                                bool deuxMeilleurs, TableTransposition& table, const std::atomic<bool>* arret,
                                int fils);

// The threads a search uses by default: both cores when there are two.
int filsParDefaut();

} // namespace pelumar
