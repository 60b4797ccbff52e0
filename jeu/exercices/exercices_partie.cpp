// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/exercices_partie.h"

#include <set>
#include <string>

namespace pelumar {

namespace {

// Both overloads below go through this filter and differ only in the test that makes a verdict a
// mistake. A side other than 1 or 2 gives an empty list. Moves past the end of the shorter vector,
// or without a verdict, are passed over.
template <class Verdict, class EstErreur>
std::vector<T_ErreurJouee> erreurs(const std::vector<std::optional<Verdict>>& verdicts,
                                   const std::vector<T_TableauJeu>& avant, int32_t campPersonne, EstErreur estErreur)
{
    std::vector<T_ErreurJouee> v;
    if (campPersonne != 1 && campPersonne != 2)
        return v;
    for (size_t k = 0; k < verdicts.size() && k < avant.size(); ++k)
        if (joueurDuCoup(k) == campPersonne && verdicts[k] && estErreur(*verdicts[k]))
            v.push_back({k, campPersonne, avant[k]});
    return v;
}

} // namespace

std::vector<T_ErreurJouee> erreursDeLaPersonne(const std::vector<std::optional<T_JugementCoup>>& jugements,
                                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne)
{
    return erreurs(jugements, avant, campPersonne, [](const T_JugementCoup& j) { return j.erreur; });
}

std::vector<T_ErreurJouee> erreursDeLaPersonne(const std::vector<std::optional<T_AnalyseCoup>>& analyses,
                                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne)
{
    return erreurs(analyses, avant, campPersonne, [](const T_AnalyseCoup& a) { return a.perte >= SeuilErreur; });
}

std::optional<std::vector<T_Exercice>> exercicesDeLaPartie(const std::vector<T_ErreurJouee>& erreurs,
                                                           TableTransposition& table, const std::atomic<bool>* arret,
                                                           int fils, std::array<int32_t, 2> profondeurs)
{
    std::vector<T_Exercice> exercices;
    std::set<std::string> vues;
    for (const T_ErreurJouee& e : erreurs) {
        // Only the side to move and the board are filled in; the other fields keep their defaults,
        // so mistakes with the same side and board give the same text.
        T_Exercice cle;
        cle.cpuEstJoueur1 = e.joueur == 1;
        cle.position = e.avant;
        // The key goes in before the search, so a repeated position that gave no exercise is not
        // searched again either.
        if (!vues.insert(ecrireExercice(cle)).second)
            continue;
        auto ex = chercherExercice(e.avant, e.joueur, table, arret, fils, profondeurs);
        // An empty `ex` means either no only move or a stopped search, so the flag has to tell
        // them apart; once it is set, the exercises already found are dropped too.
        if (arret && arret->load(std::memory_order_relaxed))
            return std::nullopt;
        if (ex)
            exercices.push_back(std::move(*ex));
    }
    return exercices;
}

} // namespace pelumar
