// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parties/exercices_fond.h"

namespace pelumar {

namespace {

std::optional<std::vector<T_Exercice>> rechercheDuMoteur(const std::vector<T_ErreurJouee>& erreurs,
                                                         TableTransposition& table, const std::atomic<bool>* arret)
{
    // One thread: nobody waits on it, and one thread spends the least CPU.
    return exercicesDeLaPartie(erreurs, table, arret, 1);
}

} // namespace

T_ExercicesFond::T_ExercicesFond(QObject* parent)
    : QObject(parent), recherche_(rechercheDuMoteur), arret_(std::make_shared<std::atomic<bool>>(false))
{
    fil_.setMaxThreadCount(1);
}

T_ExercicesFond::~T_ExercicesFond()
{
    arreter();
    fil_.waitForDone();
}

void T_ExercicesFond::utiliser(Recherche recherche)
{
    recherche_ = recherche ? std::move(recherche) : rechercheDuMoteur;
}

void T_ExercicesFond::arreter()
{
    *arret_ = true;
    arret_ = std::make_shared<std::atomic<bool>>(false);
    demandees_.clear();
}

void T_ExercicesFond::chercher(int64_t id, std::vector<T_ErreurJouee> erreurs)
{
    if (!demandees_.insert(id).second)
        return;
    // The worker's job: it touches nothing of this object but the table,
    // which only the worker uses, and reports through the GUI thread's queue
    // (dropped if this object is gone by then).
    const auto arret = arret_;
    const Recherche recherche = recherche_;
    fil_.start([this, id, erreurs = std::move(erreurs), arret, recherche] {
        if (*arret)
            return;
        auto exercices = recherche(erreurs, table_, arret.get());
        if (!exercices || *arret)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, id, arret, exercices = std::move(*exercices)] {
                if (*arret)
                    return;
                demandees_.erase(id);
                emit trouves(id, exercices);
            },
            Qt::QueuedConnection);
    });
}

} // namespace pelumar
