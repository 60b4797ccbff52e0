// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game in play in the player's library as it is played: once each
// side has made a move it gets a row, and every change to its moves after
// that (a move, a take-back) is written at once; taken back to where it
// started, its row goes. A write the library cannot make now (another
// program's lock, a full disk) waits in memory and is made with the next
// change, at the game's end, or during the next game: the player is told
// when it lasts, and again when keeping resumes.
#pragma once

#include "jeu/bibliotheque/bibliotheque.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

class T_GardeParties {
public:
    // `bibliotheque` gives the library to keep in, or nullptr when games
    // are not kept (turned off, or the library has a problem).
    explicit T_GardeParties(std::function<T_Bibliotheque*()> bibliotheque) : bibliotheque_(std::move(bibliotheque)) {}

    // The game in play as it stands now: nothing before its first move, or
    // once taken back to where it started; true when it has been written.
    bool suivre(const std::optional<T_PartieEnregistree>& partie);
    // The game is over or abandoned: it stays as kept (written now, or as
    // soon as it can be), and whatever comes before the next game's start
    // belongs to no game. True when something has been written.
    bool terminer();
    // The row of the game in play, once it has one.
    std::optional<int64_t> id() const { return courante_.id; }
    // Whether a change waits to be written.
    bool enAttente() const;

    // What the player is to be told now, once: keeping held up for a while,
    // or keeping resumed after it was.
    std::optional<std::string> avis();

    // Writes a held-up game must wait for before the player is told, a full
    // disk apart, which is told at once.
    static constexpr int32_t EchecsAvantAvis = 3;

private:
    // A game's row and what is still to be written to it.
    struct Suivie {
        std::optional<int64_t> id;
        std::vector<int32_t> ecrits;                // the moves last written
        std::optional<T_PartieEnregistree> aEcrire; // its state, when not written yet
        bool aEffacer = false;                      // taken back to where it started
    };
    // Writes what waits, the ended games first; true when something has
    // been written.
    bool vider();
    bool ecrire(T_Bibliotheque& b, Suivie& s);
    // Drops what waits: none of it is to be written.
    void oublier();

    std::function<T_Bibliotheque*()> bibliotheque_;
    Suivie courante_;
    std::vector<Suivie> finies_;                // ended games whose last state waits
    bool entreDeux_ = false;                    // after a game, until the next one starts
    int32_t echecs_ = 0;                        // writes in a row that could not be made
    std::optional<T_ProblemeBibliotheque> dit_; // what held keeping up, once told
    std::optional<std::string> avis_;
};

} // namespace pelumar
