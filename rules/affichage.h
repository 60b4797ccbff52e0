// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The display steps of a move played on screen. The rules call them at fixed
// occasions; the board window supplies them, tests record them.
#pragma once

#include "rules/tableau.h"

#include <string_view>
#include <vector>

namespace pelumar {

inline constexpr int PauseSemisMs = 200;

class Affichage {
public:
    virtual ~Affichage() = default;
    // A modal message; returns once the user has closed it.
    virtual void message(std::string_view texte) = 0;
    // Blocks for the given time (200 ms between two sown seeds).
    virtual void pause(int millisecondes) = 0;
    // Shows the move's working board: by default it becomes TableauJeu.
    virtual void publier(const T_TableauJeu& jeu) { TableauJeu = jeu; }
    // Repaints the board at once, from TableauJeu.
    virtual void repeindre() = 0;
    // Lets the pending events run.
    virtual void pomper() = 0;
};

// The display behind Jouer's visible mode when none is installed: it only
// publishes, as a headless program needs.
class AffichagePublieSeulement : public Affichage {
public:
    void message(std::string_view) override {}
    void pause(int) override {}
    void repeindre() override {}
    void pomper() override {}
};

// A display that keeps the boards a move shows, in order, and nothing else:
// the last but one is the board before the end-of-game sweep, when there is
// one.
class AffichagePlateaux final : public Affichage {
public:
    std::vector<T_TableauJeu> plateaux;
    void message(std::string_view) override {}
    void pause(int) override {}
    void publier(const T_TableauJeu& jeu) override { plateaux.push_back(jeu); }
    void repeindre() override {}
    void pomper() override {}
};

// The display used by Jouer(..., silencieux = false, ...). Never null;
// installing nullptr restores the publish-only display.
Affichage& affichageJeu() noexcept;
void installerAffichageJeu(Affichage* affichage) noexcept;

} // namespace pelumar
