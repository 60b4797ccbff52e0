// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/partie/partie.h"

#include "computer/minmax.h"

namespace pelumar {

bool joueur = false;
int32_t nbjoueurs = 0;
int32_t colonneCPU = 0;
int32_t profondeurConseil = 4;
bool maitre = false;

// Both flags use true for player 1, so equality means it is the computer's turn.
bool tourDeLOrdinateur() { return nbjoueurs == 1 && joueur == joueurCPU; }

bool maitreEnJeu() { return nbjoueurs == 1 && maitre; }

int32_t joueurDeLOrdinateur() { return joueurCPU ? 1 : 2; }

// Player 1 sows row 2, so this is 3 minus joueurDeLOrdinateur().
int32_t rangeeDeLOrdinateur() { return joueurCPU ? 2 : 1; }

} // namespace pelumar
