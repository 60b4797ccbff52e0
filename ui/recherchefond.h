// The computer's search on a worker thread, while a local event loop keeps
// the board window painting, blinking and closable.
#pragma once

#include "ui/deroulement.h"

#include <functional>

namespace pelumar {

class T_RechercheEnFond : public T_RechercheCPU {
public:
    using Evaluation = std::function<T_EvaluationCPU(const T_TableauJeu&, bool, int32_t, const std::atomic<bool>*)>;

    // `evaluation` is the search run on the worker: the computer's own by
    // default, a slow stand-in in tests.
    explicit T_RechercheEnFond(Evaluation evaluation = evaluationCPU) : evaluation_(std::move(evaluation)) {}

    // Searches a copy of `jeu`. Returns nothing when `arret` was set (the
    // window closed) or the event loop was told to quit (the program ends).
    std::optional<T_EvaluationCPU> evaluer(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur,
                                           std::atomic<bool>& arret) override;

    // evaluerCoupsCPU as JouerCPU calls it, made stoppable.
    static T_EvaluationCPU evaluationCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur,
                                         const std::atomic<bool>* arret);

private:
    Evaluation evaluation_;
};

} // namespace pelumar
