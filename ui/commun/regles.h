// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the rules document regles.pdf is.
#pragma once

#include <QString>

namespace pelumar {

// pelumar/regles.pdf in the data folders (QStandardPaths: the user's, then
// the system's, such as /usr/share; ./run.sh adds the build tree's); else
// the installed copy <program folder>/../share/pelumar/regles.pdf, which
// follows the program wherever its tree was installed or moved; else
// nothing. Never the working directory: a file that happens to lie where
// the game was started from is not its rules.
QString cheminRegles(const QString& dossierProgramme);

// The same for this process's program.
QString cheminRegles();

} // namespace pelumar
