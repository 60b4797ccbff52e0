// The moves of the game in play, for the take-back, the replay and the
// game's record. No Qt.
#pragma once

#include "rules/tableau.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelumar {

// One accepted move, with what it needs to be taken back and played again.
struct T_CoupJoue {
    int32_t joueur = 1; // who played: 1 or 2
    int32_t trou = 0;   // 1..9, in his own row
    bool parOrdinateur = false;
    T_TableauJeu avant{};
    T_TableauJeu apres{};
    int32_t colonneCPUAvant = 0; // the computer's mark before the move
};

// What the board window shows of a position between two moves.
struct T_Position {
    T_TableauJeu jeu;
    bool joueur = true; // player 1 to move
    int32_t colonneCPU = 0;
};

// What a move did, for the game's record: a tuz claimed, the seeds that
// reached each store. "—" when nothing was taken.
std::string effetDuCoup(const T_CoupJoue& coup);

class T_Historique {
public:
    void vider();
    // A move has been shown. A person's move also forgets what could be
    // played again: the game has taken another road.
    void noter(const T_CoupJoue& coup);

    // Against the computer a take-back goes back to the person's last move,
    // its reply included, so that the person is to move again; between two
    // people it takes back the last move. Nothing to take back before a
    // person has moved (the computer's opening stays).
    bool peutAnnuler(bool contreLOrdinateur) const;
    T_Position annuler(bool contreLOrdinateur);
    // Plays the last take-back again, move for move, with no new choice.
    bool peutRetablir() const { return !retablissables_.empty(); }
    T_Position retablir();

    const std::vector<T_CoupJoue>& coups() const { return coups_; }
    // One line for the engine tool's review: "Pelumar", then every hole
    // played from the start position, in order.
    std::string enLigne() const;

private:
    std::vector<T_CoupJoue> coups_;
    std::vector<std::vector<T_CoupJoue>> retablissables_; // the last take-back at the back
};

} // namespace pelumar
