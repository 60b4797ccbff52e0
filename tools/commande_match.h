// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's "match": paired games between two settings, one comment
// line per game as it ends, then the score and the Elo difference.
#pragma once

#include "computer/match.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pelumar {

struct LimitesMatch {
    int32_t profondeurMax;    // deepest exact level
    int32_t millisecondesMax; // longest time per master move
    int32_t filsMax;          // most threads a setting may name
};

// `ecrire` receives each game's "# game ..." line as the game ends; the
// answer is the totals line. The searches use `fils` threads (0: one per
// core) where a setting names none. Throws std::invalid_argument for a bad
// setting.
std::string repondreMatch(std::string_view premier, std::string_view second, int32_t paires, int32_t plis,
                          uint64_t graine, const LimitesMatch& limites, int fils,
                          const std::function<void(const std::string&)>& ecrire);

// The same between settings already read, named `nomPremier` and
// `nomSecond` in the totals line, on `fils` threads, `travaux` games at once; `bilan` receives
// the results. `ecrire` may be empty.
std::string ecrireMatch(const Reglage& premier, const Reglage& second, const std::string& nomPremier,
                        const std::string& nomSecond, int32_t paires, int32_t plis, uint64_t graine,
                        const std::function<void(const std::string&)>& ecrire, BilanMatch* bilan = nullptr,
                        int fils = 0, int travaux = 1);

// "# game N opening <holes> first as player P: <a>-<b> win in M moves, so
// far +W =D -L": one game as it ends, `jusquIci` the results up to it.
std::string lignePartie(const PartieMatch& partie, const BilanMatch& jusquIci);

// "match <first> vs <second> games G wins W draws D losses L score S % elo E
// [low, high]".
std::string ligneBilan(const std::string& nomPremier, const std::string& nomSecond, const BilanMatch& bilan);

} // namespace pelumar
