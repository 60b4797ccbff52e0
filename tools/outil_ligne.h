// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the developers' tools (pelumar-regler, pelumar-duel, pelumar-livre)
// share: a whole number read from an argument, and their main(): the help,
// the command, an error's reason on the standard error with exit code 2.
#pragma once

#include <charconv>
#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

// The whole word as a number from min to max; else std::invalid_argument
// naming it.
inline int32_t argumentEntier(std::string_view mot, const char* nom, int32_t min, int32_t max)
{
    int32_t v = 0;
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (mot.empty() || ec != std::errc() || fin != mot.data() + mot.size() || v < min || v > max)
        throw std::invalid_argument(std::string(nom) + " must be " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

// Without arguments the help and exit code 2, with --help or -h the help;
// otherwise `commande` on the arguments, any exception told as
// "<outil>: <reason>" with exit code 2.
inline int lancerOutil(int argc, char** argv, const char* aide, const char* outil,
                       const std::function<int(const std::vector<std::string_view>&)>& commande)
{
    const std::vector<std::string_view> mots(argv + 1, argv + argc);
    if (mots.empty() || mots[0] == "--help" || mots[0] == "-h") {
        std::cout << aide;
        return mots.empty() ? 2 : 0;
    }
    try {
        return commande(mots);
    } catch (const std::exception& e) {
        std::cerr << outil << ": " << e.what() << '\n';
        return 2;
    }
}

} // namespace pelumar
