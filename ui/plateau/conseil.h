// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The advice for the person to move: the judge's value of each of his
// holes, its best line and, for any hole asked, why, found off the GUI
// thread. It holds for the position it was judged on and is forgotten as
// soon as that position is left. Once asked for in a game, it is judged
// again at the start of each of the person's turns, while he looks at the
// board, so that it is there when he presses "Conseil".
#pragma once

#include "computer/transposition.h"
#include "jeu/analyse/juge.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace pelumar {

class T_Conseil : public QObject {
    Q_OBJECT
public:
    using Jugeur = std::function<std::optional<T_Jugement>(const T_TableauJeu&, int32_t joueur, TableTransposition&,
                                                           const std::atomic<bool>* arret)>;
    // The judge's time for one position.
    static constexpr int32_t TempsMs = 900;

    // Judges on `fil`, which must outlive this object.
    explicit T_Conseil(QThreadPool& fil, QObject* parent = nullptr);
    ~T_Conseil() override;

    // The person is to move on `jeu` (`joueur1`: player 1): judged now,
    // unless it is, or is on its way; shown once found.
    void demander(const T_TableauJeu& jeu, bool joueur1);
    // The same, but shown only when asked; nothing before the advice has
    // been asked for once.
    void preparer(const T_TableauJeu& jeu, bool joueur1);
    // From now on in this game, judged at each turn (preparer).
    void anticiper() { anticiper_ = true; }
    // The judgement found for jeu(), shown or not.
    const std::optional<T_Jugement>& jugement() const { return jugement_; }
    // Hidden; the judgement is kept for its position.
    void cacher();
    // Drops the advice, or the search for it, unless it is for this position.
    void garderSi(const T_TableauJeu& jeu, bool joueur1);
    void oublier();
    // A new game: nothing judged ahead until the advice is asked for in it.
    void nouvellePartie();

    // The judgement, once found and while shown, for the position it was made on.
    const T_Jugement* valeurs() const { return montre_ && jugement_ ? &*jugement_ : nullptr; }
    bool montre() const { return montre_; }
    const T_TableauJeu& jeu() const { return jeu_; }
    bool joueur1() const { return joueur1_; }
    bool enCours() const { return veille_ != nullptr; }
    // The hole whose reason is told: the best until another is asked.
    int32_t trouExplique() const;
    void expliquer(int32_t trou);
    // Replaces the judge (tests make it quick and fixed); empty restores it.
    void utiliser(Jugeur jugeur);

signals:
    void change();

private:
    void lancer();

    Jugeur jugeur_;
    QThreadPool& fil_;
    // Shared with the job, which may end after this object on the pool.
    std::shared_ptr<TableTransposition> table_;
    QFutureWatcher<std::optional<T_Jugement>>* veille_ = nullptr;
    std::shared_ptr<std::atomic<bool>> arret_;
    T_TableauJeu jeu_{};
    bool joueur1_ = true;
    bool demande_ = false;   // a judgement is found or on its way for jeu_
    bool montre_ = false;    // shown once found
    bool anticiper_ = false; // asked for once: judged at each turn
    int32_t trouExplique_ = 0;
    std::optional<T_Jugement> jugement_;
};

} // namespace pelumar
