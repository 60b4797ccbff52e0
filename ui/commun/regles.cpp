// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/regles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelumar {

QString cheminRegles(const QString& dossierProgramme)
{
    if (QString trouve =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("pelumar/regles.pdf"));
        !trouve.isEmpty())
        return trouve;
    // cleanPath folds the ".." by text alone: from /opt/jeu/bin the result is
    // /opt/jeu/share/pelumar/regles.pdf.
    const QString installe =
        QDir::cleanPath(QDir(dossierProgramme).absoluteFilePath(QStringLiteral("../share/pelumar/regles.pdf")));
    // A missing file, or a folder of that name, gives an empty string, which callers must check
    // for.
    return QFileInfo(installe).isFile() ? installe : QString();
}

// Needs the application object to exist already.
QString cheminRegles() { return cheminRegles(QCoreApplication::applicationDirPath()); }

} // namespace pelumar
