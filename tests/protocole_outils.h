// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Talking to the engine tool from tests: a board as the protocol writes it,
// the values of a "score" answer, and whether an error gives a reason that
// the tool's help lists.
#pragma once

#include "jeu/enregistrement/fichier_texte.h"
#include "rules/tableau.h"
#include "tools/protocole.h"

#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace pelumar::test {

// "h:v h:v ... | best ... | second ..." as hole -> value.
inline std::map<int, int> valeursScore(const std::string& reponse)
{
    std::map<int, int> v;
    std::istringstream in(reponse);
    std::string mot;
    while (in >> mot && mot != "|")
        v[std::stoi(mot.substr(0, mot.find(':')))] = std::stoi(mot.substr(mot.find(':') + 1));
    return v;
}

// Whether `reponse` is "error " and one of the reasons of the help's Errors
// part (which the manual page lists too), a <...> there standing for any text.
inline bool raisonDocumentee(const std::string& reponse)
{
    if (reponse.rfind("error ", 0) != 0)
        return false;
    const std::string aide = ProtocoleMoteur::aide();
    const size_t debut = aide.find("\nErrors:");
    std::istringstream lignes(aide.substr(debut, aide.find("\n\n", debut + 1) - debut));
    for (std::string forme; std::getline(lignes, forme);) {
        if (forme.rfind("  ", 0) != 0)
            continue;
        std::string motif;
        for (size_t i = 2; i < forme.size(); ++i) {
            if (forme[i] == '<') {
                i = forme.find('>', i);
                motif += ".+";
            } else {
                if (std::string_view(".^$|()[]{}*+?\\").find(forme[i]) != std::string_view::npos)
                    motif += '\\';
                motif += forme[i];
            }
        }
        if (std::regex_match(reponse.substr(6), std::regex(motif)))
            return true;
    }
    return false;
}

} // namespace pelumar::test
