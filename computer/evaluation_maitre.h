// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The master's judgement of the horizon (EvaluationMaitre): the stores and
// the weighted terms of the position (termes_maitre.h), worked out by the
// search's last ply from what each move leaves, without its board. Inline,
// so that every search of the master (the game's, the judge's) has it in
// its inner loop.
#pragma once

#include "computer/plateaux.h"
#include "computer/poids_maitre.h"
#include "computer/termes_maitre.h"
#include "rules/octets.h"

#include <array>
#include <bit>
#include <cstdint>

namespace pelumar {

// The master's values, seen by the side to move: tenths of a seed at the
// horizon; a game over is worth its final margin in tenths of a seed, plus
// ValeurGagnee for a win (minus for a loss), so that any win outweighs any
// judgement of an unfinished game.
inline constexpr int32_t ValeurGagnee = 10000;

namespace detail {

// A game over, or a side with no move: the stores decide.
constexpr int32_t valeurFinale(int32_t marge) noexcept
{
    return marge > 0 ? ValeurGagnee + 10 * marge : marge < 0 ? -ValeurGagnee + 10 * marge : 0;
}

// A game that ended on the last ply is worth its result, not a guess.
[[gnu::always_inline]] inline int32_t valeurMaitre(const TermesPosition& t) noexcept
{
    return t.grainsEnJeu == 0 ? valeurFinale(t.kazans) : valeurTermes(t, pelumar::poidsFil);
}

// How many holes each of the 512 sets of a row's holes holds.
inline constexpr auto BitsDe9 = [] {
    std::array<uint8_t, 512> t{};
    for (uint32_t k = 0; k < t.size(); ++k)
        t[k] = static_cast<uint8_t>(std::popcount(k));
    return t;
}();

} // namespace detail

// The horizon's judgement, and the value of a game over.
struct EvaluationMaitre {
    static constexpr bool exacte = false;
    template <int32_t J>
    static int32_t horizon(const PlateauOctets& p) noexcept
    {
        return detail::valeurMaitre(termesPosition(p, J));
    }
    template <int32_t J>
    static int32_t finale(const PlateauOctets& p) noexcept
    {
        return detail::valeurFinale(difference(p, J));
    }
    // The last ply judged from what each move leaves (GainsOctets), without
    // its board: for J, the value of the position after the move, the same
    // as -horizon<3 - J> of that position.
    static constexpr bool parBilans = true;
    template <int32_t J>
    [[gnu::always_inline]] static int32_t apres(const GainsOctets<J, true>& gains,
                                                const typename GainsOctets<J, true>::Bilan& b) noexcept
    {
        // The terms for the other side, who is to move after J's move ("moi"
        // in the terms). Player 1's row is ring indices 0..8, player 2's
        // 9..17; the other's tuz lies in J's row, J's in the other's.
        constexpr int DecalageJ = J == 1 ? 0 : NbTrous, DecalageAutre = NbTrous - DecalageJ;
        auto chezJ = [](uint32_t trous) { return static_cast<int32_t>(detail::BitsDe9[(trous >> DecalageJ) & 0x1FF]); };
        auto chezAutre = [](uint32_t trous) {
            return static_cast<int32_t>(detail::BitsDe9[(trous >> DecalageAutre) & 0x1FF]);
        };
        TermesPosition t;
        t.kazans = b.kazanLui - b.kazanMoi;
        t.grainsEnJeu = b.rangeeMoi + b.rangeeLui;
        t.termes[Rangees] = b.rangeeLui - b.rangeeMoi;
        t.termes[Mobilite] = chezAutre(b.pleins) - chezJ(b.pleins);
        t.termes[CiblesLui] = chezJ(b.impairs);
        t.termes[CiblesMoi] = chezAutre(b.impairs);
        t.termes[Approche] = approche(b.kazanLui, b.kazanMoi);
        if (gains.adversaireAUnTuz())
            t.tuzMoi = gains.anneauTuzAdverse() - DecalageJ;
        if (gains.aUnTuz())
            t.tuzLui = gains.anneauTuz() - DecalageAutre;
        else if (b.tuzPris)
            t.tuzLui = b.dernier - DecalageAutre;
        return -detail::valeurMaitre(t);
    }
};

} // namespace pelumar
