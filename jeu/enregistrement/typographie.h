// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// French typography of the texts the program shows, checked: one function
// that any text can be run through (a window's strings, a message, a page).
// No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelumar {

// The first fault of French typography in `texte` (UTF-8), said in French,
// or none:
// - before « : ; ? ! », a no-break space (U+00A0 or U+202F), neither a plain
//   space nor nothing ("h:v", "?!" and "http://" are not prose and pass);
// - a no-break space inside « », on both sides;
// - "…", not "...";
// - "−" (U+2212), not a hyphen, for a negative number ("−5", not "-5").
std::optional<std::string> fauteTypographique(std::string_view texte);

// Numbers as the program writes them for players, `decimales` digits after
// a decimal comma, rounded half up:
// - a count of seeds, "1 graine", "12 graines", "1,5 graine" (the plural
//   from 2 on);
// - a signed number, "+3", "−3" (U+2212), and "0" or "0,0" unsigned.
std::string graines(double n, int decimales = 0);
std::string nombreSigne(double n, int decimales = 0);

} // namespace pelumar
