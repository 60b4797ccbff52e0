// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Pelumar: the start window, then one modal board window per game, until the
// start window is closed. A saved game named on the command line opens the
// analysis window on it too; one that cannot be read is told first.
#include "ui/commun/application.h"
#include "ui/commun/demarrage.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"

int main(int argc, char** argv)
{
    if (const auto code = pelumar::optionsSansAffichage(argc, argv))
        return *code;
    const std::optional<QString> fichier = pelumar::fichierEnArgument(argc, argv);
    pelumar::installerPolicesDeRemplacement();
    pelumar::T_Application application(argc, argv);

    pelumar::TForm2 Form2; // hidden; the same window serves every game
    pelumar::TForm1 Form1(&Form2);
    Form1.afficherAuDemarrage(fichier);
    return application.exec();
}
