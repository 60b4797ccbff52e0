// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's `load <path>`: a saved game's moves and final position.
#pragma once

#include <string>
#include <string_view>

namespace pelumar {

// The path a `load` or `library` line names: the rest of the line after the
// command, spaces included, blanks at its ends off; empty when there is none.
std::string_view cheminDeLaLigne(std::string_view ligne);

// The answer to a whole `load` line: the rest of the line after the command
// is the path, spaces included (blanks at its ends are not). Answers
// "<n> <holes...> | fin <position>" or "error <reason>".
std::string repondreLoad(std::string_view ligne);

} // namespace pelumar
