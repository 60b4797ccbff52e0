// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A display that records what a visible move asks of it, in order.
#pragma once

#include "rules/affichage.h"

#include <string>
#include <vector>

namespace pelumar::test {

class AffichageEnregistre : public Affichage {
public:
    std::vector<std::string> etapes;
    std::vector<T_TableauJeu> publies;

    void message(std::string_view texte) override { etapes.push_back("message:" + std::string(texte)); }
    void pause(int ms) override { etapes.push_back("pause:" + std::to_string(ms)); }
    void publier(const T_TableauJeu& jeu) override
    {
        etapes.push_back("publier");
        publies.push_back(jeu);
    }
    void repeindre() override { etapes.push_back("repeindre"); }
    void pomper() override { etapes.push_back("pomper"); }
};

} // namespace pelumar::test
