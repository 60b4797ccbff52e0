// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises' follow-up kept in the player's library, behind the
// practice's storage interface.
#pragma once

#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/exercices/entrainement.h"

namespace pelumar {

// Lets the practice code work on the player's library through its storage interface. Each call is
// handed on to the library, and nothing is cached here.
class T_StockageBibliotheque : public T_StockageExercices {
public:
    explicit T_StockageBibliotheque(T_Bibliotheque& bibliotheque) : bibliotheque_(bibliotheque) {}
    std::vector<T_SuiviExercice> suivis() override { return bibliotheque_.suivisExercices(); }
    bool noter(const T_SuiviExercice& suivi) override { return bibliotheque_.noterExercice(suivi); }
    // Before any exercise rating is stored, the player starts from the default T_CoteGlicko, so
    // callers always get a usable rating.
    T_CoteGlicko coteJoueur() override { return bibliotheque_.coteExercices().value_or(T_CoteGlicko{}); }
    bool noterCoteJoueur(const T_CoteGlicko& cote) override { return bibliotheque_.noterCoteExercices(cote); }
    std::vector<T_ARevoir> aRevoir() override { return bibliotheque_.aRevoir(); }
    bool ajouterARevoir(const std::vector<T_ARevoir>& items) override { return bibliotheque_.ajouterARevoir(items); }
    bool noterARevoir(const T_ARevoir& item) override { return bibliotheque_.noterARevoir(item); }

private:
    // Held by reference and not owned: the library must outlive this object.
    T_Bibliotheque& bibliotheque_;
};

} // namespace pelumar
