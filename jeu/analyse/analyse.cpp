// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/analyse.h"

#include "computer/choix.h"
#include "computer/ligne.h"
#include "computer/minmax.h"
#include "rules/jouer.h"

#include <stdexcept>

namespace pelumar {

namespace {

// Scores the moves of a game with the engine's search. evaluerCamp runs one search and turns a
// stopped one into an empty result; analyserCoup sets the hole played against the best one, with a
// second, shallower search when the first gives only a bound. analyserPartie repeats that over a
// replayed game, while variantePrincipale chains evaluerCamp from board to board. The caller's
// table and stop flag go through to each search; bilanCamp only adds up results already found.
bool arrete(const std::atomic<bool>* arret) { return arret && arret->load(std::memory_order_relaxed); }

} // namespace

std::optional<EvaluationCPU> evaluerCamp(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                         TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    EvaluationCPU e =
        evaluerCoupsCPU(jeu, joueur == 1, profondeur, Precision::DeuxMeilleursScores, arret, nullptr, &table, fils);
    // The flag is read after the search: scores from a search cut short look like whole ones, so
    // whatever came back is dropped once the flag is set.
    if (arrete(arret))
        return std::nullopt;
    return e;
}

std::optional<T_AnalyseCoup> analyserCoup(const T_TableauJeu& avant, int32_t joueur, int32_t trou, int32_t profondeur,
                                          TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    const auto e = evaluerCamp(avant, joueur, profondeur, table, arret, fils);
    if (!e)
        return std::nullopt;
    // The engine's lists count from 1, so k ends at nb_coups + 1 when the hole is not among the
    // playable ones.
    int32_t k = 1;
    while (k <= e->coupsPossibles_.nb_coups && e->tableauCoups[k].coup != trou)
        ++k;
    if (k > e->coupsPossibles_.nb_coups)
        throw std::invalid_argument("analyserCoup: a hole the side cannot play");

    T_AnalyseCoup a;
    a.trou = trou;
    a.meilleurTrou = e->meilleursCoups[1];
    a.meilleurScore = static_cast<int32_t>(e->max);
    const int32_t valeur = e->tableauCoups[k].valeur;
    // max2 means something only when the second list has entries. With a best of 10 and a second
    // of 7, a hole at 7 is exact, but one shown at 5 must be searched again.
    if (valeur == a.meilleurScore || (e->nb_meilleursCoups2 > 0 && valeur == static_cast<int32_t>(e->max2))) {
        a.scoreJoue = valeur; // in one of the two lists: exact
    } else {
        // Below the second best the score is only a bound. Its exact value is
        // the other side's best score one ply shallower, negated.
        const T_TableauJeu apres = *jouerSilencieux(avant, joueur, trou);
        // No ply is left to search at depth 0, so the score is the store difference right after
        // the move.
        if (profondeur == 0) {
            a.scoreJoue = difference(apres, joueur);
        } else {
            // At depth 6, the reply is searched at 5, so both scores look equally far ahead. A
            // best of 4 for the other side then gives -4 here.
            const auto suite = evaluerCamp(apres, 3 - joueur, profondeur - 1, table, arret, fils);
            if (!suite)
                return std::nullopt;
            a.scoreJoue =
                suite->coupsPossibles_.nb_coups == 0 ? difference(apres, joueur) : -static_cast<int32_t>(suite->max);
        }
    }
    // A best of 6 and a played score of -2 make a loss of 8; if player 2 moved, valeurJ1 is 2.
    a.perte = a.meilleurScore - a.scoreJoue;
    a.valeurJ1 = joueur == 1 ? a.scoreJoue : -a.scoreJoue;
    return a;
}

bool analyserPartie(const T_PartieRejouee& partie, int32_t profondeur, TableTransposition& table,
                    const std::function<void(size_t, const T_AnalyseCoup&)>& resultat, const std::atomic<bool>* arret,
                    size_t premier, int fils)
{
    for (size_t k = premier; k < partie.trous.size(); ++k) {
        const auto a =
            analyserCoup(partie.positions[k], joueurDuCoup(k), partie.trous[k], profondeur, table, arret, fils);
        if (!a)
            return false;
        if (resultat)
            resultat(k, *a);
    }
    // A stop set after the last move still returns false, although each move was told.
    return !arrete(arret);
}

std::optional<std::vector<int32_t>> variantePrincipale(const T_TableauJeu& depart, int32_t joueur, int32_t profondeur,
                                                       TableTransposition& table, const std::atomic<bool>* arret,
                                                       int32_t plis, int fils)
{
    std::vector<int32_t> ligne;
    bool interrompue = false;
    // At ply k, the best hole at profondeur - k, until the depth runs out.
    prolongerLigne(ligne, depart, joueur, plis, [&](const T_TableauJeu& jeu, int32_t cote, int32_t pli) -> int32_t {
        // Keeps a negative depth from the search: depth 3 allows plies 0 to 3, so four holes at
        // most.
        if (pli > profondeur)
            return 0;
        const auto e = evaluerCamp(jeu, cote, profondeur - pli, table, arret, fils);
        // A stop and a side without a move both return 0; this flag tells them apart once the line
        // has ended.
        interrompue = !e;
        if (!e || e->coupsPossibles_.nb_coups == 0)
            return 0;
        return e->meilleursCoups[1];
    });
    if (interrompue)
        return std::nullopt;
    return ligne;
}

T_Bilan bilanCamp(const std::vector<std::optional<T_AnalyseCoup>>& analyses, int32_t joueur, int32_t seuil)
{
    T_Bilan bilan;
    for (size_t k = 0; k < analyses.size(); ++k) {
        if (joueurDuCoup(k) != joueur || !analyses[k])
            continue;
        ++bilan.coups;
        bilan.perte += analyses[k]->perte;
        // The comparison adds 1 or 0: at a threshold of 5, a loss of 5 counts and 4 does not.
        bilan.erreurs += analyses[k]->perte >= seuil;
    }
    return bilan;
}

} // namespace pelumar
