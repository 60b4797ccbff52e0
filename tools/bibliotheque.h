// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's `library <path>`: what a player's library holds, read
// without changing it.
#pragma once

#include <string>
#include <string_view>

namespace pelumar {

// The answer to a whole `library` line: the rest of the line after the
// command is the path, spaces included. Answers "<n> games rating <r>
// deviation <rd> | last <k> <holes...>" or "error <reason>".
std::string repondreLibrary(std::string_view ligne);

} // namespace pelumar
