// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/racine.h"

#include "computer/recherche_impl.h"

#include <array>

namespace pelumar {

namespace {

// Scores below the second best never reach a list, so once two distinct
// scores are known a candidate is only searched far enough to show it stays
// below them: a window closed at the second best. The bar only rises, so a
// candidate searched under an older, lower bar is still correctly placed.
// A thread that takes a candidate while another is still searching one, with
// only the best score known, would have no bar at all: it borrows the best
// score as a provisional bar, and a candidate left below it is searched again
// under the true bar of the moment (the second best, or none) by whichever
// thread is free first. A thread left with nothing else to do joins another
// on its candidate, under the same bar (PartageCoups).
template <class P>
class Iteration {
public:
    Iteration(CoupRacine<P>* candidats, const std::array<int32_t, 9>& ordre, int32_t n, int32_t adversaire,
              int32_t profondeur, bool deuxMeilleurs)
        : candidats_(candidats), ordre_(ordre), adversaire_(adversaire), profondeur_(profondeur),
          deuxMeilleurs_(deuxMeilleurs), partage_(n)
    {
    }

    void travailler(Recherche<P>& recherche)
    {
        for (;;) {
            int32_t estimation = 0, barre = -Infini, rouvert = -1;
            const auto prise = partage_.prendre(
                recherche,
                [&](int32_t i, bool nouveau) {
                    if (nouveau && i != rouvert) {
                        barre_[i] = -Infini;
                        provisoire_[i] = false;
                        if (deuxMeilleurs_ && v2_ > -Infini) {
                            barre_[i] = v2_;
                        } else if (deuxMeilleurs_ && v1_ > -Infini && partage_.enCours() > 1) {
                            barre_[i] = v1_;
                            provisoire_[i] = true;
                        }
                    }
                    // The last score is the guess; read here, where it is written.
                    estimation = candidats_[ordre_[i]].valeur;
                    barre = barre_[i];
                },
                [&] {
                    if ((rouvert = aRevoir()) >= 0) {
                        aRevoir_[rouvert] = false;
                        barre_[rouvert] = v2_;
                        provisoire_[rouvert] = false;
                    }
                    return rouvert;
                });
            if (prise.i < 0)
                return;
            // A result at or above -barre + 1 means a score below the bar.
            const int32_t valeur = -recherche.mtdf(candidats_[ordre_[prise.i]].jeu, adversaire_, profondeur_,
                                                   -estimation, barre > -Infini ? -barre + 1 : Infini);
            partage_.finir(prise, recherche, !recherche.interrompue(), [&] { noter(prise.i, valeur, barre); });
        }
    }

private:
    // A candidate left below a provisional bar that the second best does not
    // clear, or -1. Under the lock.
    int32_t aRevoir() const
    {
        for (int32_t j = 0; j < static_cast<int32_t>(aRevoir_.size()); ++j)
            if (aRevoir_[j] && partage_.fait(j) && candidats_[ordre_[j]].valeur >= v2_)
                return j;
        return -1;
    }

    // Candidate i's score under its bar; below it the score is only an upper
    // bound. Under the lock.
    void noter(int32_t i, int32_t valeur, int32_t barre)
    {
        candidats_[ordre_[i]].valeur = valeur;
        aRevoir_[i] = provisoire_[i] && valeur < barre;
        if (valeur > v1_) {
            v2_ = v1_;
            v1_ = valeur;
        } else if (valeur < v1_ && valeur > v2_ && !aRevoir_[i]) {
            v2_ = valeur;
        }
    }

    CoupRacine<P>* candidats_;
    const std::array<int32_t, 9>& ordre_;
    int32_t adversaire_, profondeur_;
    bool deuxMeilleurs_;
    int32_t v1_ = -Infini, v2_ = -Infini; // best and second-best exact scores so far
    std::array<int32_t, 9> barre_{};
    std::array<bool, 9> provisoire_{}, aRevoir_{};
    PartageCoups<Recherche<P>> partage_;
};

} // namespace

template <class P>
CompteRecherche scorerCandidats(CoupRacine<P>* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
                                bool deuxMeilleurs, TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    std::array<int32_t, 9> ordre{}; // best first
    for (int32_t i = 0; i < n; ++i)
        ordre[i] = i;
    table.nouvelleRecherche();
    // The threads, for the whole search: all share every iteration.
    EquipeRecherche<P, EvaluationExacte> equipe(table, arret, nullptr, fils, n);

    // Earlier iterations only order the candidates; same parity as the final
    // depth, whose values they resemble most.
    for (int32_t p = profondeur <= 2 ? profondeur : 2 - profondeur % 2; p <= profondeur; p += 2) {
        Iteration<P> iteration(candidats, ordre, n, adversaire, p, deuxMeilleurs);
        equipe.ensemble([&](Recherche<P>& recherche, int) { iteration.travailler(recherche); });
        // Stable: equal scores keep the list order.
        ordonnerParValeur(ordre.begin(), ordre.begin() + n, [&](int32_t k) { return candidats[k].valeur; });
    }
    return equipe.compte();
}

template CompteRecherche scorerCandidats(CoupRacine<PlateauOctets>*, int32_t, int32_t, int32_t, bool,
                                         TableTransposition&, const std::atomic<bool>*, int);
template CompteRecherche scorerCandidats(CoupRacine<T_TableauJeu>*, int32_t, int32_t, int32_t, bool,
                                         TableTransposition&, const std::atomic<bool>*, int);

} // namespace pelumar
