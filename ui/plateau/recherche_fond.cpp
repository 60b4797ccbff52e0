// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/recherche_fond.h"

#include "ui/commun/travail_fond.h"

namespace pelumar {

T_RechercheFond::T_RechercheFond(QThreadPool& fil, QObject* parent) : QObject(parent), fil_(fil) {}

// The pool's owner waits for its worker, which the flag stops within a few
// thousand nodes.
T_RechercheFond::~T_RechercheFond() { abandonner(); }

EvaluationCPU T_RechercheFond::evaluationCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t prof,
                                             const std::atomic<bool>* arret)
{
    return evaluerCoupsCPU(jeu, cpuEstJoueur1, prof, Precision::DeuxMeilleursScores, arret);
}

void T_RechercheFond::lancer(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur)
{
    // Raises the old search's flag while arret_ still points to it; each search gets a fresh flag,
    // so starting one never clears the stop given to another.
    abandonner();
    auto arret = std::make_shared<std::atomic<bool>>(false);
    arret_ = arret;
    lancerEnFond(
        this, fil_, veille_,
        [evaluation = evaluation_, jeu, cpuEstJoueur1, profondeur, arret] {
            // The raw pointer stays valid because the lambda holds its own share of the flag, even
            // after arret_ is reset.
            return evaluation(jeu, cpuEstJoueur1, profondeur, arret.get());
        },
        [this](const EvaluationCPU& evaluation) { emit trouvee(evaluation); });
}

void T_RechercheFond::abandonner()
{
    if (arret_)
        *arret_ = true;
    arret_.reset();
    // enCours() turns false here, though the worker may still be finishing the stopped search.
    veille_ = nullptr;
}

} // namespace pelumar
