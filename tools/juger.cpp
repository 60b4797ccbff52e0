#include "tools/juger.h"

#include "jeu/analyse/juge.h"

#include <cmath>

namespace pelumar {

std::string repondreJuger(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes)
{
    // A table of its own: the judge's entries are no business of the
    // master's table that the matches share.
    TableTransposition table;
    const auto j = juger(jeu, cpuEstJoueur1 ? 1 : 2, millisecondes, table);
    if (!j || j->coups.empty())
        return "none";
    std::string s;
    for (const T_Verdict& v : j->coups)
        s += std::to_string(v.trou) + ':' + std::to_string(std::lround(enGraines(v.valeur) * 10))
             + (v.prouvee     ? "! "
                : v.issueSure ? "* "
                              : " ");
    s += "| best " + std::to_string(j->meilleurTrou) + " | line";
    for (const int32_t h : j->meilleur()->ligne)
        s += ' ' + std::to_string(h);
    return s;
}

} // namespace pelumar
