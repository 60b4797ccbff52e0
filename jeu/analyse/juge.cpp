// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/juge.h"

#include "computer/juge_racine.h"
#include "jeu/analyse/analyse.h"

#include <chrono>
#include <cstdlib>

namespace pelumar {

namespace {

// A value with the win's or loss's bonus taken off: tenths of a seed of
// margin for a game over, the estimate itself otherwise.
int32_t dixiemes(int32_t valeur)
{
    return valeur >= ValeurGagnee ? valeur - ValeurGagnee : valeur <= -ValeurGagnee ? valeur + ValeurGagnee : valeur;
}

// Two seeds: how far the last two depths may differ on a firm value.
constexpr int32_t EcartFerme = 20;

bool issueSure(const ValeurRacine& v) { return v.prouvee || std::abs(v.valeur) >= ValeurGagnee; }

// A certain outcome's margin is only a bound, which deepening moves: it is
// held firmly, as an estimate is, once two depths agree on it.
bool ferme(const ValeurRacine& v)
{
    if (v.prouvee)
        return true;
    // No change of sign (a zero goes with either) and close.
    return v.aPrecedente && static_cast<int64_t>(v.valeur) * v.valeurPrecedente >= 0
           && std::abs(v.valeur - v.valeurPrecedente) <= EcartFerme;
}

// A loss of two estimates that stays a mistake's once what it moved from the
// depth before is taken off it. Far from the end the values of a position
// swing from one depth to the next by several seeds, all its moves alike
// (the side that plays the last ply searched gains): a large loss moves
// little with them, and the judge holds it though neither value is firm.
bool perteStable(const ValeurRacine& v, const ValeurRacine& meilleur)
{
    if (issueSure(v) || issueSure(meilleur) || !v.aPrecedente || !meilleur.aPrecedente)
        return false;
    const int32_t perte = meilleur.valeur - v.valeur;
    const int32_t avant = meilleur.valeurPrecedente - v.valeurPrecedente;
    return perte - std::abs(perte - avant) >= 10 * SeuilErreur;
}

} // namespace

const T_Verdict* T_Jugement::verdict(int32_t trou) const
{
    for (const T_Verdict& v : coups)
        if (v.trou == trou)
            return &v;
    return nullptr;
}

int32_t T_Jugement::perte(int32_t trou) const
{
    const T_Verdict* v = verdict(trou);
    const T_Verdict* m = meilleur();
    if (!v || !m)
        return 0;
    // In seeds of margin, so that a win by 2 beside a loss by 1 costs 3
    // seeds, not the bonus twice; never below 0, as a proven win by little
    // is the best beside a larger estimate.
    return std::max(0, dixiemes(m->valeur) - dixiemes(v->valeur));
}

bool T_Jugement::erreur(int32_t trou) const
{
    const T_Verdict* v = verdict(trou);
    const T_Verdict* m = meilleur();
    if (!v || !m)
        return false;
    // A certain outcome thrown away (a win into a draw or a loss, a draw
    // into a loss) is a mistake whatever the margin.
    if (v->issueSure && m->issueSure && issue(m->valeur) > issue(v->valeur))
        return true;
    // The margin of a certain outcome not proven is a bound: the least a win
    // wins by, the least a loss loses by. The loss is then a lower bound of
    // the real one, as a mistake needs, unless the best's value may be too
    // high (a loss for certain) or the move's too low (a win for certain).
    const bool bornes =
        (m->issueSure && !m->prouvee && m->valeur < 0) || (v->issueSure && !v->prouvee && v->valeur > 0);
    return !bornes && v->ferme && perte(trou) >= 10 * SeuilErreur;
}

std::optional<T_Jugement> juger(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes,
                                TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    const Echeance echeance(Echeance::Horloge::now() + std::chrono::milliseconds(millisecondes));
    const auto r = jugerRacine(jeu, joueur, echeance, table, arret, fils);
    if (!r)
        return std::nullopt;
    return jugementDe(*r, joueur);
}

T_Jugement jugementDe(const JugeRacine& r, int32_t joueur)
{
    T_Jugement j;
    j.joueur = joueur;
    j.profondeur = r.profondeur;
    j.noeuds = r.noeuds;
    j.duLivre = r.duLivre;
    for (const ValeurRacine& c : r.coups) {
        T_Verdict v;
        v.trou = c.trou;
        v.valeur = c.valeur;
        v.prouvee = c.prouvee;
        v.issueSure = issueSure(c);
        v.profondeur = c.profondeur;
        v.ligne = c.ligne;
        // The best: the highest value, a proven one before an estimate of the
        // same value, then the lowest hole.
        const T_Verdict* m = j.meilleur();
        if (!m || v.valeur > m->valeur || (v.valeur == m->valeur && v.prouvee && !m->prouvee))
            j.meilleurTrou = v.trou;
        j.coups.push_back(std::move(v));
    }
    // The best's own value held firmly; another move's loss against it.
    const ValeurRacine* meilleur = nullptr;
    for (const ValeurRacine& c : r.coups)
        if (c.trou == j.meilleurTrou)
            meilleur = &c;
    for (size_t k = 0; k < j.coups.size(); ++k) {
        const ValeurRacine& c = r.coups[k];
        j.coups[k].ferme =
            c.trou == j.meilleurTrou ? ferme(c) : (ferme(c) && ferme(*meilleur)) || perteStable(c, *meilleur);
    }
    return j;
}

double enGraines(int32_t valeur) { return dixiemes(valeur) / 10.0; }

int32_t issue(int32_t valeur) { return valeur >= ValeurGagnee ? 1 : valeur <= -ValeurGagnee ? -1 : 0; }

} // namespace pelumar
