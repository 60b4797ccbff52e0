// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The random-event test's driver: from one seed it draws each game's settings
// and temper, then the events themselves: presses anywhere on the board with
// any button, "Aide ?", closes between moves, closes armed to fall after a
// number of ticks and boxes of a move, presses and closes that land while the
// computer thinks, and new games started right after a close, while the
// abandoned search may still run. It answers the flow's ticks and boxes from
// the event loop and leaves the judging to the oracle; every draw of the run
// is made here, in a fixed order, so that a seed always gives the same events.
#pragma once

#include "tests/ui/depart/aleatoire_banc.h"
#include "tests/ui/depart/aleatoire_oracle.h"

#include <QPoint>

#include <cstdint>
#include <random>

namespace pelumar::test::aleatoire {

class Pilote {
public:
    Pilote(Banc& b, Oracle& o) : banc(b), oracle(o) {}

    std::mt19937_64 alea; // the events' draws, seeded by the test

    // "Jouer" on the start window, its settings drawn at random.
    void jouer();
    // What "Jouer" shows: the real modal display, then the driver's steps,
    // each queued on the event loop.
    void partie();
    // When the computer starts thinking: events queued to land meanwhile.
    void rechercheCommencee();
    // The board has closed: the game's last word to the oracle.
    void terminerPartie();

private:
    Banc& banc;
    Oracle& oracle;
    uint64_t numeros_ = 0;

    // --- random draws ---
    double u01() { return std::uniform_real_distribution<double>(0.0, 1.0)(alea); }
    bool chance(double p) { return u01() < p; }
    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }

    void reglerAuHasard();
    QPoint pointAuHasard();
    Qt::KeyboardModifiers modificateursAuHasard();
    Qt::MouseButton boutonAuHasard();

    void evenementAuHasard(SeancePlateau& p);
    void pendantUnCoup(SeancePlateau& p);
    void appuiImbrique();
    void aideImbriquee();
    void reposer(uint64_t numero);
    void posterFermeture(uint64_t numero, bool relancer);
    void premierPas(uint64_t numero);
    void pas(uint64_t numero);
};

} // namespace pelumar::test::aleatoire
