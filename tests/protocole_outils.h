// Talking to the engine tool from tests: a board as the protocol writes it,
// and the values of a "score" answer.
#pragma once

#include "rules/tableau.h"

#include <map>
#include <sstream>
#include <string>

namespace pelumar::test {

// The 22 numbers of a position: row 1, row 2, the stores, the two tuz.
inline std::string positionProtocole(const T_TableauJeu& jeu)
{
    std::string s;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            s += std::to_string(jeu.tableau(r, t)) + ' ';
    return s + std::to_string(jeu.GrainsJ1) + ' ' + std::to_string(jeu.GrainsJ2) + ' ' + std::to_string(jeu.tuzPlayer1)
           + ' ' + std::to_string(jeu.tuzPlayer2);
}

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

} // namespace pelumar::test
