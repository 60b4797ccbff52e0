// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The person's own exercises looked for off the GUI thread: a kept game's
// mistakes searched one game after another on a worker with its own
// transposition table, each game's exercises reported by signal once all its
// mistakes are searched. Stopping (or destroying this object) makes the
// search give up within a few thousand positions: closing never waits on it.
#pragma once

#include "computer/transposition.h"
#include "jeu/exercices/exercices_partie.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace pelumar {

class T_ExercicesFond : public QObject {
    Q_OBJECT
public:
    using Recherche = std::function<std::optional<std::vector<T_Exercice>>(
        const std::vector<T_ErreurJouee>&, TableTransposition&, const std::atomic<bool>* arret)>;

    explicit T_ExercicesFond(QObject* parent = nullptr);
    // Stops the search and waits for the worker, which then returns at once.
    ~T_ExercicesFond() override;

    // Looks for the exercises at the mistakes of kept game `id`, after the
    // games already asked; a game asked again while it waits is not searched twice.
    void chercher(int64_t id, std::vector<T_ErreurJouee> erreurs);
    // What is under way or waiting is dropped, and nothing more is reported.
    void arreter();
    bool enCours() const { return !demandees_.empty(); }
    // Replaces the engine's search (tests); empty restores it.
    void utiliser(Recherche recherche);

signals:
    // Every mistake of game `id` has been searched.
    void trouves(int64_t id, const std::vector<pelumar::T_Exercice>& exercices);

private:
    Recherche recherche_;
    QThreadPool fil_; // one worker: one search at a time on the table
    TableTransposition table_{18};
    std::set<int64_t> demandees_;
    std::shared_ptr<std::atomic<bool>> arret_;
};

} // namespace pelumar
