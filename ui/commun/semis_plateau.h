// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves sown on a board of the windows that play moves of their own (the
// exercises, the analysis' line), as the board window sows them: each board
// of a move after its pause, on a precise single-shot timer, never a nested
// event loop. What follows the last board is told then.
#pragma once

#include "jeu/partie/semis.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

class QTimer;

namespace pelumar {

class T_SemisPlateau : public QObject {
    Q_OBJECT
public:
    using Montrer = std::function<void(const T_TableauJeu&)>;

    explicit T_SemisPlateau(QObject* parent = nullptr);

    // Shows `images` one after another through `montrer`, then runs
    // `ensuite`; a sowing under way is dropped first.
    void semer(std::vector<T_ImageSemis> images, Montrer montrer, std::function<void()> ensuite = {});
    // The sowing's last board at once, then what follows it.
    void finir();
    // Dropped: no more boards, nothing follows.
    void arreter();
    bool enCours() const { return enCours_; }

private:
    void suivante();

    QTimer* minuterie_;
    std::deque<T_ImageSemis> images_;
    Montrer montrer_;
    std::function<void()> ensuite_;
    bool enCours_ = false;
};

} // namespace pelumar
