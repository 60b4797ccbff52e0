// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/ligne_lue.h"

#include "rules/jouer.h"

namespace pelumar {

namespace {

int32_t kazanDe(const T_TableauJeu& jeu, int32_t joueur) { return joueur == 1 ? jeu.GrainsJ1 : jeu.GrainsJ2; }

int32_t tuzDe(const T_TableauJeu& jeu, int32_t joueur)
{
    const int32_t t = joueur == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2;
    return t >= 1 && t <= NbTrous ? t : 0;
}

int32_t sommeRangee(const T_TableauJeu& jeu, int32_t rangee)
{
    int32_t n = 0;
    for (int32_t t = 1; t <= NbTrous; ++t)
        n += jeu.tableau(rangee, t);
    return n;
}

} // namespace

int32_t ecartKazans(const T_TableauJeu& jeu, int32_t moi) { return kazanDe(jeu, moi) - kazanDe(jeu, 3 - moi); }

std::optional<T_PliLu> lirePli(const T_TableauJeu& avant, int32_t joueur, int32_t trou)
{
    if (trou < 1 || trou > NbTrous)
        return std::nullopt;
    // Jouer shows the board after each seed sown past the first, then once
    // captured, then once swept when the game ends.
    AffichagePlateaux vues;
    int32_t gagne = PartieEnCours;
    bool bon = false;
    const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, avant, vues, gagne, bon);
    if (!bon)
        return std::nullopt;
    T_PliLu p;
    p.joueur = joueur;
    p.trou = trou;
    p.avant = avant;
    p.apres = apres;
    p.fin = gagne != PartieEnCours;
    const size_t n = vues.plateaux.size();
    const T_TableauJeu& pris = vues.plateaux[p.fin ? n - 2 : n - 1];
    // Several seeds show the board once the last is sown, before the
    // capture; a single seed shows nothing before it.
    const bool unSeul = avant.tableau(3 - joueur, trou) == 1;
    const T_TableauJeu& seme = unSeul ? avant : vues.plateaux[p.fin ? n - 3 : n - 2];
    for (const int32_t j : {1, 2}) {
        p.gain[size_t(j)] = kazanDe(pris, j) - kazanDe(avant, j);
        p.kazan[size_t(j)] = kazanDe(pris, j);
        p.rangee[size_t(j)] = sommeRangee(pris, 3 - j); // player 1 owns row 2
        p.balaye[size_t(j)] = kazanDe(apres, j) - kazanDe(pris, j);
    }
    if (tuzDe(pris, joueur) != tuzDe(avant, joueur)) {
        p.tuz = tuzDe(pris, joueur);
        return p;
    }
    // The capture: the hole of the other's row that held seeds once sown and
    // that the capture left empty. The tuz lying in that row is always empty.
    const int32_t saRangee = joueur; // the other's row: player 1 owns row 2
    const int32_t tuzIci = tuzDe(avant, saRangee == 1 ? 1 : 2);
    for (int32_t t = 1; t <= NbTrous; ++t)
        if (t != tuzIci && seme.tableau(saRangee, t) > 0 && pris.tableau(saRangee, t) == 0) {
            // A single seed made the count even: all it gained is the capture.
            p.prise = unSeul ? p.gain[size_t(joueur)] : seme.tableau(saRangee, t);
            p.trouPrise = t;
        }
    return p;
}

std::vector<T_PliLu> lireLigne(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne)
{
    std::vector<T_PliLu> plis;
    T_TableauJeu ici = jeu;
    int32_t cote = joueur;
    for (const int32_t trou : ligne) {
        const auto p = lirePli(ici, cote, trou);
        if (!p)
            break;
        plis.push_back(*p);
        if (p->fin)
            break;
        ici = p->apres;
        cote = 3 - cote;
    }
    return plis;
}

} // namespace pelumar
