#include "ui/recherchefond.h"

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

namespace pelumar {

T_EvaluationCPU T_RechercheEnFond::evaluationCPU(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t prof,
                                                 const std::atomic<bool>* arret)
{
    return evaluerCoupsCPU(jeu, cpuEstJoueur1, prof, Precision::DeuxMeilleursScores, arret);
}

std::optional<T_EvaluationCPU> T_RechercheEnFond::evaluer(const T_TableauJeu& jeu, bool cpuEstJoueur1,
                                                          int32_t prof, std::atomic<bool>& arret)
{
    const T_TableauJeu copie = jeu;
    T_EvaluationCPU resultat;
    std::atomic<bool> fini{false};
    QEventLoop boucle;
    std::thread recherche([&] {
        resultat = evaluation_(copie, cpuEstJoueur1, prof, &arret);
        fini = true;
        // Queued: the loop lives on the GUI thread. If it quits first for
        // another reason, the join below still comes before its end.
        QMetaObject::invokeMethod(&boucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    boucle.exec();
    if (!fini)
        arret = true; // the loop was ended from outside: the program is quitting
    recherche.join();
    if (arret)
        return std::nullopt;
    return resultat;
}

} // namespace pelumar
