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

std::string fautePosition(const T_TableauJeu& jeu)
{
    if (totalGrains(jeu) != GrainsTotal)
        return "the position holds " + std::to_string(totalGrains(jeu)) + " seeds, not 162";
    if (jeu.tuzPlayer1 < PasDeTuz || jeu.tuzPlayer1 == 0 || jeu.tuzPlayer1 == 1 || jeu.tuzPlayer1 > NbTrous
        || jeu.tuzPlayer2 < PasDeTuz || jeu.tuzPlayer2 == 0 || jeu.tuzPlayer2 >= NbTrous)
        return "tuzPlayer1 must be -1 or 2..9, tuzPlayer2 -1 or 1..8";
    if (jeu.tuzPlayer1 != PasDeTuz && jeu.tuzPlayer1 == jeu.tuzPlayer2)
        return "both tuz in column " + std::to_string(jeu.tuzPlayer1);
    if ((jeu.tuzPlayer1 != PasDeTuz && jeu.tableau(1, jeu.tuzPlayer1) != 0)
        || (jeu.tuzPlayer2 != PasDeTuz && jeu.tableau(2, jeu.tuzPlayer2) != 0))
        return "a tuz hole is not empty";
    if (jeu.GrainsJ1 >= GrainsPourGagner || jeu.GrainsJ2 >= GrainsPourGagner)
        return "the game is over in this position";
    return {};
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
