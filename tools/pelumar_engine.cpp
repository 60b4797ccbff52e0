// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar-engine: the rules and the computer opponent on standard input and
// output, for analysis, scripting and comparison with other programs.
#include "tools/protocole.h"

#include <cstring>
#include <iostream>
#include <string>

#ifndef PELUMAR_VERSION
#error "PELUMAR_VERSION comes from the build"
#endif

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << pelumar::ProtocoleMoteur::aide();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "Pelumar " PELUMAR_VERSION "\n"; // as the game says it
            return 0;
        }
        std::cerr << "pelumar-engine: unknown option '" << argv[i] << "' (try --help)\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    pelumar::ProtocoleMoteur protocole;
    protocole.ecrireAuFil([](const std::string& ligne) { std::cout << ligne << '\n' << std::flush; });
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        if (auto reponse = protocole.repondre(ligne))
            std::cout << *reponse << '\n' << std::flush;
    }
    return 0;
}
