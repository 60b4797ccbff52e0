// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A judge's value as the windows write it, for the side it belongs to:
// a proven one as what it is ("gagné de 12", "perdu de 42", "nul"), a
// certain outcome by at least its margin, an estimate in seeds with "≈".
#pragma once

#include "jeu/analyse/juge.h"

#include <QString>

namespace pelumar {

QString texteVerdict(const T_Verdict& verdict);

} // namespace pelumar
