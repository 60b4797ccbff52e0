// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the random-event test plugs into the board window and compares: the
// game state a check holds against, the texts the program may show, the
// computer's draws kept for a replay, and a scene whose waits the driver
// answers, with the window's own search watched on the way in and out. Its
// own file because the driver and the oracle both use them.
#pragma once

#include "computer/hasard.h"
#include "jeu/partie/deroulement.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/plateau.h"
#include "ui/plateau/recherche_fond.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelumar::test::aleatoire {

struct Etat {
    T_TableauJeu jeu;
    bool joueur = false;
    int32_t colonneCPU = 0;
    bool operator==(const Etat&) const = default;
};

inline Etat etatCourant() { return {TableauJeu, joueur, colonneCPU}; }

inline QString decrire(const Etat& e)
{
    return QString::fromStdString(test::decrire(e.jeu)) + QStringLiteral(" joueur=") + (e.joueur ? "1" : "2")
           + QStringLiteral(" colonneCPU=") + QString::number(e.colonneCPU);
}

inline bool estRaisonDeRefus(const std::string& texte)
{
    static const std::string raisons[] = {
        "Vous avez cliqué hors des trous ! ", " Ce n'est pas votre trou ", "ce n'est pas votre trou  ",
        "On ne clique pas sur un Tuz  ",      "Votre trou est vide  ",     " votre trou est vide  "};
    return std::find(std::begin(raisons), std::end(raisons), texte) != std::end(raisons);
}

inline bool estResultat(const std::string& texte, const T_TableauJeu& jeu)
{
    for (int32_t gagne = VictoireJ1; gagne <= PlusDeGraines; ++gagne)
        if (messageResultat(gagne, jeu) == texte)
            return true;
    return false;
}

// The computer's draws, kept so that a check can replay its choice.
class HasardNote : public Hasard {
public:
    std::mt19937_64 moteur;
    std::vector<std::pair<int32_t, int32_t>> tirages; // (n, draw)
    int32_t tirer(int32_t n) override
    {
        const int32_t r = n <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(moteur);
        tirages.emplace_back(n, r);
        return r;
    }
};

class HasardRejoue : public Hasard {
public:
    HasardRejoue(const std::vector<std::pair<int32_t, int32_t>>& tirages, size_t debut) : t_(tirages), i_(debut) {}
    bool fidele = true;
    int32_t tirer(int32_t n) override
    {
        if (i_ >= t_.size() || t_[i_].first != n) {
            fidele = false;
            return 0;
        }
        return t_[i_++].second;
    }

private:
    const std::vector<std::pair<int32_t, int32_t>>& t_;
    size_t i_;
};

// The flow's scene for the random run. Messages and the boards shown mid-move
// go to the oracle; the pending tick or box waits for the driver to answer
// it when it chooses; the search runs for real, off the GUI thread, watched
// on the way in and out; an occasional real repaint.
class SceneAleatoire : public QObject, public T_Scene {
public:
    std::function<void(const std::string&)> surMessage;
    std::function<void()> surPublication;
    std::function<void(const T_TableauJeu&, bool, int32_t)> avantRecherche;
    std::function<void(const std::optional<EvaluationCPU>&)> apresRecherche;

    SceneAleatoire()
    {
        fil_.setMaxThreadCount(1);
        connect(&fond_, &T_RechercheFond::trouvee, this, [this](const EvaluationCPU& evaluation) {
            cherche_ = false;
            apresRecherche(evaluation);
            deroulement_->rechercheFinie(evaluation);
        });
    }
    void brancher(QWidget* fenetre, QWidget* surface, T_Deroulement& deroulement)
    {
        fenetre_ = fenetre;
        surface_ = surface;
        deroulement_ = &deroulement;
    }

    void repeindre() override
    {
        if (++repeints_ % 16 == 0)
            surface_->repaint();
        surPublication();
    }
    void attendre(int) override { attente_ = true; }
    void afficherMessage(const std::string& texte) override
    {
        surMessage(texte);
        attente_ = true;
    }
    void chercher(const T_TableauJeu& jeu, bool cpu1, int32_t prof) override
    {
        avantRecherche(jeu, cpu1, prof);
        cherche_ = true;
        fond_.lancer(jeu, cpu1, prof);
    }
    // The random run plays the exact levels only.
    void penser(const T_TableauJeu&, bool) override { qFatal("the random run has no master level"); }
    void presser(int) override {}
    void interrompre() override
    {
        attente_ = false;
        fond_.abandonner();
        if (std::exchange(cherche_, false))
            apresRecherche(std::nullopt);
    }
    void partieFinie() override { fenetre_->close(); }

    // Answers the tick or the box the flow waits for, as its timer or its
    // user would.
    void repondre()
    {
        if (!std::exchange(attente_, false))
            return;
        if (deroulement_->etat() == T_Deroulement::Etat::MessageOuvert)
            deroulement_->messageFerme();
        else
            deroulement_->tic();
    }

private:
    QWidget* fenetre_ = nullptr;
    QWidget* surface_ = nullptr;
    T_Deroulement* deroulement_ = nullptr;
    QThreadPool fil_;
    T_RechercheFond fond_{fil_};
    bool attente_ = false;
    bool cherche_ = false;
    int repeints_ = 0;
};

} // namespace pelumar::test::aleatoire
