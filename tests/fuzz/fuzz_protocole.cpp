// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the engine tool's protocol: each line gets nothing, an
// answer or "error <reason>"; never a crash, an exception or a hang.
#include "tools/protocole.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small limits keep every command quick whatever the fuzzer writes: a
    // think of a millisecond at most, and no match at all (a pair of games
    // takes too long), only its reading.
    static pelumar::ProtocoleMoteur protocole(pelumar::LimitesProtocole{
        .perftMax = 2, .rechercheMax = 2, .bitsTableBanc = 8, .penserMaxMs = 1, .pairesMax = 0});
    std::string_view texte(reinterpret_cast<const char*>(data), size);
    while (!texte.empty()) {
        const size_t fin = texte.find('\n');
        const std::string_view ligne = texte.substr(0, fin);
        const auto reponse = protocole.repondre(ligne);
        if (reponse) {
            if (reponse->empty())
                std::abort();
            // One line per answer; only bench adds "#" comment lines before its own.
            const size_t saut = reponse->rfind('\n');
            if (saut != std::string::npos && reponse->front() != '#')
                std::abort();
        }
        if (fin == std::string_view::npos)
            break;
        texte.remove_prefix(fin + 1);
    }
    return 0;
}
