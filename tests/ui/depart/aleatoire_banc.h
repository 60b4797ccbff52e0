// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What one run of the random-event test shares between its driver, its oracle
// and the Qt Test class: the two windows and the instruments wired into them,
// the games under way, what they said and searched, the figures, and the
// first failure with the events that led to it.
#pragma once

#include "tests/ui/depart/aleatoire_chiffres.h"
#include "tests/ui/depart/aleatoire_sondes.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace pelumar::test::aleatoire {

enum class Genre { Activation, Appui, Aide, Fermeture, Attente };
enum class Fin { Aucune, EntreCoups, PendantUnCoup, PendantLaRecherche, AvantActivation, Resultat };

// The last top-level event of a game and what it started from.
struct Evenement {
    Genre genre = Genre::Activation;
    Etat avant;
    size_t messages = 0, recherches = 0;
    int64_t aides = 0;
    QPoint point;
    bool aVerifier = false;
};

// One display of the board window, from "Jouer" to its close.
struct SeancePlateau {
    uint64_t numero = 0;
    int32_t nbJ = 2;
    bool cpuJ1 = false;
    double pFermer = 0, pCoupe = 0, pRecherche = 0, pDiffere = 0;
    int32_t tuz1 = PasDeTuz, tuz2 = PasDeTuz;
    int compteARebours = 0; // ticks and boxes before a close armed by a press
    bool avantActivation = false;
    bool coupEnCoursALaFermeture = false;
    Fin fin = Fin::Aucune;
    Evenement evenement;
};

struct Message {
    uint64_t partie;
    std::string texte;
};
struct Recherche {
    uint64_t partie;
    T_TableauJeu jeu;
    size_t tirages;
    std::optional<EvaluationCPU> resultat;
};

struct Banc {
    TForm2* plateau = nullptr;
    TForm1* depart = nullptr;
    SceneAleatoire scene;
    HasardNote hasard;

    std::deque<SeancePlateau> pile; // the game under way, if any, at the back
    std::vector<Message> messages;
    std::vector<Recherche> recherches;
    std::vector<size_t> recherchesActives;
    int64_t aidesOuvertes = 0;
    bool fermetureVoulue = false; // set while the test itself closes the window
    Etat dernierEtatConnu;        // after the last verified event, close or game
    int64_t budget = 0;
    Chiffres chiffres, total;
    QString erreur;
    std::deque<QString> journal;
    quint32 graine = 0;

    // The first failure is kept, then every driver closes the window.
    bool exiger(bool ok, const char* expression, const char* quoi, const char* fichier, int ligne);
    void noter(const QString& ligne);

    bool rechercheActive(uint64_t numero) const
    {
        return !recherchesActives.empty() && recherches[recherchesActives.back()].partie == numero;
    }
    bool enJeu(uint64_t numero) const
    {
        return !pile.empty() && pile.back().numero == numero && plateau->isVisible() && erreur.isEmpty();
    }
    void fermer();
};

// In a class that holds the run's Banc as `banc`.
#define EXIGER(condition, quoi) banc.exiger(static_cast<bool>(condition), #condition, quoi, __FILE__, __LINE__)

} // namespace pelumar::test::aleatoire
