// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar_icones: renders Pelumar's icon, drawn in SVG, to the PNG sizes that
// the windows and the desktop's menus use, so that the program itself needs
// no SVG support at run time.
//
//     pelumar_icones ENTREE.svg DOSSIER TAILLE...
//
// writes DOSSIER/pelumar-TAILLE.png for each size, in pixels.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

void erreur(const QString& message) { std::fprintf(stderr, "pelumar_icones : %s\n", qPrintable(message)); }

} // namespace

// Paints on images only: no application object, no display.
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage : pelumar_icones ENTREE.svg DOSSIER TAILLE...\n");
        return 2;
    }
    QSvgRenderer dessin(arguments.at(1));
    if (!dessin.isValid()) {
        erreur(QStringLiteral("%1 n'est pas un SVG lisible").arg(arguments.at(1)));
        return 1;
    }
    const QDir dossier(arguments.at(2));
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool nombre = false;
        const int taille = arguments.at(i).toInt(&nombre);
        if (!nombre || taille < 8 || taille > 1024) {
            erreur(QStringLiteral("taille refusée : %1").arg(arguments.at(i)));
            return 1;
        }
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        dessin.render(&peintre);
        peintre.end();

        const QString chemin = dossier.filePath(QStringLiteral("pelumar-%1.png").arg(taille));
        QSaveFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly) || !image.save(&fichier, "PNG") || !fichier.commit()) {
            erreur(QStringLiteral("impossible d'écrire %1").arg(chemin));
            return 1;
        }
    }
    return 0;
}
