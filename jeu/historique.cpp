/*
 * Keeps the moves played in one list and the undone ones as a stack of groups, so that one redo
 * restores just what one undo took away. Undoing and redoing both return the position to show,
 * rebuilt from the boards stored with each move. The same records give a move's effect in words
 * and the game as one line of holes.
 */
#include "jeu/historique.h"

#include <algorithm>
#include <iterator>

namespace pelumar {

void T_Historique::vider()
{
    coups_.clear();
    retablissables_.clear();
}

void T_Historique::noter(const T_CoupJoue& coup)
{
    // A new move by the person makes the undone groups obsolete; a computer's move leaves them.
    if (!coup.parOrdinateur)
        retablissables_.clear();
    coups_.push_back(coup);
}

bool T_Historique::peutAnnuler(bool contreLOrdinateur) const
{
    if (!contreLOrdinateur)
        return !coups_.empty();
    // Against the computer there must be a move of the person's to take back: a lone opening move
    // by the computer cannot be undone.
    return std::any_of(coups_.begin(), coups_.end(), [](const T_CoupJoue& c) { return !c.parOrdinateur; });
}

T_Position T_Historique::annuler(bool contreLOrdinateur)
{
    auto debut = coups_.end();
    // Skips the computer's moves at the end, so its reply goes together with the person's move
    // before it. `peutAnnuler` must hold for the same argument, or the step back below would leave
    // the list.
    if (contreLOrdinateur)
        while (debut != coups_.begin() && std::prev(debut)->parOrdinateur)
            --debut;
    --debut; // the person's move
    const T_CoupJoue& premier = *debut;
    // Built before the erase, which ends the life of the move `premier` refers to.
    const T_Position avant{premier.avant, premier.joueur == 1, premier.colonneCPUAvant};
    retablissables_.emplace_back(debut, coups_.end());
    coups_.erase(debut, coups_.end());
    return avant;
}

T_Position T_Historique::retablir()
{
    // Needs at least one undone group.
    std::vector<T_CoupJoue> groupe = std::move(retablissables_.back());
    retablissables_.pop_back();
    T_Position apres;
    for (const T_CoupJoue& c : groupe) {
        // The last move of the group decides the result: the other side is to move, and the column
        // is the computer's hole if it played, else the one held before the move.
        apres = {c.apres, c.joueur != 1, c.parOrdinateur ? c.trou : c.colonneCPUAvant};
        coups_.push_back(c);
    }
    return apres;
}

std::string effetDuCoup(const T_CoupJoue& c)
{
    auto graines = [](int32_t n) { return std::to_string(n) + (n > 1 ? " graines" : " graine"); };
    const bool j1 = c.joueur == 1;
    const int32_t gain = j1 ? c.apres.GrainsJ1 - c.avant.GrainsJ1 : c.apres.GrainsJ2 - c.avant.GrainsJ2;
    const int32_t gainAdverse = j1 ? c.apres.GrainsJ2 - c.avant.GrainsJ2 : c.apres.GrainsJ1 - c.avant.GrainsJ1;
    const int32_t tuzAvant = j1 ? c.avant.tuzPlayer1 : c.avant.tuzPlayer2;
    const int32_t tuzApres = j1 ? c.apres.tuzPlayer1 : c.apres.tuzPlayer2;
    std::string effet;
    auto ajouter = [&](const std::string& morceau) { effet += (effet.empty() ? "" : ", ") + morceau; };
    if (tuzApres != tuzAvant)
        ajouter("tuz au trou " + std::to_string(tuzApres));
    if (gain > 0)
        ajouter("prend " + graines(gain));
    if (gainAdverse > 0)
        ajouter(graines(gainAdverse) + " à l'adversaire");
    return effet.empty() ? "—" : effet;
}

std::string T_Historique::enLigne() const
{
    std::string ligne = "Pelumar";
    for (const T_CoupJoue& c : coups_)
        ligne += ' ' + std::to_string(c.trou);
    return ligne;
}

} // namespace pelumar
