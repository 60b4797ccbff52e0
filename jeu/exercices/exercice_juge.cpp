// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/exercice_juge.h"

#include "jeu/analyse/analyse.h"
#include "jeu/analyse/ligne_lue.h"
#include "jeu/analyse/pourquoi.h"
#include "rules/jouer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace pelumar {

std::optional<T_CoupJuge> coupDuJuge(const T_Jugement& jugement)
{
    const T_Verdict* meilleur = jugement.meilleur();
    if (!meilleur || jugement.coups.size() < 2)
        return std::nullopt;
    T_CoupJuge c;
    c.trou = meilleur->trou;
    c.second = deuxiemeTrou(jugement);
    const T_Verdict* second = jugement.verdict(c.second);
    for (const T_Verdict& v : jugement.coups)
        if (v.trou != c.trou && !jugement.erreur(v.trou))
            return std::nullopt;
    // The least the move gains over another, in seeds of margin.
    c.marge = ecartVerdicts(*meilleur, *second);
    for (const T_Verdict& v : jugement.coups)
        if (v.trou != c.trou)
            c.marge = std::min(c.marge, ecartVerdicts(*meilleur, v));
    // Within SeuilErreur seeds only a certain outcome thrown away is a
    // mistake: the move is the one that keeps the win or the draw.
    if (c.marge < 10 * SeuilErreur)
        c.garde = issue(meilleur->valeur) > 0 ? T_Exercice::Garde::Gain : T_Exercice::Garde::Nulle;
    else if (meilleur->issueSure && issue(meilleur->valeur) >= 0
             && std::all_of(jugement.coups.begin(), jugement.coups.end(), [&](const T_Verdict& v) {
                    return v.trou == c.trou || (v.issueSure && issue(v.valeur) < issue(meilleur->valeur));
                }))
        c.garde = issue(meilleur->valeur) > 0 ? T_Exercice::Garde::Gain : T_Exercice::Garde::Nulle;
    // Not already decided: a move that loses by more is no lesson, unless
    // it saves the draw.
    if (enGraines(meilleur->valeur) < -PerteMaxExercice && c.garde != T_Exercice::Garde::Nulle)
        return std::nullopt;
    return c;
}

T_Theme themeDuJuge(const T_TableauJeu& jeu, const T_Jugement& jugement, const T_CoupJuge& coup)
{
    const int32_t moi = jugement.joueur;
    const T_Raison r = raison(jeu, jugement, coup.trou, coup.second);
    const T_Verdict* solution = jugement.verdict(coup.trou);
    const T_Verdict* second = jugement.verdict(coup.second);
    const auto a = lireLigne(jeu, moi, solution->ligne);
    const auto b = lireLigne(jeu, moi, second->ligne);
    if (r.pli < 0)
        return T_Theme::PlusLoin;
    const size_t d = size_t(r.pli);
    if ((d < a.size() && a[d].fin) || (d < b.size() && b[d].fin))
        return T_Theme::Fin;
    if (d == 0 && a[0].tuz)
        return T_Theme::Tuz;
    if (d == 0) {
        // A capture only where no other move takes as much now.
        const int32_t prise = a[0].gain[size_t(moi)];
        bool plus = prise > 0;
        for (const T_Verdict& v : jugement.coups)
            if (v.trou != coup.trou)
                if (const auto p = lirePli(jeu, moi, v.trou); p && p->gain[size_t(moi)] >= prise)
                    plus = false;
        return plus ? T_Theme::Prise : T_Theme::PlusLoin;
    }
    if (d == 1 && b.size() > 1)
        return b[1].tuz ? T_Theme::TuzEmpeche : T_Theme::PriseEvitee;
    return T_Theme::PlusLoin;
}

namespace {

// The exercise's move at one position of its line, as the judge holds it
// there; nothing when it holds none (or is stopped).
struct Etape {
    T_CoupJuge coup;
    T_Jugement jugement;
};

std::optional<Etape> etape(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes, TableTransposition& table,
                           int fils, const std::atomic<bool>* arret)
{
    const Echeance echeance(Echeance::Horloge::now() + std::chrono::milliseconds(millisecondes));
    const auto racine = jugerRacine(jeu, joueur, echeance, table, arret, fils);
    if (!racine)
        return std::nullopt;
    T_Jugement j = jugementDe(*racine, joueur);
    const auto c = coupDuJuge(j);
    if (!c)
        return std::nullopt;
    return Etape{*c, std::move(j)};
}

// The margin in whole seeds, as the text form keeps it: what the move is at
// least worth more than the next.
int32_t margeEnGraines(int32_t dixiemes) { return std::max(0, dixiemes / 10); }

} // namespace

std::optional<T_Exercice> exerciceDuJuge(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes,
                                         TableTransposition& table, int fils, const std::atomic<bool>* arret)
{
    const auto premiere = etape(jeu, joueur, millisecondes, table, fils, arret);
    if (!premiere)
        return std::nullopt;
    T_Exercice ex;
    ex.cpuEstJoueur1 = joueur == 1;
    ex.position = jeu;
    ex.ligne = {premiere->coup.trou};
    ex.marge = margeEnGraines(premiere->coup.marge);
    ex.second = premiere->coup.second;
    ex.garde = premiere->coup.garde;
    ex.theme = themeDuJuge(jeu, premiere->jugement, premiere->coup);
    // The judge's reply, then the player's next move while it is one.
    const T_Verdict* v = premiere->jugement.verdict(premiere->coup.trou);
    T_TableauJeu p = jeu;
    std::vector<int32_t> ligne = v->ligne;
    while (ex.coups() < CoupsExerciceMax && ligne.size() >= 2) {
        const auto deux = lireLigne(p, joueur, {ligne[0], ligne[1]});
        if (deux.size() != 2 || deux[1].fin)
            break;
        const T_TableauJeu q = deux[1].apres;
        const auto suivante = etape(q, joueur, millisecondes, table, fils, arret);
        if (arret && arret->load(std::memory_order_relaxed))
            return std::nullopt;
        if (!suivante)
            break;
        ex.ligne.push_back(ligne[1]);
        ex.ligne.push_back(suivante->coup.trou);
        p = q;
        ligne = suivante->jugement.verdict(suivante->coup.trou)->ligne;
    }
    const auto d = profondeurTrouvee(jeu, joueur, ex.ligne.front(), ProfondeursExercice[0], table, arret, fils);
    if (!d)
        return std::nullopt;
    ex.profondeur = *d;
    return ex;
}

std::optional<T_Exercice> reverifierExercice(const T_Exercice& exercice, int32_t millisecondes,
                                             TableTransposition& table, int fils, const std::atomic<bool>* arret)
{
    T_Exercice ex = exercice;
    T_TableauJeu p = exercice.position;
    const int32_t joueur = exercice.joueur();
    for (size_t k = 0; k < exercice.ligne.size(); k += 2) {
        const auto e = etape(p, joueur, millisecondes, table, fils, arret);
        if (arret && arret->load(std::memory_order_relaxed))
            return std::nullopt;
        if (!e || e->coup.trou != exercice.ligne[k]) {
            if (k == 0)
                return std::nullopt;
            ex.ligne.resize(k - 1);
            break;
        }
        if (k == 0) {
            // The margin and the next best as the deeper judgement sees them.
            ex.marge = std::min(ex.marge, margeEnGraines(e->coup.marge));
            ex.second = e->coup.second;
        }
        if (k + 2 < exercice.ligne.size())
            p = *jouerSilencieux(*jouerSilencieux(p, joueur, exercice.ligne[k]), 3 - joueur, exercice.ligne[k + 1]);
    }
    return ex;
}

} // namespace pelumar
