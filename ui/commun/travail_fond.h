// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// One job on a worker of the board window's pool, reported on the GUI
// thread, for the computer's search and the master's thinking alike.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace pelumar {

// Runs `travail` on `fil` and makes `courant` its watcher. When it ends,
// `rapporter(resultat)` runs on `proprietaire`'s thread, unless `courant`
// has changed since (set to null to drop the job): a dropped job still ends
// on its worker, and only the current one reports.
template <class R, class Travail, class Rapport>
void lancerEnFond(QObject* proprietaire, QThreadPool& fil, QFutureWatcher<R>*& courant, Travail travail,
                  Rapport rapporter)
{
    auto* veille = new QFutureWatcher<R>(proprietaire);
    courant = veille;
    QObject::connect(veille, &QFutureWatcherBase::finished, proprietaire,
                     [&courant, veille, rapporter = std::move(rapporter)] {
                         veille->deleteLater();
                         if (veille != courant)
                             return;
                         courant = nullptr;
                         rapporter(veille->result());
                     });
    veille->setFuture(QtConcurrent::run(&fil, std::move(travail)));
}

} // namespace pelumar
