// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A reason's sentence held to its lines: each number it writes is one of the
// facts it says it stands for, in order, and each fact is what the two
// lines show when they are played again here through Jouer, on the boards
// it shows (before a move, once captured, once swept). The reasons' tests
// and the bench that measures them check every sentence this way.
#pragma once

#include "jeu/analyse/pourquoi.h"
#include "jeu/enregistrement/typographie.h"
#include "rules/jouer.h"

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace pelumar::test {

struct PliRejoue {
    int32_t joueur = 0;
    T_TableauJeu avant, pris, apres; // `pris`: once captured, before any sweep
    bool fin = false;
};

inline std::vector<PliRejoue> rejouer(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne)
{
    std::vector<PliRejoue> plis;
    T_TableauJeu ici = jeu;
    for (const int32_t trou : ligne) {
        AffichagePlateaux vues;
        int32_t gagne = 0;
        bool bon = false;
        const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, ici, vues, gagne, bon);
        if (!bon)
            break;
        const bool fin = gagne != PartieEnCours;
        plis.push_back({joueur, ici, vues.plateaux[vues.plateaux.size() - (fin ? 2 : 1)], apres, fin});
        if (fin)
            break;
        ici = apres;
        joueur = 3 - joueur;
    }
    return plis;
}

inline int32_t kazanDe(const T_TableauJeu& j, int32_t joueur) { return joueur == 1 ? j.GrainsJ1 : j.GrainsJ2; }
inline int32_t ecartPour(const T_TableauJeu& j, int32_t moi) { return kazanDe(j, moi) - kazanDe(j, 3 - moi); }

// What is wrong with `r`, the reason given for `trou` of `jugement` on
// `jeu`; empty when nothing is.
inline std::vector<std::string> fautesDeRaison(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou,
                                               const T_Raison& r)
{
    std::vector<std::string> fautes;
    const int32_t moi = jugement.joueur;
    const T_Verdict* verdicts[2] = {jugement.verdict(trou), jugement.verdict(r.autre)};
    std::vector<PliRejoue> lignes[2];
    for (int i = 0; i < 2; ++i)
        if (verdicts[i])
            lignes[i] = rejouer(jeu, moi, verdicts[i]->ligne);
    // The stores' gap gained along a line up to ply k, a line that ended keeping its last.
    const auto gagne = [&](int i, size_t k) {
        const auto& l = lignes[i];
        return l.empty() ? 0 : ecartPour(l[std::min(k, l.size() - 1)].apres, moi) - ecartPour(jeu, moi);
    };
    if (const auto f = fauteTypographique(r.phrase))
        fautes.push_back("typography: " + *f);
    // The numbers as written, in order, against the facts.
    std::vector<std::string> ecrits, attendus;
    const std::regex nombre("[0-9]+(,[0-9])?");
    for (auto it = std::sregex_iterator(r.phrase.begin(), r.phrase.end(), nombre); it != std::sregex_iterator(); ++it)
        ecrits.push_back(it->str());
    for (const T_Fait& f : r.faits)
        attendus.push_back(f.sorte == T_Fait::Sorte::Valeur
                               ? graines(f.valeur / 10.0, 1).substr(0, graines(f.valeur / 10.0, 1).find(' '))
                               : std::to_string(f.valeur));
    if (ecrits != attendus)
        fautes.push_back("the numbers written are not the facts' numbers");
    for (const T_Fait& f : r.faits) {
        const std::string ou = "fact of line " + std::to_string(f.ligne) + " ply " + std::to_string(f.pli) + ": ";
        const auto& l = lignes[f.ligne];
        const PliRejoue* p = f.pli >= 0 && size_t(f.pli) < l.size() ? &l[size_t(f.pli)] : nullptr;
        const auto faux = [&](const char* quoi) {
            fautes.push_back(ou + quoi + " is not " + std::to_string(f.valeur));
        };
        switch (f.sorte) {
        case T_Fait::Sorte::Coup:
            if (f.valeur != (f.ligne == 0 ? trou : r.autre))
                faux("the move");
            break;
        case T_Fait::Sorte::Gain:
        case T_Fait::Sorte::Prise:
            if (!p || kazanDe(p->pris, p->joueur) - kazanDe(p->avant, p->joueur) != f.valeur)
                faux("the mover's gain");
            break;
        case T_Fait::Sorte::TrouPrise:
            // In the other's row, emptied by the capture.
            if (!p || p->pris.tableau(p->joueur, f.valeur) != 0
                || kazanDe(p->pris, p->joueur) <= kazanDe(p->avant, p->joueur))
                faux("the hole captured");
            break;
        case T_Fait::Sorte::Tuz: {
            const auto tuz = [&](const T_TableauJeu& j) { return p->joueur == 1 ? j.tuzPlayer1 : j.tuzPlayer2; };
            if (!p || tuz(p->pris) != f.valeur || tuz(p->avant) == f.valeur)
                faux("the tuz made");
            break;
        }
        case T_Fait::Sorte::Balayage:
            if (!p || !p->fin
                || (kazanDe(p->apres, 1) - kazanDe(p->pris, 1) != f.valeur
                    && kazanDe(p->apres, 2) - kazanDe(p->pris, 2) != f.valeur))
                faux("the seeds swept");
            break;
        case T_Fait::Sorte::Kazan:
            if (!p || !p->fin || f.valeur < GrainsPourGagner
                || (kazanDe(p->pris, 1) != f.valeur && kazanDe(p->pris, 2) != f.valeur))
                faux("the store at 81");
            break;
        case T_Fait::Sorte::Marge:
            if (!p || !p->fin || std::abs(ecartPour(p->apres, moi)) != f.valeur)
                faux("the final margin");
            break;
        case T_Fait::Sorte::Plis:
            if (f.valeur != f.pli)
                faux("the plies");
            break;
        case T_Fait::Sorte::Ecart:
            if (std::abs(gagne(0, size_t(f.pli)) - gagne(1, size_t(f.pli))) != f.valeur)
                faux("the gap between the lines");
            break;
        case T_Fait::Sorte::Valeur:
            if (!verdicts[0] || !verdicts[1] || std::abs(ecartVerdicts(*verdicts[0], *verdicts[1])) != f.valeur)
                faux("the values' difference");
            break;
        }
    }
    // The sentence speaks for its verdict.
    if (verdicts[0] && verdicts[1]) {
        const int32_t d = ecartVerdicts(*verdicts[0], *verdicts[1]);
        const int32_t sens = std::abs(d) < 10 ? 0 : d > 0 ? 1 : -1;
        if (r.sens != sens)
            fautes.push_back("the sentence's side is " + std::to_string(r.sens) + ", the values' "
                             + std::to_string(sens));
        if (sens != 0 && r.pli >= 0) {
            const size_t k = size_t(r.pli);
            const int32_t g = gagne(0, k) - gagne(1, k);
            const auto marque = [&](int i) {
                return k < lignes[i].size()
                       && (lignes[i][k].fin
                           || (lignes[i][k].joueur == 1
                                   ? lignes[i][k].pris.tuzPlayer1 != lignes[i][k].avant.tuzPlayer1
                                   : lignes[i][k].pris.tuzPlayer2 != lignes[i][k].avant.tuzPlayer2));
            };
            if ((g > 0 ? 1 : g < 0 ? -1 : 0) != sens && !marque(0) && !marque(1))
                fautes.push_back("at the ply it tells, the lines do not part the verdict's way");
        }
    }
    return fautes;
}

} // namespace pelumar::test
