// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the random-event test: what each seed has reached, printed
// per seed and summed over all of them, so that a run shows it did more than
// pass. Its own file because they only count and print.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace pelumar::test::aleatoire {

// Counters start at zero and go up one at a time as the driver and the oracle run a seed.
// operator+= adds one set to another, and resume() turns a set into a single line of text.
// evenementsParGraine() stands apart: it reads a seed's length from the environment.
struct Chiffres {
    int64_t evenements = 0;
    // appuis counts presses made while the window awaits the person; those made during a move or a
    // search are counted apart, not within it.
    int64_t appuis = 0, appuisDansUnTrou = 0, appuisPendantUnCoup = 0, appuisPendantLaRecherche = 0;
    int64_t aides = 0;
    int64_t fermeturesEntreCoups = 0, fermeturesPendantUnCoup = 0, fermeturesPendantLaRecherche = 0,
            fermeturesAvantActivation = 0;
    int64_t parties = 0, partiesUnJoueur = 0, partiesRelancees = 0, finsParResultat = 0;
    // A press the computer answers adds one to coupsJoues and one to coupsOrdinateur; an abandoned
    // click adds to neither.
    int64_t coupsJoues = 0, coupsRefuses = 0, coupsOrdinateur = 0;

    Chiffres& operator+=(const Chiffres& c)
    {
        // A counter added above must be listed here too, or the sum silently leaves it out.
        for (auto champ :
             {&Chiffres::evenements, &Chiffres::appuis, &Chiffres::appuisDansUnTrou, &Chiffres::appuisPendantUnCoup,
              &Chiffres::appuisPendantLaRecherche, &Chiffres::aides, &Chiffres::fermeturesEntreCoups,
              &Chiffres::fermeturesPendantUnCoup, &Chiffres::fermeturesPendantLaRecherche,
              &Chiffres::fermeturesAvantActivation, &Chiffres::parties, &Chiffres::partiesUnJoueur,
              &Chiffres::partiesRelancees, &Chiffres::finsParResultat, &Chiffres::coupsJoues, &Chiffres::coupsRefuses,
              &Chiffres::coupsOrdinateur})
            this->*champ += c.*champ;
        return *this;
    }
    QString resume() const
    {
        // Each arg() fills the lowest-numbered place left, so the calls must follow the order %1
        // to %18. %4 is derived: 10 presses with 7 in a hole print 3.
        return QStringLiteral("%1 events; %2 presses on the board (%3 in a hole, %4 outside), %5 more during a move "
                              "and %6 while the computer thinks, %7 \"Aide ?\"; closes: %8 between moves, %9 in "
                              "the middle of a move, %10 in the middle of the search, %11 before the activation, "
                              "%12 by a result; %13 games (%14 against the computer, %15 started right after a close, "
                              "its search maybe still running); %16 moves played, %17 refused, %18 by the computer")
            .arg(evenements)
            .arg(appuis)
            .arg(appuisDansUnTrou)
            .arg(appuis - appuisDansUnTrou)
            .arg(appuisPendantUnCoup)
            .arg(appuisPendantLaRecherche)
            .arg(aides)
            .arg(fermeturesEntreCoups)
            .arg(fermeturesPendantUnCoup)
            .arg(fermeturesPendantLaRecherche)
            .arg(fermeturesAvantActivation)
            .arg(finsParResultat)
            .arg(parties)
            .arg(partiesUnJoueur)
            .arg(partiesRelancees)
            .arg(coupsJoues)
            .arg(coupsRefuses)
            .arg(coupsOrdinateur);
    }
};

// Events per seed: PELUMAR_EVENEMENTS, else 6000.
inline int64_t evenementsParGraine()
{
    bool ok = false;
    const int64_t n = qEnvironmentVariableIntValue("PELUMAR_EVENEMENTS", &ok);
    // An unset or unreadable value leaves ok false; -5 also gives 6000.
    return ok && n > 0 ? n : 6000;
}

} // namespace pelumar::test::aleatoire
