// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/maitre.h"

#include "computer/poids_maitre.h"
#include "computer/racine_commune.h"
#include "computer/recherche_impl.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace pelumar {

template class Recherche<PlateauOctets, EvaluationMaitre>;

namespace {

// The store difference, for the boards too big for bytes, with the search
// keeping track of the horizon as the master's does.
struct DifferenceSuivie {
    static constexpr bool exacte = false;
    static constexpr bool parBilans = false;
    template <int32_t J>
    static int32_t horizon(const T_TableauJeu& jeu) noexcept
    {
        return difference(jeu, J);
    }
    template <int32_t J>
    static int32_t finale(const T_TableauJeu& jeu) noexcept
    {
        return difference(jeu, J);
    }
};

// One depth at the root: the best move and its value, the other moves with
// a bound below it. Nothing when the search was interrupted. In a team, a
// move another thread is searching is put off to the end, the first move
// excepted, as below the root (TableOccupation).
template <class P, class E>
std::optional<std::pair<int32_t, int32_t>> chercherRacine(Recherche<P, E>& recherche, std::vector<CoupRacine<P>>& coups,
                                                          int32_t adversaire, int32_t profondeur,
                                                          TableOccupation* occupation, uint64_t hachage)
{
    const int32_t n = static_cast<int32_t>(coups.size());
    int32_t alpha = -Infini;
    int32_t meilleur = -Infini, indice = 0;
    int32_t cherches = 0;
    auto explorer = [&](int32_t k) {
        CoupRacine<P>& c = coups[k];
        const uint64_t marque = occupation ? TableOccupation::coup(hachage, c.trou) : 0;
        if (occupation)
            occupation->entrer(marque);
        int32_t v;
        if (cherches++ == 0) {
            v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -Infini, Infini);
        } else {
            v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -alpha - 1, -alpha);
            if (v > alpha && !recherche.interrompue())
                v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -Infini, -alpha);
        }
        if (occupation)
            occupation->sortir(marque);
        if (recherche.interrompue())
            return false;
        c.valeur = v;
        if (v > meilleur) {
            meilleur = v;
            indice = k;
            alpha = v;
        }
        return true;
    };
    int32_t remis[NbTrous];
    int32_t nRemis = 0;
    for (int32_t k = 0; k < n; ++k) {
        if (occupation && k > 0 && occupation->occupe(TableOccupation::coup(hachage, coups[k].trou)))
            remis[nRemis++] = k;
        else if (!explorer(k))
            return std::nullopt;
    }
    for (int32_t k = 0; k < nRemis; ++k)
        if (!explorer(remis[k]))
            return std::nullopt;
    return std::pair{indice, meilleur};
}

// Best first, the others in the order of their values (bounds below the
// best), equal ones as they were.
template <class P>
void reordonner(std::vector<CoupRacine<P>>& coups, int32_t meilleur)
{
    std::rotate(coups.begin(), coups.begin() + meilleur, coups.begin() + meilleur + 1);
    std::stable_sort(coups.begin() + 1, coups.end(),
                     [](const CoupRacine<P>& a, const CoupRacine<P>& b) { return a.valeur > b.valeur; });
}

// Every thread of the team deepens from the root, the threads spread over
// the tree; the first to finish a depth gives it, and the others leave it
// for the next. No thread waits for another between depths: a helper the
// machine holds back costs nothing.
template <class P, class E, int32_t J>
ChoixMaitre approfondir(const T_TableauJeu& depart, const P& jeu, const Echeance& echeance,
                        const std::atomic<bool>* arret, TableTransposition& table, int fils, int32_t profondeurMax)
{
    ChoixMaitre choix;
    std::vector<CoupRacine<P>> coups = coupsRacine<P>(depart, J);
    const int32_t n = static_cast<int32_t>(coups.size());
    if (n == 0)
        return choix;
    table.nouvelleRecherche();
    EquipeRecherche<P, E> equipe(table, arret, &echeance, fils, n);
    const uint64_t hachage = empreinte(jeu, J).h;
    // The helpers judge with the weights in force on this thread.
    const PoidsMaitre poids = poidsFil;
    // Under the lock: the deepest depth given, its moves best first.
    std::mutex mutex;
    bool fini = false;
    std::vector<int32_t> profondeurs(static_cast<size_t>(equipe.taille())); // what each thread searches

    equipe.ensemble([&](Recherche<P, E>& recherche, int rang) {
        const PoidsEnVigueur enVigueur(poids);
        std::vector<CoupRacine<P>> miens;
        for (;;) {
            int32_t p;
            {
                std::lock_guard verrou(mutex);
                p = choix.profondeur + 1;
                if (fini || p > profondeurMax)
                    return;
                profondeurs[static_cast<size_t>(rang)] = p;
                miens = coups;
                recherche.reprendre();
            }
            recherche.surveiller(p > ProfondeurMaitreMin);
            recherche.horizonAtteint();
            const auto r = chercherRacine(recherche, miens, 3 - J, p, equipe.occupation(), hachage);
            std::lock_guard verrou(mutex);
            if (fini || choix.profondeur >= p)
                continue; // another thread gave this depth first
            if (!r) {
                // Cut by the time or the stop: the search is over.
                fini = true;
            } else {
                coups = std::move(miens);
                choix.trou = coups[r->first].trou;
                choix.profondeur = p;
                choix.valeur = r->second;
                reordonner(coups, r->first);
                choix.prouvee = !recherche.horizonAtteint();
                // One legal move: nothing to choose, the minimal depth only values it.
                fini = choix.prouvee
                       || (p >= ProfondeurMaitreMin
                           && (n == 1 || echeance.depassee(Echeance::Horloge::now(), recherche.compte().noeuds)
                               || (arret && arret->load(std::memory_order_relaxed))));
            }
            for (int autre = 0; autre < equipe.taille(); ++autre)
                if (autre != rang && (fini || profondeurs[static_cast<size_t>(autre)] <= p))
                    equipe[autre].abandonner();
        }
    });
    choix.noeuds = equipe.compte().noeuds;
    return choix;
}

} // namespace

ChoixMaitre penserMaitre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Echeance& echeance,
                         const std::atomic<bool>* arret, TableTransposition* table, int fils, int32_t profondeurMax)
{
    TableTransposition& t = table ? *table : tableMaitre();
    PlateauOctets octets;
    if (versOctets(jeu, octets))
        return cpuEstJoueur1 ? approfondir<PlateauOctets, EvaluationMaitre, 1>(jeu, octets, echeance, arret, t, fils,
                                                                               profondeurMax)
                             : approfondir<PlateauOctets, EvaluationMaitre, 2>(jeu, octets, echeance, arret, t, fils,
                                                                               profondeurMax);
    return cpuEstJoueur1
               ? approfondir<T_TableauJeu, DifferenceSuivie, 1>(jeu, jeu, echeance, arret, t, fils, profondeurMax)
               : approfondir<T_TableauJeu, DifferenceSuivie, 2>(jeu, jeu, echeance, arret, t, fils, profondeurMax);
}

int32_t valeurMaitre(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    // Deepening first only orders the moves: the value is that of the depth.
    TableTransposition table(16);
    auto valeur = [&](auto&& recherche, const auto& plateau) {
        for (int32_t p = 1; p < profondeur; ++p)
            recherche.negamax(plateau, joueur, p, -Infini, Infini);
        return recherche.negamax(plateau, joueur, profondeur, -Infini, Infini);
    };
    PlateauOctets octets;
    if (versOctets(jeu, octets))
        return valeur(Recherche<PlateauOctets, EvaluationMaitre>(table), octets);
    return valeur(Recherche<T_TableauJeu, DifferenceSuivie>(table), jeu);
}

TableTransposition& tableMaitre()
{
    static TableTransposition table;
    return table;
}

} // namespace pelumar
