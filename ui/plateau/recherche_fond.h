// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Searches off the GUI thread, one at a time, and reports by signal: the
// window stays alive while the computer thinks.
#pragma once

#include "computer/choix.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace pelumar {

class T_RechercheFond : public QObject {
    Q_OBJECT
public:
    // The computer's scoring of its holes, stoppable through the flag.
    using Evaluation = std::function<EvaluationCPU(const T_TableauJeu&, bool cpuEstJoueur1, int32_t profondeur,
                                                   const std::atomic<bool>* arret)>;

    // Searches run on `fil`, which must outlive this object and have one
    // worker: searches share the transposition table and never overlap.
    explicit T_RechercheFond(QThreadPool& fil, QObject* parent = nullptr);
    ~T_RechercheFond() override;

    // Scores the computer's holes on a copy of `jeu`; `trouvee` follows,
    // unless `abandonner` comes first.
    void lancer(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur);
    // The search in progress, if any, is told to stop and its result is
    // dropped. The next search starts once it has stopped.
    void abandonner();
    bool enCours() const { return veille_ != nullptr; }
    // Replaces the evaluation for the searches to come (the computer's own
    // by default; the advice scores every hole, tests slow it down).
    void utiliser(Evaluation evaluation) { evaluation_ = std::move(evaluation); }

    // What JouerCPU evaluates, made stoppable.
    static EvaluationCPU evaluationCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur,
                                       const std::atomic<bool>* arret);

signals:
    void trouvee(const pelumar::EvaluationCPU& evaluation);

private:
    Evaluation evaluation_ = evaluationCPU;
    QThreadPool& fil_;
    QFutureWatcher<EvaluationCPU>* veille_ = nullptr;
    std::shared_ptr<std::atomic<bool>> arret_;
};

} // namespace pelumar
