// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What a search did, for the bench and the engine tool: the positions it
// searched, and how often the first move tried at a node was the one that
// cut it off (the rest of the cut-offs are the ordering's waste).
#pragma once

#include <cstdint>

namespace pelumar {

struct CompteRecherche {
    uint64_t noeuds = 0;
    uint64_t coupures = 0;        // nodes that a move cut off, one ply left included
    uint64_t coupuresPremier = 0; // those cut off by the first move tried

    CompteRecherche& operator+=(const CompteRecherche& autre)
    {
        noeuds += autre.noeuds;
        coupures += autre.coupures;
        coupuresPremier += autre.coupuresPremier;
        return *this;
    }
};

} // namespace pelumar
