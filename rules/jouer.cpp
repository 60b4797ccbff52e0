#include "rules/jouer.h"

#include <stdexcept>
#include <string>

namespace pelumar {

namespace {
AffichagePublieSeulement affichageParDefaut;
Affichage* affichageInstalle = &affichageParDefaut;
} // namespace

Affichage& affichageJeu() noexcept { return *affichageInstalle; }

void installerAffichageJeu(Affichage* affichage) noexcept
{
    affichageInstalle = affichage ? affichage : &affichageParDefaut;
}

T_TableauJeu Jouer(int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& tableau_, Affichage& affichage,
                   int32_t& gagne, bool& bon)
{
    detail::AffichageVisible visible{affichage};
    return detail::jouerCoup(visible, alveoleX, row, joueur_, tableau_, gagne, bon);
}

namespace detail {

void argumentsHorsLimites(int32_t alveoleX, int32_t row, int32_t joueur_)
{
    throw std::out_of_range("Jouer\u00a0: arguments hors limites (trou " + std::to_string(alveoleX) + ", rangée "
                            + std::to_string(row) + ", joueur " + std::to_string(joueur_)
                            + ")\u00a0; attendu rangée 1..3, trou 1..9, joueur 1..2");
}

} // namespace detail
} // namespace pelumar
