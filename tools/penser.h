// The engine tool's "think": the master level's move within a time.
#pragma once

#include "rules/tableau.h"

#include <cstdint>
#include <string>

namespace pelumar {

// "<hole> depth <d> value <v> nodes <n>", or "none" when the computer has no
// legal move; on `fils` threads (0: one per core).
std::string repondrePenser(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes, int fils = 0);

} // namespace pelumar
