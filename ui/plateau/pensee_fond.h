// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The master level's thinking, off the GUI thread: it starts with no time
// limit while the person's move is shown, is given its last second once the
// move is over, and reports its hole by signal.
#pragma once

#include "computer/echeance.h"
#include "computer/maitre.h"
#include "rules/tableau.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace pelumar {

class T_PenseeFond : public QObject {
    Q_OBJECT
public:
    // What the master plays, stoppable and bounded by the deadline.
    using Pensee = std::function<ChoixMaitre(const T_TableauJeu&, bool cpuEstJoueur1, const Echeance&,
                                             const std::atomic<bool>* arret)>;

    // Thinking runs on `fil`, which must outlive this object; it shares the
    // worker of the board window's other searches, so that none overlaps.
    explicit T_PenseeFond(QThreadPool& fil, QObject* parent = nullptr);
    ~T_PenseeFond() override;

    void lancer(const T_TableauJeu& jeu, bool cpuEstJoueur1);
    // The thinking under way has this long left.
    void presser(int millisecondes);
    // The thinking under way, if any, stops and its hole is dropped.
    void abandonner();
    // Replaces the master (tests bound it by depth).
    void utiliser(Pensee pensee) { pensee_ = std::move(pensee); }

signals:
    void trouvee(int trou);

private:
    struct Commande {
        std::atomic<bool> arret{false};
        Echeance echeance;
    };
    Pensee pensee_;
    QThreadPool& fil_;
    QFutureWatcher<ChoixMaitre>* veille_ = nullptr;
    std::shared_ptr<Commande> commande_;
};

} // namespace pelumar
