// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer of the player's openings: for a position, each legal move
// with the opening book's value, how often the person played it and how
// often his opponents did in his kept games, and how those games ended for
// him. Every position of every game is indexed once, by its key (the board
// and the side to move, as the transposition table keys it), so that a
// position reached by another order of moves counts with the others and an
// answer takes a binary search and a pass over the games that reached it.
#pragma once

#include "computer/livre.h"
#include "jeu/analyse/juge.h"
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/statistiques.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pelumar {

// An opponent as rangAdversaire places him.
using T_RangAdversaire = std::tuple<int, int32_t, int32_t>;

// The games that count: against one opponent or any, the person on one
// side (1 or 2) or either (0).
struct T_FiltreOuvertures {
    std::optional<T_RangAdversaire> adversaire;
    int32_t camp = 0;
};

// One legal move of the position.
struct T_CoupOuverture {
    int32_t trou = 0;
    bool auRepertoire = false;               // the opening book holds the position
    T_Verdict repertoire;                    // then the book's verdict, for the side to move
    int32_t parVous = 0, parAdversaires = 0; // times played in the games that count
    // How those games ended for the person; unfinished ones are in neither.
    int32_t victoires = 0, nulles = 0, defaites = 0;

    int32_t joues() const { return parVous + parAdversaires; }
    // In %, draws counting half; nothing without a finished game.
    std::optional<double> score() const;
};

struct T_PositionOuverture {
    // Every legal move, the most played first, then by the book's value
    // (the book's moves before the others), then by hole.
    std::vector<T_CoupOuverture> coups;
    int32_t parties = 0; // the games that count that reached it
    bool duLivre = false;
};

class T_ExplorateurOuvertures {
public:
    // Adds a kept game with its moves from the start position; its moves
    // stop at the first the rules refuse.
    void ajouter(const T_PartieGardee& partie, const std::vector<int32_t>& trous);

    // `jeu` with `joueur` to move.
    T_PositionOuverture position(const T_TableauJeu& jeu, int32_t joueur, const T_FiltreOuvertures& filtre,
                                 const Livre& livre = livreOuvertures()) const;

    // Sorts the index, which the first question after a game was added does
    // otherwise: on the worker that read the games, so that the first
    // question on the GUI thread is as quick as the others. One thread at a
    // time asks or adds.
    void indexer() const;

    // The opponents met, in the library's order, with their names.
    const std::vector<std::pair<T_RangAdversaire, std::string>>& adversaires() const { return adversaires_; }
    size_t nbParties() const { return parties_.size(); }

private:
    struct Passage {
        ClePosition cle;
        uint32_t partie;
        uint8_t trou;
    };
    struct Partie {
        T_RangAdversaire adversaire;
        int32_t camp; // the person's side (player 1 between two people)
        T_Issue issue;
    };
    // Sorted by key on the first question after a game was added.
    mutable std::vector<Passage> passages_;
    mutable bool tries_ = true;
    std::vector<Partie> parties_;
    std::vector<std::pair<T_RangAdversaire, std::string>> adversaires_;
};

// Every kept game of `bibliotheque`, through its list and each game's text.
// A game whose text does not read is left out and counted in `illisibles`.
// Nothing when `arret` is set meanwhile, or when the library has a problem.
std::optional<T_ExplorateurOuvertures>
lireOuvertures(T_Bibliotheque& bibliotheque, const std::atomic<bool>* arret = nullptr, int32_t* illisibles = nullptr);

} // namespace pelumar
