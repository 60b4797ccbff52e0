// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis off the GUI thread, on one worker with its own
// transposition table: the moves of a game one after another, each result
// reported by signal as soon as it is found, and, ahead of them, the best
// line from the position under study. A result names what it is about (the
// board, the side, the hole, the depth), so that it is kept for that and
// nothing else. A new batch of moves drops what the last one still had to
// do, but for the moves it asks again, which go on where they are.
#pragma once

#include "computer/transposition.h"
#include "jeu/analyse/analyse.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/analyse/etude.h"
#include "rules/tableau.h"

#include <QObject>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pelumar {

class T_AnalyseFond : public QObject {
    Q_OBJECT
public:
    // One move to analyse: the board it was played on, who played it, the hole.
    struct Tache {
        T_TableauJeu avant;
        int32_t joueur;
        int32_t trou;
    };
    using Analyse = std::function<std::optional<T_AnalyseCoup>(const Tache&, int32_t profondeur, TableTransposition&,
                                                               const std::atomic<bool>* arret)>;
    using Suite = std::function<std::optional<std::vector<int32_t>>(
        const T_TableauJeu&, int32_t joueur, int32_t profondeur, TableTransposition&, const std::atomic<bool>* arret)>;

    using Jugement = std::function<std::optional<T_JugementCoup>(const Tache&, int32_t millisecondes,
                                                                 TableTransposition&, const std::atomic<bool>* arret)>;

    explicit T_AnalyseFond(QObject* parent = nullptr);
    // Stops everything and waits for the worker.
    ~T_AnalyseFond() override;

    // Analyses `taches` in order at `reglage` (T_EtudePartie::reglage: a
    // depth, or minus the judge's time), instead of what the last batch
    // still had to do.
    void analyser(const std::vector<Tache>& taches, int32_t reglage);
    // The best line from `jeu`, `joueur` to move, before the moves still to
    // come, instead of a line asked before and not found yet.
    void chercherSuite(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur);
    // Whatever is under way stops within a few thousand nodes, and nothing
    // more is reported.
    void arreter();
    // Moves of the last batch are still to come.
    bool enCours() const { return !enAttente_.empty(); }
    // Replace the engine's analysis and line (tests count them, slow them
    // down); empty restores the engine's.
    void utiliser(Analyse analyse, Suite suite);
    void utiliserJuge(Jugement jugement);
    // The threads the engine's searches use from the next one on (at least 1).
    void changerFils(int fils) { fils_.store(std::max(1, fils), std::memory_order_relaxed); }
    int fils() const { return fils_.load(std::memory_order_relaxed); }

signals:
    void coupAnalyse(const pelumar::T_AnalyseFond::Tache& tache, int32_t profondeur,
                     const pelumar::T_AnalyseCoup& analyse);
    void coupJuge(const pelumar::T_AnalyseFond::Tache& tache, int32_t millisecondes,
                  const pelumar::T_JugementCoup& jugement);
    void suiteTrouvee(const pelumar::T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                      const std::vector<int32_t>& suite);
    // Every move of the last batch has been reported.
    void terminee();

private:
    using Arret = std::shared_ptr<std::atomic<bool>>;
    void rapporter(std::function<void()> quoi);
    void finir(const T_EtudePartie::Cle& cle, const Arret& arret);

    Analyse analyseDuMoteur();
    Suite suiteDuMoteur();
    Jugement jugementDuMoteur();

    std::atomic<int> fils_{filsAnalyseParDefaut()}; // read by the worker
    Analyse analyse_;
    Suite suite_;
    Jugement juge_;
    TableTransposition tableJuge_{18}; // the judge's, whose values are not the exact levels'

    QThreadPool fil_;                               // one worker: never two searches on the table at once
    TableTransposition table_{18};                  // the analysis's own, apart from the game's
    std::map<T_EtudePartie::Cle, Arret> enAttente_; // the moves asked and not reported yet
    Arret arretSuite_;
};

} // namespace pelumar
