// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/lecture_fond.h"

#include "ui/commun/travail_fond.h"

#include <QFile>

namespace pelumar {

// Reads the library on a pool limited to one thread, so readings run one after another; lire
// starts one and its result leaves as the signal lue.
T_LectureFond::T_LectureFond(QString fichier, QObject* parent) : QObject(parent), fichier_(std::move(fichier))
{
    fil_.setMaxThreadCount(1);
}

T_LectureFond::~T_LectureFond()
{
    courant_ = nullptr;
    fil_.waitForDone();
}

void T_LectureFond::lire()
{
    // Built here and copied into the work, which therefore never touches this object.
    const std::filesystem::path fichier(QFile::encodeName(fichier_).toStdString());
    lancerEnFond(
        this, fil_, courant_,
        [fichier] { return std::make_shared<const T_BilanParties>(lireBilan(fichier, T_Echelle::mesuree())); },
        [this](const Resultat& bilan) { emit lue(*bilan); });
}

} // namespace pelumar
