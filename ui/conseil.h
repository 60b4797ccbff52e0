// The advice for the person to move: the exact value of each of his holes,
// as the computer would score them for him, searched off the GUI thread.
// It holds for the position it was asked on and is forgotten as soon as
// that position is left.
#pragma once

#include "ui/recherchefond.h"

#include <QObject>

#include <optional>

namespace pelumar {

class T_Conseil : public QObject {
    Q_OBJECT
public:
    explicit T_Conseil(QThreadPool& fil, QObject* parent = nullptr);

    // Scores the holes of the side to move (`joueur1`: player 1) on `jeu`,
    // `profondeur` plies after each.
    void demander(const T_TableauJeu& jeu, bool joueur1, int32_t profondeur);
    // Drops the advice, or the search for it, unless it is for this position.
    void garderSi(const T_TableauJeu& jeu, bool joueur1);
    void oublier();

    // The scores, once found, for the position they were asked on.
    const std::optional<T_EvaluationCPU>& valeurs() const { return valeurs_; }
    bool joueur1() const { return joueur1_; }
    bool enCours() const { return recherche_.enCours(); }
    // Replaces the scoring (tests slow it down); an empty one restores it.
    void utiliser(T_RechercheFond::Evaluation evaluation);

signals:
    void change();

private:
    T_RechercheFond recherche_;
    T_TableauJeu jeu_{};
    bool joueur1_ = true;
    bool demande_ = false;
    std::optional<T_EvaluationCPU> valeurs_;
};

} // namespace pelumar
