// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/hasard.h"

#include <chrono>

namespace pelumar {

int32_t HasardStandard::tirer(int32_t n)
{
    // A single choice uses no draw, so the sequence does not advance; 0 or less would give the
    // distribution an invalid range.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(moteur_);
}

void HasardStandard::semerDepuisHorloge()
{
    semer(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

namespace {
// Seeded with 0 until Randomize() is called.
HasardStandard hasardStandard;
Hasard* hasardInstalle = &hasardStandard;
} // namespace

Hasard& hasardJeu() noexcept { return *hasardInstalle; }

// Ownership stays with the caller: the generator must outlive its installation.
void installerHasardJeu(Hasard* hasard) noexcept { hasardInstalle = hasard ? hasard : &hasardStandard; }

void Randomize() { hasardStandard.semerDepuisHorloge(); }

} // namespace pelumar
