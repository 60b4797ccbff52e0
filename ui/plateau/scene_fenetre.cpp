// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/scene_fenetre.h"

#include "ui/commun/message.h"

#include <QEvent>
#include <QMessageBox>
#include <QWidget>

namespace pelumar {

T_SceneFenetre::T_SceneFenetre(QWidget* fenetre, QWidget* surface, T_Deroulement& deroulement, QThreadPool& fil)
    : fenetre_(fenetre), surface_(surface), deroulement_(deroulement), recherche_(fil), pensee_(fil)
{
    minuterie_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a pause is 200 ms, never less.
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this, [this] { deroulement_.tic(); });
    connect(&recherche_, &T_RechercheFond::trouvee, this,
            [this](const EvaluationCPU& evaluation) { deroulement_.rechercheFinie(evaluation); });
    connect(&pensee_, &T_PenseeFond::trouvee, this, [this](int trou) { deroulement_.penseeFinie(uint8_t(trou)); });
    fenetre_->installEventFilter(this);
}

// A box is a window of its own, which Qt leaves open when its parent hides:
// it must go with the board however the board goes, or it stays alone on
// the screen, holding the input.
bool T_SceneFenetre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == fenetre_ && evenement->type() == QEvent::Hide && !evenement->spontaneous())
        fermerBoite();
    return QObject::eventFilter(objet, evenement);
}

void T_SceneFenetre::fermerBoite()
{
    if (boite_) {
        boite_->disconnect(this);
        boite_->close();
    }
}

// At once: a board published and then replaced before the next paint (the
// swept board after a row runs empty) must not be what the player sees.
void T_SceneFenetre::repeindre() { surface_->repaint(); }

void T_SceneFenetre::attendre(int millisecondes) { minuterie_.start(millisecondes); }

void T_SceneFenetre::afficherMessage(const std::string& texte)
{
    boite_ = ouvrirMessage(fenetre_, QString::fromStdString(texte));
    ignorerTouchesDuSemis(boite_, delaiTouchesMs);
    connect(boite_, &QMessageBox::finished, this, [this] { deroulement_.messageFerme(); });
}

void T_SceneFenetre::chercher(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur)
{
    recherche_.lancer(jeu, cpuEstJoueur1, profondeur);
}

void T_SceneFenetre::penser(const T_TableauJeu& jeu, bool cpuEstJoueur1) { pensee_.lancer(jeu, cpuEstJoueur1); }

void T_SceneFenetre::presser(int millisecondes) { pensee_.presser(millisecondes); }

void T_SceneFenetre::interrompre()
{
    minuterie_.stop();
    recherche_.abandonner();
    pensee_.abandonner();
    fermerBoite();
}

// The board window has nothing more to show once its game is over.
void T_SceneFenetre::partieFinie() { fenetre_->close(); }

} // namespace pelumar
