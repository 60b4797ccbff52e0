// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept games read off the GUI thread, for the windows that show them:
// each reading opens the library read-only on a worker of its own, reads
// and sums it up (lireBilan), and reports by signal, so that no file, however
// big or strange, holds a window up. A reading asked while one runs drops
// that one (it ends on its worker, unreported).
#pragma once

#include "jeu/bibliotheque/statistiques.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

namespace pelumar {

class T_LectureFond : public QObject {
    Q_OBJECT
public:
    explicit T_LectureFond(QString fichier, QObject* parent = nullptr);
    // Waits for the worker: SQLite's bounds keep a reading short.
    ~T_LectureFond() override;

    void lire();
    bool enCours() const { return courant_ != nullptr; }

signals:
    void lue(const pelumar::T_BilanParties& bilan);

private:
    using Resultat = std::shared_ptr<const T_BilanParties>;
    QString fichier_;
    QThreadPool fil_;
    QFutureWatcher<Resultat>* courant_ = nullptr;
};

} // namespace pelumar
