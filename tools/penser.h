// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's "think": the master level's move within a time.
#pragma once

#include "rules/tableau.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pelumar {

// "<hole> depth <d> value <v> nodes <n>", or "none" when the computer has no
// legal move; on `fils` threads (0: one per core). With `noeuds`, also over
// once that many positions are searched, on one thread, so that the move
// does not depend on the machine.
std::string repondrePenser(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes,
                           std::optional<int32_t> noeuds = std::nullopt, int fils = 0);

} // namespace pelumar
