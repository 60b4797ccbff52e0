// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state of the game in play that the windows own. The board
// (TableauJeu) lives with the rules, the computer's settings (joueurCPU,
// difficulte, profondeur) with the computer. Everything on the GUI thread.
#pragma once

#include <cstdint>

namespace pelumar {

extern bool joueur;        // true: player 1 to move
extern int32_t nbjoueurs;  // 1 against the computer, 2 for two people
extern int32_t colonneCPU; // the computer's last hole, 0 before its first; kept between games
// The start window's depth, written at every "Jouer", two players or one:
// the advice searches as deep as the computer would.
extern int32_t profondeurConseil;
// The master level against the computer, written with joueurCPU: the
// computer then plays the best move it finds in its time, whatever
// profondeur and difficulte say.
extern bool maitre;
// The master thinks while the person's move is sown, and this long at most
// once it is shown.
inline constexpr int DelaiMaitreMs = 1000;

// The computer moves exactly when it plays and holds the turn.
bool tourDeLOrdinateur();
// A game against the master level.
bool maitreEnJeu();

// Player number (1 or 2) and row (2 or 1) of the computer.
int32_t joueurDeLOrdinateur();
int32_t rangeeDeLOrdinateur();

} // namespace pelumar
