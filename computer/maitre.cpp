#include "computer/maitre.h"

#include "computer/poids_maitre.h"
#include "computer/racine.h"
#include "computer/recherche_impl.h"

#include <algorithm>
#include <array>
#include <optional>
#include <thread>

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

template <class P>
struct CoupRacine {
    P jeu;
    uint8_t trou;
    int32_t valeur; // the last depth's value, or a bound below the best: orders the next
};

template <class P, int32_t J>
int32_t listerRacine(const P& jeu, std::array<CoupRacine<P>, NbTrous>& coups)
{
    const Coups<P, J> c(jeu);
    int32_t n = 0;
    for (uint8_t trou = 1; trou <= NbTrous; ++trou) {
        if (c.jouer(trou, coups[n].jeu)) {
            coups[n].trou = trou;
            coups[n].valeur = 0;
            ++n;
        }
    }
    return n;
}

// One depth at the root: the best move and its value, the other moves with
// a bound below it. Nothing when the search was interrupted.
template <class P, class E>
std::optional<std::pair<int32_t, int32_t>> chercherRacine(Recherche<P, E>& recherche,
                                                          std::array<CoupRacine<P>, NbTrous>& coups, int32_t n,
                                                          int32_t adversaire, int32_t profondeur)
{
    int32_t alpha = -Infini;
    int32_t meilleur = -Infini, indice = 0;
    for (int32_t k = 0; k < n; ++k) {
        CoupRacine<P>& c = coups[k];
        int32_t v;
        if (k == 0) {
            v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -Infini, Infini);
        } else {
            v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -alpha - 1, -alpha);
            if (v > alpha && !recherche.interrompue())
                v = -recherche.negamax(c.jeu, adversaire, profondeur - 1, -Infini, -alpha);
        }
        if (recherche.interrompue())
            return std::nullopt;
        c.valeur = v;
        if (v > meilleur) {
            meilleur = v;
            indice = k;
            alpha = v;
        }
    }
    return std::pair{indice, meilleur};
}

// Best first, the others in the order of their values (bounds below the
// best), equal ones as they were.
template <class P>
void reordonner(std::array<CoupRacine<P>, NbTrous>& coups, int32_t n, int32_t meilleur)
{
    std::rotate(coups.begin(), coups.begin() + meilleur, coups.begin() + meilleur + 1);
    std::stable_sort(coups.begin() + 1, coups.begin() + n,
                     [](const CoupRacine<P>& a, const CoupRacine<P>& b) { return a.valeur > b.valeur; });
}

template <class P, class E, int32_t J>
ChoixMaitre approfondir(const P& jeu, const Echeance& echeance, const std::atomic<bool>* arret,
                        TableTransposition& table, int fils, int32_t profondeurMax)
{
    ChoixMaitre choix;
    std::array<CoupRacine<P>, NbTrous> coups;
    const int32_t n = listerRacine<P, J>(jeu, coups);
    if (n == 0)
        return choix;
    table.nouvelleRecherche();
    Recherche<P, E> principale(table, arret, &echeance);

    // The second thread deepens on its own, a ply ahead of the first, and
    // only fills the table: what it finds there orders and cuts the first
    // thread's search. It gives up when the first is done.
    std::atomic<bool> finAide{false};
    std::atomic<int32_t> profondeurEnCours{1};
    Recherche<P, E> aide(table, &finAide);
    std::optional<std::thread> fil;
    if (fils >= 2 && n >= 2) {
        fil.emplace([&, siens = coups, poids = poidsFil]() mutable {
            poidsFil = poids;
            for (int32_t p = 2; p <= profondeurMax && !finAide.load(std::memory_order_relaxed);) {
                const auto r = chercherRacine(aide, siens, n, 3 - J, p);
                if (!r)
                    break;
                reordonner(siens, n, r->first);
                p = std::max(p + 1, profondeurEnCours.load(std::memory_order_relaxed) + 1);
            }
        });
    }

    for (int32_t p = 1; p <= profondeurMax; ++p) {
        principale.surveiller(p > ProfondeurMaitreMin);
        principale.horizonAtteint();
        profondeurEnCours.store(p, std::memory_order_relaxed);
        const auto r = chercherRacine(principale, coups, n, 3 - J, p);
        if (!r)
            break;
        choix.trou = coups[r->first].trou;
        choix.profondeur = p;
        choix.valeur = r->second;
        reordonner(coups, n, r->first);
        if (!principale.horizonAtteint()) {
            choix.prouvee = true;
            break;
        }
        // One legal move: nothing to choose, the minimal depth only values it.
        if (p >= ProfondeurMaitreMin
            && (n == 1 || echeance.depassee(Echeance::Horloge::now(), principale.compte().noeuds)
                || (arret && arret->load(std::memory_order_relaxed))))
            break;
    }
    finAide.store(true, std::memory_order_relaxed);
    if (fil)
        fil->join();
    choix.noeuds = principale.compte().noeuds + aide.compte().noeuds;
    return choix;
}

} // namespace

ChoixMaitre penserMaitre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Echeance& echeance,
                         const std::atomic<bool>* arret, TableTransposition* table, int fils, int32_t profondeurMax)
{
    TableTransposition& t = table ? *table : tableMaitre();
    const int f = fils > 0 ? fils : filsParDefaut();
    PlateauOctets octets;
    if (versOctets(jeu, octets))
        return cpuEstJoueur1
                   ? approfondir<PlateauOctets, EvaluationMaitre, 1>(octets, echeance, arret, t, f, profondeurMax)
                   : approfondir<PlateauOctets, EvaluationMaitre, 2>(octets, echeance, arret, t, f, profondeurMax);
    return cpuEstJoueur1 ? approfondir<T_TableauJeu, DifferenceSuivie, 1>(jeu, echeance, arret, t, f, profondeurMax)
                         : approfondir<T_TableauJeu, DifferenceSuivie, 2>(jeu, echeance, arret, t, f, profondeurMax);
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
