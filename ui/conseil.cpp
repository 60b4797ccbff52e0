/*
 * Holds the advice for one position at a time. A request records the position and starts the
 * background search, whose result lands in valeurs_ through the trouvee signal. While demande_ is
 * false, jeu_ and joueur1_ are leftovers without meaning.
 */
#include "ui/conseil.h"

namespace pelumar {

namespace {

// Every hole's exact value, not only enough to rank the best two.
T_EvaluationCPU toutesLesValeurs(const T_TableauJeu& jeu, bool joueur1, int32_t prof, const std::atomic<bool>* arret)
{
    return evaluerCoupsCPU(jeu, joueur1, prof, Precision::ToutesLesValeurs, arret);
}

} // namespace

T_Conseil::T_Conseil(QThreadPool& fil, QObject* parent) : QObject(parent), recherche_(fil)
{
    utiliser({});
    connect(&recherche_, &T_RechercheFond::trouvee, this, [this](const T_EvaluationCPU& e) {
        valeurs_ = e;
        emit change();
    });
}

void T_Conseil::utiliser(T_RechercheFond::Evaluation evaluation)
{
    recherche_.utiliser(evaluation ? std::move(evaluation) : toutesLesValeurs);
}

void T_Conseil::demander(const T_TableauJeu& jeu, bool joueur1, int32_t profondeur)
{
    // The depth is not compared: the same position asked at 4, then at 6, keeps its first search.
    if (demande_ && jeu == jeu_ && joueur1 == joueur1_)
        return; // already there, or on its way
    jeu_ = jeu;
    joueur1_ = joueur1;
    demande_ = true;
    // Emptied before change() goes out, so that no listener reads the previous position's scores.
    valeurs_.reset();
    recherche_.lancer(jeu, joueur1, profondeur);
    emit change();
}

void T_Conseil::garderSi(const T_TableauJeu& jeu, bool joueur1)
{
    if (demande_ && !(jeu == jeu_ && joueur1 == joueur1_))
        oublier();
}

void T_Conseil::oublier()
{
    if (!demande_)
        return;
    demande_ = false;
    recherche_.abandonner();
    valeurs_.reset();
    emit change();
}

} // namespace pelumar
