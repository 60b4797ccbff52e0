// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the game in play, for the take-back, the replay and the
// game's record. No Qt.
#pragma once

#include "jeu/enregistrement/rejeu.h"
#include "rules/tableau.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pelumar {

// One accepted move, with what it needs to be taken back and played again.
struct T_CoupNote {
    int32_t joueur = 1; // who played: 1 or 2
    int32_t trou = 0;   // 1..9, in his own row
    bool parOrdinateur = false;
    T_TableauJeu avant{};
    T_TableauJeu apres{};
    int32_t colonneCPUAvant = 0; // the computer's mark before the move

    bool operator==(const T_CoupNote&) const = default;
};

// What the board window shows of a position between two moves.
struct T_Position {
    T_TableauJeu jeu;
    bool joueur = true; // player 1 to move
    int32_t colonneCPU = 0;
};

// What a move did, for the game's record: a tuz claimed, the seeds that
// reached each store. "—" when nothing was taken. The move that ends the
// game also says where the seeds left on the board went: to their row's
// owner, whoever moved.
std::string effetDuCoup(const T_CoupNote& coup);

// The moves of a game replayed (jeu/enregistrement/rejeu.h), as far as they could be
// played, as the record keeps them: the moves of the sides that
// `parOrdinateur` names (index 1 and 2) are the computer's, and its mark
// follows them.
std::vector<T_CoupNote> coupsNotes(const T_PartieRejouee& partie, const std::array<bool, 3>& parOrdinateur);

// Where a game taken up after `anterieurs` starts: the board after them,
// the side to move next, and, against the computer, its mark on the last
// hole that its side played in them (`colonneCPU` as it is when it played
// none there).
T_Position positionDeReprise(const std::vector<T_CoupNote>& anterieurs, bool contreLOrdinateur,
                             int32_t joueurOrdinateur, int32_t colonneCPU);

class T_Historique {
public:
    void vider();
    // The game starts after `anterieurs`, moves played before it from the
    // start position: they stay in the record and are never taken back.
    void commencerApres(std::vector<T_CoupNote> anterieurs);
    size_t nbAnterieurs() const { return debut_; }
    // A move has been shown. A person's move also forgets what could be
    // played again: the game has taken another road.
    void noter(const T_CoupNote& coup);

    // Against the computer a take-back goes back to the person's last move,
    // its reply included, so that the person is to move again; between two
    // people it takes back the last move. Nothing to take back before a
    // person has moved (the computer's opening stays), nor before the moves
    // the game started after.
    bool peutAnnuler(bool contreLOrdinateur) const;
    T_Position annuler(bool contreLOrdinateur);
    // Plays the last take-back again, move for move, with no new choice.
    bool peutRetablir() const { return !retablissables_.empty(); }
    T_Position retablir();

    const std::vector<T_CoupNote>& coups() const { return coups_; }
    // One line for the engine tool's review: "Pelumar", then every hole
    // played from the start position, in order.
    std::string enLigne() const;

private:
    std::vector<T_CoupNote> coups_;
    size_t debut_ = 0;                                    // the moves before the game's own
    std::vector<std::vector<T_CoupNote>> retablissables_; // the last take-back at the back
};

} // namespace pelumar
