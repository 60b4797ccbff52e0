// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which a node's moves are searched, apart from the search:
// the table's move, then the killer (the hole that last cut off a node at
// this depth), each searched as soon as it is played, so that a cut-off
// there spares playing the others; then the others, best gain first.
#pragma once

#include "computer/plateaux.h"
#include "computer/transposition.h"

#include <cstdint>

namespace pelumar {

// A move handed to the search: the board after it, and its key when the
// picker worked it out to prefetch the child's bucket.
template <class P>
struct Enfant {
    P jeu;
    Empreinte empreinte;
    int32_t ordre; // the stores' gain: higher is searched first
    uint8_t trou;
    bool aEmpreinte;
};

template <class P, int32_t J>
class PiocheCoups {
public:
    // `table`, when given, has the buckets of the others prefetched as they
    // are played, for children that will probe it.
    PiocheCoups(const P& jeu, uint8_t coupTable, uint8_t tueur, const TableTransposition* table) noexcept
        : jeu_(jeu), coups_(jeu), table_(table), premiers_{coupTable, tueur != coupTable ? tueur : uint8_t{0}}
    {
    }

    // The next move to search, or nullptr once there is none left.
    Enfant<P>* suivant() noexcept
    {
        while (etape_ < 2) {
            const uint8_t trou = premiers_[etape_++];
            if (trou != 0 && jouer(trou, enfants_[n_])) {
                enfants_[n_].aEmpreinte = false;
                return &enfants_[n_++];
            }
        }
        if (etape_ == 2) {
            etape_ = 3;
            generer();
        }
        return i_ < n_ ? &enfants_[ordre_[i_++]] : nullptr;
    }

private:
    bool jouer(uint8_t trou, Enfant<P>& e) noexcept
    {
        e.trou = trou;
        return coups_.jouer(trou, e.jeu);
    }

    // The others, played at once and sorted by what they gain; the moves
    // already handed over are left out of the order.
    void generer() noexcept
    {
        const int32_t avant = difference(jeu_, J);
        i_ = n_;
        for (uint8_t trou = 1; trou <= NbTrous; ++trou) {
            if (trou == premiers_[0] || trou == premiers_[1])
                continue;
            Enfant<P>& e = enfants_[n_];
            if (!jouer(trou, e))
                continue;
            e.ordre = difference(e.jeu, J) - avant;
            e.aEmpreinte = table_ != nullptr;
            if (table_) {
                e.empreinte = empreinte(e.jeu, 3 - J);
                if (e.empreinte.valide)
                    table_->prechercher(e.empreinte.h);
            }
            // Best first, equal gains in hole order: an insertion sort of
            // indices, the boards stay put.
            int32_t j = n_;
            for (; j > i_ && enfants_[ordre_[j - 1]].ordre < e.ordre; --j)
                ordre_[j] = ordre_[j - 1];
            ordre_[j] = static_cast<uint8_t>(n_++);
        }
    }

    const P& jeu_;
    Coups<P, J> coups_;
    const TableTransposition* table_;
    uint8_t premiers_[2];
    int32_t etape_ = 0;
    int32_t n_ = 0; // moves played
    int32_t i_ = 0; // the next in ordre_ to hand over
    Enfant<P> enfants_[NbTrous];
    uint8_t ordre_[NbTrous];
};

} // namespace pelumar
