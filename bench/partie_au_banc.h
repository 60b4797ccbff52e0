// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs that time a whole saved game share: their command line
// ([--fils N] [game.pelumar] [number...]) and the game they read.
#pragma once

#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

struct PartieAuBanc {
    T_PartieRejouee partie;
    std::vector<int32_t> reglages; // the numbers given (depths, milliseconds), else the defaults
    int fils = 2;
};

// Reads the command line and the game (by default PELUMAR_EXEMPLE); says
// why on stderr and gives nothing when the file is not a game.
inline std::optional<PartieAuBanc> partieAuBanc(int argc, char** argv, std::vector<int32_t> parDefaut)
{
    PartieAuBanc banc;
    std::string chemin = PELUMAR_EXEMPLE;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fils") == 0 && i + 1 < argc)
            banc.fils = std::atoi(argv[++i]);
        else if (argv[i][0] >= '0' && argv[i][0] <= '9')
            banc.reglages.push_back(std::atoi(argv[i]));
        else
            chemin = argv[i];
    }
    if (banc.reglages.empty())
        banc.reglages = std::move(parDefaut);
    const T_LecturePartie lecture = lireFichierPartie(chemin);
    if (!lecture) {
        std::fprintf(stderr, "%s\n", messageErreurPartie(lecture.erreur, chemin).c_str());
        return std::nullopt;
    }
    banc.partie = rejouerPartie(lecture.partie->trous);
    return banc;
}

// Seconds since it was made.
class Chronometre {
public:
    double secondes() const { return std::chrono::duration<double>(Horloge::now() - debut_).count(); }

private:
    using Horloge = std::chrono::steady_clock;
    Horloge::time_point debut_ = Horloge::now();
};

} // namespace pelumar
