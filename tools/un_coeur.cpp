// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into an engine program by pelumar-duel (LD_PRELOAD): the program
// sees one core, so that its master searches on one thread. It stands in for
// the standard library's count, which an engine program built before any
// thread setting existed takes as its only guide.
extern "C" unsigned int _ZNSt6thread20hardware_concurrencyEv() noexcept { return 1; }
