// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/jouer.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace pelumar {

namespace {
AffichagePublieSeulement affichageParDefaut;
// Never null, so affichageJeu() can dereference it. The display is not owned: it must outlive its
// installation.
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
    // A tuz is never claimed in the opponent's last hole, which is column 1 for player 1 and
    // column 9 for player 2; hence the uneven bounds.
    if (jeu.tuzPlayer1 < PasDeTuz || jeu.tuzPlayer1 == 0 || jeu.tuzPlayer1 == 1 || jeu.tuzPlayer1 > NbTrous
        || jeu.tuzPlayer2 < PasDeTuz || jeu.tuzPlayer2 == 0 || jeu.tuzPlayer2 >= NbTrous)
        return "tuzPlayer1 must be -1 or 2..9, tuzPlayer2 -1 or 1..8";
    if (jeu.tuzPlayer1 != PasDeTuz && jeu.tuzPlayer1 == jeu.tuzPlayer2)
        return "both tuz in column " + std::to_string(jeu.tuzPlayer1);
    // Player 1's tuz lies in row 1 and player 2's in row 2, each in the opponent's row.
    if ((jeu.tuzPlayer1 != PasDeTuz && jeu.tableau(1, jeu.tuzPlayer1) != 0)
        || (jeu.tuzPlayer2 != PasDeTuz && jeu.tableau(2, jeu.tuzPlayer2) != 0))
        return "a tuz hole is not empty";
    if (jeu.GrainsJ1 >= GrainsPourGagner || jeu.GrainsJ2 >= GrainsPourGagner)
        return "the game is over in this position";
    return {};
}

PositionLue lirePositionJeu(std::span<const std::string_view> mots)
{
    PositionLue lue;
    // Eighteen holes, two stores and two tuz fields. entier indexes mots unchecked, so the count
    // must be right before it runs.
    if (mots.size() != 22) {
        lue.faute = "expected 22 numbers, found " + std::to_string(mots.size());
        return lue;
    }
    size_t k = 0;
    // Each call consumes one word, even after a fault, so the calls below must keep the order of
    // the words. Only the first fault is kept.
    auto entier = [&](const char* nom, int32_t min, int32_t max) {
        const std::string_view mot = mots[k++];
        int32_t v = 0;
        const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
        // from_chars must stop at the end of the word, so "12x" is refused here. A number too big
        // for int32_t is still consumed whole and falls to the range branch, with v left at 0.
        if (lue.faute.empty() && (ec == std::errc::invalid_argument || fin != mot.data() + mot.size()))
            lue.faute = std::string(nom) + " '" + std::string(mot.substr(0, 20)) + "' is not a whole number";
        else if (lue.faute.empty() && (ec == std::errc::result_out_of_range || v < min || v > max))
            lue.faute = std::string(nom) + " out of range " + std::to_string(min) + ".." + std::to_string(max);
        return v;
    };
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            lue.jeu.tableau(r, t) = entier("seed count", 0, GrainsTotal);
    lue.jeu.GrainsJ1 = entier("GrainsJ1", 0, GrainsTotal);
    lue.jeu.GrainsJ2 = entier("GrainsJ2", 0, GrainsTotal);
    lue.jeu.tuzPlayer1 = entier("tuzPlayer1", -1, NbTrous);
    lue.jeu.tuzPlayer2 = entier("tuzPlayer2", -1, NbTrous);
    // The position is judged only once all the words are read; their bounds keep its seed total
    // far from overflow.
    if (lue.faute.empty())
        lue.faute = fautePosition(lue.jeu);
    return lue;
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
