// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator behind the computer's choice. Injected, so that the
// game seeds it from the clock and tests script the draws.
#pragma once

#include <cstdint>
#include <random>

namespace pelumar {

class Hasard {
public:
    virtual ~Hasard() = default;
    // A uniform whole number from 0 to n - 1 (n >= 1).
    virtual int32_t tirer(int32_t n) = 0;
};

// A Mersenne twister; `semerDepuisHorloge` gives a new sequence each game.
class HasardStandard : public Hasard {
public:
    explicit HasardStandard(uint64_t graine = 0) : moteur_(graine) {}
    int32_t tirer(int32_t n) override;
    void semer(uint64_t graine) { moteur_.seed(graine); }
    void semerDepuisHorloge();

private:
    std::mt19937_64 moteur_;
};

// The program-wide generator used by JouerCPU(). Never null; installing
// nullptr restores the standard one.
Hasard& hasardJeu() noexcept;
void installerHasardJeu(Hasard* hasard) noexcept;
// Seeds the standard generator from the clock (the board window does it when
// a game begins).
void Randomize();

} // namespace pelumar
