// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/recherche_impl.h"

namespace pelumar {

// The exact levels, on both forms of the board.
template class Recherche<PlateauOctets, EvaluationExacte>;
template class Recherche<T_TableauJeu, EvaluationExacte>;

} // namespace pelumar
