// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/conseil.h"

#include "ui/commun/travail_fond.h"

namespace pelumar {

namespace {

std::optional<T_Jugement> jugeParDefaut(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                        const std::atomic<bool>* arret)
{
    return juger(jeu, joueur, T_Conseil::TempsMs, table, arret);
}

} // namespace

T_Conseil::T_Conseil(QThreadPool& fil, QObject* parent)
    : QObject(parent), jugeur_(jugeParDefaut), fil_(fil), table_(std::make_shared<TableTransposition>(18))
{
}

T_Conseil::~T_Conseil()
{
    // The search holds its own reference to the flag, so it can still read it once this object is
    // gone.
    if (arret_)
        *arret_ = true;
}

void T_Conseil::utiliser(Jugeur jugeur) { jugeur_ = jugeur ? std::move(jugeur) : jugeParDefaut; }

// Also turns on anticipation, so preparer works from now until the next game. Asking again about
// the same position reuses the search, running or finished.
void T_Conseil::demander(const T_TableauJeu& jeu, bool joueur1)
{
    anticiper_ = true;
    montre_ = true;
    if (!(demande_ && jeu == jeu_ && joueur1 == joueur1_)) {
        jeu_ = jeu;
        joueur1_ = joueur1;
        lancer();
    }
    emit change();
}

void T_Conseil::preparer(const T_TableauJeu& jeu, bool joueur1)
{
    if (!anticiper_ || (demande_ && jeu == jeu_ && joueur1 == joueur1_))
        return;
    jeu_ = jeu;
    joueur1_ = joueur1;
    lancer();
}

// Each search gets a fresh flag: the old one has to stay true for the search it stops.
void T_Conseil::lancer()
{
    if (arret_)
        *arret_ = true;
    demande_ = true;
    jugement_.reset();
    trouExplique_ = 0;
    auto arret = std::make_shared<std::atomic<bool>>(false);
    arret_ = arret;
    lancerEnFond(
        this, fil_, veille_,
        [jugeur = jugeur_, jeu = jeu_, joueur = joueur1_ ? 1 : 2, table = table_, arret] {
            return jugeur(jeu, joueur, *table, arret.get());
        },
        [this](const std::optional<T_Jugement>& j) {
            jugement_ = j;
            if (!j)
                demande_ = false; // stopped: asked again next time
            emit change();
        });
}

void T_Conseil::cacher()
{
    if (!montre_)
        return;
    montre_ = false;
    emit change();
}

void T_Conseil::garderSi(const T_TableauJeu& jeu, bool joueur1)
{
    if (demande_ && !(jeu == jeu_ && joueur1 == joueur1_))
        oublier();
}

// Whether anything was on show is noted before the state is cleared, so change is emitted only
// when it was.
void T_Conseil::oublier()
{
    const bool visible = montre_ && demande_;
    montre_ = false;
    if (!demande_)
        return;
    demande_ = false;
    if (arret_)
        *arret_ = true;
    arret_.reset();
    veille_ = nullptr;
    jugement_.reset();
    if (visible)
        emit change();
}

void T_Conseil::nouvellePartie()
{
    oublier();
    anticiper_ = false;
}

int32_t T_Conseil::trouExplique() const
{
    if (!jugement_)
        return 0;
    // A hole without a verdict falls back to the best one, so expliquer can store its argument
    // unchecked.
    return trouExplique_ && jugement_->verdict(trouExplique_) ? trouExplique_ : jugement_->meilleurTrou;
}

void T_Conseil::expliquer(int32_t trou)
{
    trouExplique_ = trou;
    emit change();
}

} // namespace pelumar
