// Where "Aide ?" finds the rules document regles.pdf.
#pragma once

#include <QString>

namespace pelumar {

// regles.pdf in the working directory when it is there; else the installed
// copy, <program folder>/../share/pelumar/regles.pdf, which follows the
// program wherever its tree was installed or moved; else the working
// directory's path all the same, for the desktop to report as missing.
QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme);

// The same for this process: its working directory and its program's folder.
QString cheminRegles();

} // namespace pelumar
