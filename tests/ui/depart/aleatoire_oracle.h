// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The random-event test's judge. It watches the board window as it runs (its
// messages, the boards it publishes, its searches, its closes) and, once
// every handler an event started has returned, replays that event with the
// rules engine on the board it met: a press, the computer's reply from its
// evaluation and its recorded draws, or nothing at all. The board is held to
// the rules' invariants after every event. It draws nothing at random.
#pragma once

#include "tests/ui/depart/aleatoire_banc.h"

#include <QObject>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace pelumar::test::aleatoire {

class Oracle : public QObject {
    Q_OBJECT

public:
    explicit Oracle(Banc& b) : banc(b) {}

    // Before an event: what the oracle will compare its effect with.
    void commencerEvenement(SeancePlateau& p, Genre genre);
    // What the last event did, once every handler it started has returned.
    void verifierEvenement(SeancePlateau& p);
    void verifierPlateau();
    // A game's start, checked right after the show; the activation is its first event.
    void debutDePartie(SeancePlateau& p);
    // Once the modal display has returned: the game's last event, its close, and how it ended.
    void finDePartie(SeancePlateau& p);

    // The window's hooks, as they run.
    void message(const std::string& texte);
    void publication();
    void aide(const QUrl& url);
    void rechercheCommencee(const T_TableauJeu& jeu, bool cpu1, int32_t prof);
    void rechercheFinie(const std::optional<EvaluationCPU>& resultat);
    void apresFermeture();

protected:
    // Tells closes apart before the window's own handler undoes anything.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    Banc& banc;
    bool fermetureSuivie_ = false;

    void verifierEnJeu(SeancePlateau& p);
    T_TableauJeu coupDeLOrdinateurAttendu(const Recherche& r, int32_t colonne, int32_t& gagne);
    void verifierAppui(SeancePlateau& p, const Etat& apres, const std::vector<std::string>& nouveaux,
                       const std::vector<const Recherche*>& rech);
};

} // namespace pelumar::test::aleatoire
