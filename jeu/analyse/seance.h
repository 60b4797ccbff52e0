// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The games studied in this session, the one under study first: what the
// analysis window's "Partie précédente" goes back to, so that a game pasted
// or played in a hurry never loses the one under study. No Qt.
#pragma once

#include "jeu/enregistrement/fichier.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pelumar {

class T_PartiesEtudiees {
public:
    struct Entree {
        T_PartieEnregistree partie;
        std::string chemin; // the file it was opened from or saved to; empty: none
    };
    static constexpr size_t Capacite = 8;

    // `partie` is now under study: it comes first, an equal one further down
    // is dropped (its file is the new one), and beyond Capacite the oldest goes. A game without moves
    // is not one to go back to.
    void etudiee(const T_PartieEnregistree& partie, const std::string& chemin);
    const std::vector<Entree>& entrees() const { return entrees_; }

private:
    std::vector<Entree> entrees_;
};

} // namespace pelumar
