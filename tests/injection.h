// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's generator and the rules' display, injected into the
// program-wide slots for as long as a guard lives: however a test leaves,
// a failed assertion included, the program's own come back, and no later
// test draws from or shows on an object that is gone.
#pragma once

#include "computer/hasard.h"
#include "rules/affichage.h"

namespace pelumar::test {

template <class T, void (*Installer)(T*) noexcept>
class Injection {
public:
    explicit Injection(T& objet) { Installer(&objet); }
    ~Injection() { Installer(nullptr); }
    Injection(const Injection&) = delete;
    Injection& operator=(const Injection&) = delete;
};

using HasardInjecte = Injection<Hasard, installerHasardJeu>;
using AffichageInjecte = Injection<Affichage, installerAffichageJeu>;

} // namespace pelumar::test
