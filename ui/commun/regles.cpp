#include "ui/commun/regles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelumar {

QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme)
{
    const QString local = QDir(dossierCourant).absoluteFilePath(QStringLiteral("regles.pdf"));
    if (QFileInfo(local).isFile())
        return local;
    const QString installe =
        QDir::cleanPath(QDir(dossierProgramme).absoluteFilePath(QStringLiteral("../share/pelumar/regles.pdf")));
    if (QFileInfo(installe).isFile())
        return installe;
    return local;
}

QString cheminRegles() { return cheminRegles(QDir::currentPath(), QCoreApplication::applicationDirPath()); }

} // namespace pelumar
