// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The body of Recherche, for the files that instantiate it.
#pragma once

#include "computer/pioche.h"
#include "computer/recherche.h"

#include <algorithm>

namespace pelumar {

namespace detail {

// Below this remaining depth the table costs more than it saves: a probe is
// a likely cache miss, and so near the leaves it seldom answers.
inline constexpr int32_t ProfondeurTable = 4;
// From this remaining depth the threads of one search spread over a node's
// moves (TableOccupation); below, marking a move costs more than it spares.
inline constexpr int32_t ProfondeurPartage = 7;
// Positions between two looks at the stop flags and the deadline: a few
// tens of microseconds of search.
inline constexpr uint64_t IntervalleControle = 1024;

} // namespace detail

// The flags and the time are looked at once every IntervalleControle
// positions, counted down to the next look: the last ply counts several
// positions at once, so a test on the count's low bits would miss most looks.
template <class P, class E>
bool Recherche<P, E>::doitArreter()
{
    if (compte_.noeuds < prochainControle_)
        return interrompue_;
    prochainControle_ = compte_.noeuds + detail::IntervalleControle;
    if (abandon_.load(std::memory_order_relaxed)
        || (surveillee_
            && ((arret_ && arret_->load(std::memory_order_relaxed))
                || (echeance_ && echeance_->depassee(Echeance::Horloge::now(), compte_.noeuds)))))
        interrompue_ = true;
    return interrompue_;
}

template <class P, class E>
int32_t Recherche<P, E>::negamax(const P& jeu, int32_t joueur, int32_t profondeur, int32_t alpha, int32_t beta)
{
    return joueur == 1 ? chercher<1>(jeu, nullptr, profondeur, alpha, beta)
                       : chercher<2>(jeu, nullptr, profondeur, alpha, beta);
}

// A move cut the node off, the `essais`-th tried: it is the killer now.
template <class P, class E>
void Recherche<P, E>::noterCoupure(uint8_t& tueur, uint8_t trou, int32_t essais)
{
    tueur = trou;
    ++compte_.coupures;
    compte_.coupuresPremier += essais == 1;
}

// One ply left: the best of what the moves give, as valeurApres(trou, v)
// tells it (false when Jouer refuses the hole), their boards never made.
// The hole that last reached beta here is tried first, so that a cut-off
// costs one move. -Infini when no hole could be played.
template <class P, class E>
template <int32_t J, class ValeurApres>
int32_t Recherche<P, E>::dernierPli(int32_t beta, ValeurApres&& valeurApres)
{
    uint8_t& tueur = tueur_[1][J];
    int32_t meilleur = -Infini;
    int32_t joues = 0;
    auto essayer = [&](uint8_t trou) {
        int32_t v;
        if (!valeurApres(trou, v))
            return false;
        ++joues;
        meilleur = std::max(meilleur, v);
        if (meilleur < beta)
            return false;
        noterCoupure(tueur, trou, joues);
        return true;
    };
    if (tueur != 0 && essayer(tueur))
        return meilleur;
    for (uint8_t trou = 1; trou <= NbTrous; ++trou)
        if (trou != tueur && essayer(trou))
            return meilleur;
    return meilleur;
}

// The exact levels' last ply: the store difference after each move.
template <class P, class E>
template <int32_t J>
int32_t Recherche<P, E>::frontiere(const P& jeu, int32_t beta)
{
    const Gains<P, J> coups(jeu);
    const int32_t v = dernierPli<J>(beta, [&](uint8_t trou, int32_t& d) { return coups.differenceApres(trou, d); });
    return v != -Infini ? v : difference(jeu, J);
}

// The last ply of an evaluation that judges what each move leaves, with the
// same values as the children judged at the horizon.
template <class P, class E>
template <int32_t J>
int32_t Recherche<P, E>::frontiereBilans(const P& jeu, int32_t beta)
{
    const GainsOctets<J, true> gains(jeu);
    const int32_t v = dernierPli<J>(beta, [&](uint8_t trou, int32_t& valeur) {
        typename GainsOctets<J, true>::Bilan b;
        if (!gains.bilan(trou, b))
            return false;
        ++compte_.noeuds;
        horizon_ = horizon_ || !b.fin;
        valeur = E::template apres<J>(gains, b);
        return true;
    });
    return v != -Infini ? v : E::template finale<J>(jeu);
}

// Probe, loop, store.
template <class P, class E>
template <int32_t J>
int32_t Recherche<P, E>::chercher(const P& jeu, const Empreinte* empreinte, int32_t profondeur, int32_t alpha,
                                  int32_t beta)
{
    ++compte_.noeuds;
    if (doitArreter())
        return E::template horizon<J>(jeu);
    if (profondeur <= 0) {
        if constexpr (!E::exacte)
            horizon_ = true;
        return E::template horizon<J>(jeu);
    }
    if constexpr (E::exacte) {
        if (profondeur == 1)
            return frontiere<J>(jeu, beta);
    } else if constexpr (E::parBilans) {
        if (profondeur == 1)
            return frontiereBilans<J>(jeu, beta);
    }

    // Probe: a value at this very depth ends the node, else a move to try first.
    Empreinte propre;
    const Empreinte* cle = nullptr;
    uint8_t coupTable = 0;
    if (profondeur >= detail::ProfondeurTable) {
        cle = empreinte ? empreinte : &(propre = pelumar::empreinte(jeu, J));
        int32_t valeur;
        if (!cle->valide)
            cle = nullptr;
        else if (sonder(*cle, profondeur, alpha, beta, coupTable, valeur))
            return valeur;
    }

    // Loop: the moves as the picker hands them, a null window for all but
    // the first. Whether this node's value owes anything to the horizon is
    // kept apart from its parent's.
    const bool horizonAvant = horizon_;
    if constexpr (!E::exacte)
        horizon_ = false;
    const int32_t alphaDepart = alpha;
    int32_t meilleur = -Infini;
    uint8_t meilleurTrou = 0;
    int32_t recherches = 0;
    uint8_t& tueur = tueur_[std::min(profondeur, 63)][J];
    TableOccupation* const occupation = cle && profondeur >= detail::ProfondeurPartage ? occupation_ : nullptr;
    // True when the move cuts the node off.
    auto explorer = [&](const Enfant<P>& c) {
        const Empreinte* e = c.aEmpreinte ? &c.empreinte : nullptr;
        const uint64_t marque = occupation ? TableOccupation::coup(cle->h, c.trou) : 0;
        if (occupation)
            occupation->entrer(marque);
        int32_t v;
        if (recherches++ == 0) {
            v = -chercher<3 - J>(c.jeu, e, profondeur - 1, -beta, -alpha);
        } else {
            // A null window proves the move no better; re-search if it is.
            v = -chercher<3 - J>(c.jeu, e, profondeur - 1, -alpha - 1, -alpha);
            if (v > alpha && v < beta)
                v = -chercher<3 - J>(c.jeu, e, profondeur - 1, -beta, -alpha);
        }
        if (occupation)
            occupation->sortir(marque);
        if (v > meilleur) {
            meilleur = v;
            meilleurTrou = c.trou;
            alpha = std::max(alpha, v);
        }
        if (alpha < beta)
            return false;
        noterCoupure(tueur, meilleurTrou, recherches);
        return true;
    };
    PiocheCoups<P, J> pioche(jeu, coupTable, tueur, profondeur - 1 >= detail::ProfondeurTable ? &table_ : nullptr);
    // The moves another thread is searching, put off to the end: the first
    // move never is, every thread needing its value to cut the others.
    const Enfant<P>* remis[NbTrous];
    int32_t nRemis = 0;
    bool coupe = false;
    while (const Enfant<P>* c = pioche.suivant()) {
        if (occupation && recherches > 0 && occupation->occupe(TableOccupation::coup(cle->h, c->trou))) {
            remis[nRemis++] = c;
            continue;
        }
        if ((coupe = explorer(*c)))
            break;
    }
    for (int32_t k = 0; k < nRemis && !coupe; ++k)
        coupe = explorer(*remis[k]);
    if (recherches == 0) {
        horizon_ = horizonAvant;
        return E::template finale<J>(jeu);
    }

    // Store.
    const bool resolue = !horizon_;
    if constexpr (!E::exacte)
        horizon_ = horizonAvant || horizon_;
    if (cle && !interrompue_)
        ranger(*cle, profondeur, alphaDepart, beta, meilleur, meilleurTrou, resolue);
    return meilleur;
}

// What the table knows of this position at this depth: true with the value
// when it settles the node within (alpha, beta); the best move known at any
// depth goes to `coup`.
template <class P, class E>
bool Recherche<P, E>::sonder(const Empreinte& cle, int32_t profondeur, int32_t alpha, int32_t beta, uint8_t& coup,
                             int32_t& valeur)
{
    EntreeTT e;
    if (!table_.sonder(cle, profondeur, e, coup) || e.borne == Borne::Aucune)
        return false;
    if (e.borne == Borne::Exacte || (e.borne == Borne::Inferieure && e.valeur >= beta)
        || (e.borne == Borne::Superieure && e.valeur <= alpha)) {
        if constexpr (!E::exacte)
            horizon_ = horizon_ || !e.resolue;
        valeur = e.valeur;
        return true;
    }
    return false;
}

// The node's value as a bound or exact, as the window it was searched in
// allows, and its best move.
template <class P, class E>
void Recherche<P, E>::ranger(const Empreinte& cle, int32_t profondeur, int32_t alpha, int32_t beta, int32_t meilleur,
                             uint8_t meilleurTrou, bool resolue)
{
    const Borne borne = meilleur <= alpha ? Borne::Superieure : meilleur >= beta ? Borne::Inferieure : Borne::Exacte;
    table_.ranger(cle, profondeur, meilleur, borne, meilleurTrou, resolue);
}

template <class P, class E>
int32_t Recherche<P, E>::mtdf(const P& jeu, int32_t joueur, int32_t profondeur, int32_t estimation, int32_t plafond)
{
    const Empreinte e = empreinte(jeu, joueur);
    int32_t g = std::min(estimation, plafond - 1);
    int32_t inferieure = -Infini, superieure = Infini;
    while (inferieure < superieure && inferieure < plafond && !interrompue_) {
        const int32_t beta = g == inferieure ? g + 1 : g;
        g = joueur == 1 ? chercher<1>(jeu, &e, profondeur, beta - 1, beta)
                        : chercher<2>(jeu, &e, profondeur, beta - 1, beta);
        if (g < beta)
            superieure = g;
        else
            inferieure = g;
    }
    return g;
}

template <class P, class E>
int32_t Recherche<P, E>::valeurExacte(const P& jeu, int32_t joueur, int32_t profondeur)
{
    for (int32_t p = 2 - profondeur % 2; p < profondeur; p += 2)
        negamax(jeu, joueur, p, -Infini, Infini);
    return negamax(jeu, joueur, profondeur, -Infini, Infini);
}

} // namespace pelumar
