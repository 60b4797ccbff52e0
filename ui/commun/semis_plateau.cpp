// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/semis_plateau.h"

#include <QTimer>

namespace pelumar {

T_SemisPlateau::T_SemisPlateau(QObject* parent) : QObject(parent), minuterie_(new QTimer(this))
{
    minuterie_->setSingleShot(true);
    minuterie_->setTimerType(Qt::PreciseTimer);
    connect(minuterie_, &QTimer::timeout, this, &T_SemisPlateau::suivante);
}

void T_SemisPlateau::semer(std::vector<T_ImageSemis> images, Montrer montrer, std::function<void()> ensuite)
{
    arreter();
    images_.assign(images.begin(), images.end());
    montrer_ = std::move(montrer);
    ensuite_ = std::move(ensuite);
    enCours_ = true;
    suivante();
}

// Shows the boards whose pause is spent, and waits for the next pause;
// after the last board, what follows.
void T_SemisPlateau::suivante()
{
    while (!images_.empty()) {
        T_ImageSemis& image = images_.front();
        if (image.pause > 0) {
            minuterie_->start(image.pause);
            image.pause = 0; // spent when the tick comes back here
            return;
        }
        montrer_(image.jeu);
        images_.pop_front();
    }
    if (!enCours_)
        return;
    enCours_ = false;
    if (auto ensuite = std::move(ensuite_)) {
        ensuite_ = nullptr;
        ensuite();
    }
}

void T_SemisPlateau::finir()
{
    if (!enCours_)
        return;
    minuterie_->stop();
    if (!images_.empty()) {
        const T_TableauJeu fin = images_.back().jeu;
        images_.clear();
        montrer_(fin);
    }
    suivante();
}

void T_SemisPlateau::arreter()
{
    minuterie_->stop();
    images_.clear();
    ensuite_ = nullptr;
    enCours_ = false;
}

} // namespace pelumar
