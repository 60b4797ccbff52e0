// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/partie/historique.h"

#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/enregistrement/typographie.h"
#include "rules/jouer.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace pelumar {

// Keeps the played moves in one flat list, each with its full boards before and after, so a
// take-back or a replay restores stored positions instead of working out the rules again. A
// take-back cuts the tail of the list into a group on a stack, and a replay pops that group back.
// The free functions put a move's effect into words and build the list for a game that is taken up
// again. Neither annuler nor retablir checks that it has something to do: ask peutAnnuler, with
// the same argument, or peutRetablir first.
void T_Historique::vider()
{
    coups_.clear();
    debut_ = 0;
    retablissables_.clear();
}

void T_Historique::commencerApres(std::vector<T_CoupNote> anterieurs)
{
    vider();
    coups_ = std::move(anterieurs);
    debut_ = coups_.size();
}

void T_Historique::noter(const T_CoupNote& coup)
{
    if (!coup.parOrdinateur)
        retablissables_.clear();
    coups_.push_back(coup);
}

bool T_Historique::peutAnnuler(bool contreLOrdinateur) const
{
    // The search starts at the game's own moves, so a person's move among the earlier ones does
    // not count.
    const auto siens = coups_.begin() + static_cast<std::ptrdiff_t>(debut_);
    if (!contreLOrdinateur)
        return siens != coups_.end();
    return std::any_of(siens, coups_.end(), [](const T_CoupNote& c) { return !c.parOrdinateur; });
}

T_Position T_Historique::annuler(bool contreLOrdinateur)
{
    auto debut = coups_.end();
    // Steps back over the computer's trailing moves. The loop is bounded by the start of the list,
    // not by debut_: it stops in time because peutAnnuler has found a person's move at or after
    // debut_.
    if (contreLOrdinateur)
        while (debut != coups_.begin() && std::prev(debut)->parOrdinateur)
            --debut;
    --debut; // the person's move
    const T_CoupNote& premier = *debut;
    // Copied out before the erase below, which ends the life of the move that premier refers to.
    const T_Position avant{premier.avant, premier.joueur == 1, premier.colonneCPUAvant};
    retablissables_.emplace_back(debut, coups_.end());
    coups_.erase(debut, coups_.end());
    return avant;
}

T_Position T_Historique::retablir()
{
    std::vector<T_CoupNote> groupe = std::move(retablissables_.back());
    retablissables_.pop_back();
    T_Position apres;
    for (const T_CoupNote& c : groupe) {
        // Only the last pass counts. After a person's 4 and the computer's 7, the mark is 7; a
        // person's move alone leaves the mark as it was.
        apres = {c.apres, c.joueur != 1, c.parOrdinateur ? c.trou : c.colonneCPUAvant};
        // Not through noter, which would drop the remaining groups at a person's move.
        coups_.push_back(c);
    }
    return apres;
}

namespace {

bool plateauVide(const T_TableauJeu& jeu)
{
    return std::all_of(jeu.tableau.anneau.begin(), jeu.tableau.anneau.end(), [](int32_t n) { return n == 0; });
}

// The move's own doing between two boards: a tuz claimed, the seeds that
// reached each store.
std::string effetEntre(int32_t joueur, const T_TableauJeu& avant, const T_TableauJeu& apres)
{
    const bool j1 = joueur == 1;
    const int32_t gain = j1 ? apres.GrainsJ1 - avant.GrainsJ1 : apres.GrainsJ2 - avant.GrainsJ2;
    const int32_t gainAdverse = j1 ? apres.GrainsJ2 - avant.GrainsJ2 : apres.GrainsJ1 - avant.GrainsJ1;
    const int32_t tuzAvant = j1 ? avant.tuzPlayer1 : avant.tuzPlayer2;
    const int32_t tuzApres = j1 ? apres.tuzPlayer1 : apres.tuzPlayer2;
    std::string effet;
    auto ajouter = [&](const std::string& morceau) { effet += (effet.empty() ? "" : ", ") + morceau; };
    if (tuzApres != tuzAvant)
        ajouter("tuz au trou " + std::to_string(tuzApres));
    if (gain > 0)
        ajouter("prend " + graines(gain));
    if (gainAdverse > 0)
        ajouter(graines(gainAdverse) + " à l'adversaire");
    return effet;
}

} // namespace

// A move that ends the game is shown again to find the board before the
// sweep: what the move did is told apart from where the sweep sent the
// seeds left, each row's to its owner.
std::string effetDuCoup(const T_CoupNote& c)
{
    T_TableauJeu avantBalayage = c.apres;
    // Seeds before and none after mean that the move ended with the sweep.
    if (plateauVide(c.apres) && !plateauVide(c.avant)) {
        AffichagePlateaux vues;
        int32_t gagne = 0;
        bool bon = false;
        // The row is the one facing the player's number: player 1 plays row 2, player 2 row 1.
        Jouer(c.trou, 3 - c.joueur, c.joueur, c.avant, vues, gagne, bon);
        // The last board shown is the swept one, so the one before it is wanted. Without it,
        // avantBalayage stays equal to c.apres and everything counts as the move's own gain.
        if (bon && vues.plateaux.size() >= 2)
            avantBalayage = vues.plateaux[vues.plateaux.size() - 2];
    }
    std::string effet = effetEntre(c.joueur, c.avant, avantBalayage);
    // "fin de partie : 24 graines restantes au joueur 1, 28 au joueur 2"
    std::string fin;
    for (int32_t joueur : {1, 2}) {
        const int32_t n =
            joueur == 1 ? c.apres.GrainsJ1 - avantBalayage.GrainsJ1 : c.apres.GrainsJ2 - avantBalayage.GrainsJ2;
        if (n <= 0)
            continue;
        fin += fin.empty() ? "fin de partie\u00a0: " + graines(n) + (n > 1 ? " restantes" : " restante")
                           : ", " + std::to_string(n);
        fin += " au joueur " + std::to_string(joueur);
    }
    if (!fin.empty())
        effet += (effet.empty() ? "" : "\u00a0; ") + fin;
    return effet.empty() ? "—" : effet;
}

std::vector<T_CoupNote> coupsNotes(const T_PartieRejouee& partie, const std::array<bool, 3>& parOrdinateur)
{
    std::vector<T_CoupNote> coups;
    int32_t colonne = 0;
    for (size_t k = 0; k < partie.trous.size(); ++k) {
        const int32_t joueur = joueurDuCoup(k);
        const bool ordinateur = parOrdinateur[size_t(joueur)];
        coups.push_back({joueur, partie.trous[k], ordinateur, partie.positions[k], partie.positions[k + 1], colonne});
        // Updated after the push, since a note holds the mark before its move: for holes 5, 3, 6
        // with the 3 the computer's, the marks are 0, 0, 3.
        if (ordinateur)
            colonne = partie.trous[k];
    }
    return coups;
}

T_Position positionDeReprise(const std::vector<T_CoupNote>& anterieurs, bool contreLOrdinateur,
                             int32_t joueurOrdinateur, int32_t colonneCPU)
{
    if (anterieurs.empty())
        return {positionDepart(), true, colonneCPU};
    T_Position position{anterieurs.back().apres, anterieurs.back().joueur == 2, colonneCPU};
    if (contreLOrdinateur) {
        // Searched from the end and by side, not by parOrdinateur, so a hole that a person played
        // for that side counts too.
        const auto sien = std::find_if(anterieurs.rbegin(), anterieurs.rend(),
                                       [&](const T_CoupNote& c) { return c.joueur == joueurOrdinateur; });
        if (sien != anterieurs.rend())
            position.colonneCPU = sien->trou;
    }
    return position;
}

std::string T_Historique::enLigne() const
{
    std::string ligne(MotPelumar);
    for (const T_CoupNote& c : coups_)
        ligne += ' ' + std::to_string(c.trou);
    return ligne;
}

} // namespace pelumar
