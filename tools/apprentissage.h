// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the master's weights are learnt from: positions of games of the master
// against itself, each labelled by the game's result, and the logistic fit of
// the weights to those results (pelumar-regler positions, ajuster).
#pragma once

#include "computer/termes_maitre.h"
#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <istream>
#include <string>
#include <vector>

namespace pelumar {

// A position of a game and how the game ended for the side to move there.
struct PositionEtiquetee {
    T_TableauJeu jeu;
    int32_t joueur = 1;   // to move
    int32_t resultat = 0; // 2 won, 1 drawn, 0 lost, for `joueur`
};

// "<joueur> <the 22 numbers> <resultat>"; read() gives false on any other
// line.
std::string ecrirePosition(const PositionEtiquetee& p);
bool lirePosition(const std::string& ligne, PositionEtiquetee& p);

// Plays `parties` games of the master against itself at `noeuds` positions
// a move on one thread each, `travaux` games at once, each from a random
// opening of 6 to 9 plies drawn from `graine` and the game's number, each
// from a cleared table. Of each game, one position in `pas` after the
// opening, drawn at random, goes to `ecrire` once the game is over.
void jouerPositions(int32_t parties, int32_t noeuds, uint64_t graine, int32_t travaux, int32_t pas,
                    const std::function<void(const std::vector<PositionEtiquetee>&)>& ecrire);

struct Ajustement {
    PoidsMaitre poids;
    double echelle = 0;               // the logistic's slope: the chances of a win are 1 / (1 + exp(-echelle * value))
    double perte = 0, perteAvant = 0; // mean log-loss of the fitted weights, and of `depart` at its best slope
    int32_t positions = 0;
};

// The weights that make the results most likely under a logistic law of the
// master's value (a draw half a win), the stores' weight held at 10 a seed:
// a logistic regression solved by Newton's method.
// The terms `sans` marks are left out: their weights stay 0.
Ajustement ajuster(const std::vector<PositionEtiquetee>& positions, const PoidsMaitre& depart,
                   const std::array<bool, NbTermes>& sans = {});

// The weights as the build reads them: "<term> <debut> <fin>" a line.
void ecrirePoids(std::ostream& sortie, const PoidsMaitre& poids);
// Reads them back, lines starting with '#' skipped; every term once, in any
// order. Throws std::invalid_argument naming `nom` and the bad line.
PoidsMaitre lirePoids(std::istream& entree, const std::string& nom);

} // namespace pelumar
