// Keeps the game in play in the player's library as it is played: once each
// side has made a move it gets a row, and every change to its moves after
// that (a move, a take-back) is written at once.
#pragma once

#include "jeu/bibliotheque/bibliotheque.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelumar {

class T_GardeParties {
public:
    // `bibliotheque` gives the library to keep in, or nullptr when games
    // are not kept (turned off, or the library has a problem).
    explicit T_GardeParties(std::function<T_Bibliotheque*()> bibliotheque) : bibliotheque_(std::move(bibliotheque)) {}

    // The game in play as it stands now (nothing before its first move);
    // true when it has been written.
    bool suivre(const std::optional<T_PartieEnregistree>& partie);
    // The game is over or abandoned: it stays as kept, and whatever comes
    // before the next game's start belongs to no game.
    void terminer();
    // The row of the game in play, once it has one.
    std::optional<int64_t> id() const { return id_; }

private:
    std::function<T_Bibliotheque*()> bibliotheque_;
    std::optional<int64_t> id_;
    std::vector<int32_t> ecrits_; // the moves last written
    bool entreDeux_ = false;      // after a game, until the next one starts
};

} // namespace pelumar
