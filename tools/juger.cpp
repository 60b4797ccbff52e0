// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/juger.h"

#include "computer/juge_racine.h"
#include "jeu/analyse/juge.h"
#include "jeu/analyse/pourquoi.h"
#include "rules/jouer.h"

#include <cmath>
#include <stdexcept>

namespace pelumar {

namespace {

// A value in tenths of a seed for the side to move, then its marks: "!"
// proven, "*" won or lost for certain, "?" not held firmly.
std::string valeurMarquee(const T_Verdict& v)
{
    return std::to_string(std::lround(enGraines(v.valeur) * 10))
           + (v.prouvee     ? "!"
              : v.issueSure ? "*"
                            : "")
           + (v.ferme ? "" : "?");
}

} // namespace

std::string repondreJuger(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes, int fils)
{
    // A table of its own: the judge's entries are no business of the
    // master's table that the matches share.
    TableTransposition table;
    const auto j = juger(jeu, cpuEstJoueur1 ? 1 : 2, millisecondes, table, nullptr, fils);
    if (!j || j->coups.empty())
        return "none";
    std::string s;
    for (const T_Verdict& v : j->coups)
        s += std::to_string(v.trou) + ':' + valeurMarquee(v) + ' ';
    s += "| best " + std::to_string(j->meilleurTrou) + " | line";
    for (const int32_t h : j->meilleur()->ligne)
        s += ' ' + std::to_string(h);
    return s;
}

std::string repondreWhy(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t millisecondes, int32_t trou)
{
    const int32_t joueur = cpuEstJoueur1 ? 1 : 2;
    TableTransposition table;
    const auto j = juger(jeu, joueur, millisecondes, table);
    if (!j || j->coups.empty())
        return "none";
    if (!j->verdict(trou))
        throw std::invalid_argument("hole " + std::to_string(trou) + " cannot be played");
    return "best " + std::to_string(j->meilleurTrou) + " loss " + std::to_string(j->perte(trou)) + " | "
           + pourquoi(jeu, *j, trou);
}

std::string repondreLivre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Livre& livre)
{
    const int32_t joueur = cpuEstJoueur1 ? 1 : 2;
    const PositionLivre* p = livre.trouver(jeu, joueur);
    if (!p)
        return "none";
    const T_Jugement j = jugementDe(jugeDuLivre(*p), joueur);
    std::string s;
    for (const T_Verdict& v : j.coups) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(v.trou) + ':' + valeurMarquee(v) + '@' + std::to_string(v.profondeur);
    }
    return s;
}

} // namespace pelumar
