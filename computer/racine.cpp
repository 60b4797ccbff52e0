#include "computer/racine.h"

#include "computer/equipe.h"
#include "computer/recherche_impl.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <thread>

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
// thread is free first, or once the iteration is over.
// A thread left with nothing else to do searches the other's candidate, under
// the same bar, rather than wait: the two share the table, the first to
// finish gives the score and the other gives up.
template <class P>
class Iteration {
public:
    Iteration(CandidatRacine<P>* candidats, const std::array<int32_t, 9>& ordre, int32_t n, int32_t adversaire,
              int32_t profondeur, bool deuxMeilleurs)
        : candidats_(candidats), ordre_(ordre), n_(n), adversaire_(adversaire), profondeur_(profondeur),
          deuxMeilleurs_(deuxMeilleurs)
    {
    }

    void travailler(Recherche<P>& recherche)
    {
        for (;;) {
            int32_t i = -1;
            int32_t estimation, tentative, barre;
            {
                std::lock_guard verrou(mutex_);
                if (suivant_ < n_) {
                    i = suivant_++;
                    barre_[i] = -Infini;
                    if (deuxMeilleurs_ && v2_ > -Infini) {
                        barre_[i] = v2_;
                    } else if (deuxMeilleurs_ && v1_ > -Infini && enCours_ > 0) {
                        barre_[i] = v1_;
                        provisoire_[i] = true;
                    }
                    ++enCours_;
                } else if ((i = aRevoir()) >= 0) {
                    reprendreSous(i, v2_);
                } else {
                    for (int32_t j = 0; j < n_ && i < 0; ++j)
                        if (chercheurs_[j][0] && !chercheurs_[j][1] && !fait_[j])
                            i = j;
                    if (i < 0)
                        return;
                }
                chercheurs_[i][chercheurs_[i][0] ? 1 : 0] = &recherche;
                // The last score is the guess; read here, where it is written.
                estimation = candidats_[ordre_[i]].valeur;
                tentative = tentative_[i];
                barre = barre_[i];
            }
            chercher(recherche, i, estimation, tentative, barre);
        }
    }

    // What is still left below a provisional bar once both threads are done.
    void revoir(Recherche<P>& recherche)
    {
        for (int32_t i; (i = aRevoir()) >= 0;) {
            reprendreSous(i, v2_);
            chercheurs_[i] = {&recherche, nullptr};
            chercher(recherche, i, candidats_[ordre_[i]].valeur, tentative_[i], barre_[i]);
        }
    }

private:
    // A candidate left below a provisional bar that the second best does not
    // clear, or -1. Under the mutex, or once the threads are done.
    int32_t aRevoir() const
    {
        for (int32_t j = 0; j < n_; ++j)
            if (aRevoir_[j] && fait_[j] && candidats_[ordre_[j]].valeur >= v2_)
                return j;
        return -1;
    }

    void reprendreSous(int32_t i, int32_t barre)
    {
        aRevoir_[i] = false;
        barre_[i] = barre;
        provisoire_[i] = false;
        fait_[i] = false;
        ++tentative_[i];
        ++enCours_;
    }

    // Scores candidate i under its bar; below it the score is only an upper
    // bound.
    // What it needs of the shared state is read under the mutex when the
    // candidate is taken: the other thread may take it up again meanwhile.
    void chercher(Recherche<P>& recherche, int32_t i, int32_t estimation, int32_t tentative, int32_t barre)
    {
        // A result at or above -barre + 1 means a score below the bar.
        const int32_t valeur = -recherche.mtdf(candidats_[ordre_[i]].jeu, adversaire_, profondeur_, -estimation,
                                               barre > -Infini ? -barre + 1 : Infini);
        std::lock_guard verrou(mutex_);
        for (Recherche<P>*& r : chercheurs_[i])
            if (r == &recherche)
                r = nullptr;
        if (fait_[i] || tentative != tentative_[i]) {
            // The other thread was first: this search gave up or came too
            // late, maybe so late that the candidate is searched again.
            recherche.reprendre();
            return;
        }
        fait_[i] = true;
        for (Recherche<P>* r : chercheurs_[i])
            if (r)
                r->abandonner();
        --enCours_;
        candidats_[ordre_[i]].valeur = valeur;
        aRevoir_[i] = provisoire_[i] && valeur < barre;
        if (valeur > v1_) {
            v2_ = v1_;
            v1_ = valeur;
        } else if (valeur < v1_ && valeur > v2_ && !aRevoir_[i]) {
            v2_ = valeur;
        }
    }

    CandidatRacine<P>* candidats_;
    const std::array<int32_t, 9>& ordre_;
    int32_t n_, adversaire_, profondeur_;
    bool deuxMeilleurs_;
    std::mutex mutex_;
    int32_t suivant_ = 0;                 // the next candidate to take
    int32_t v1_ = -Infini, v2_ = -Infini; // best and second-best exact scores so far
    int32_t enCours_ = 0;                 // candidates taken and not yet scored
    std::array<int32_t, 9> barre_{}, tentative_{};
    std::array<bool, 9> provisoire_{}, aRevoir_{}, fait_{};
    std::array<std::array<Recherche<P>*, 2>, 9> chercheurs_{}; // who searches each candidate: its taker, a helper
};

} // namespace

int filsParDefaut() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

template <class P>
CompteRecherche scorerCandidats(CandidatRacine<P>* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
                                bool deuxMeilleurs, TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    std::array<int32_t, 9> ordre{}; // best first
    for (int32_t i = 0; i < n; ++i)
        ordre[i] = i;
    table.nouvelleRecherche();
    Recherche<P> principale(table, arret), aide(table, arret);
    // The second thread, for the whole search: both share every iteration.
    AideRecherche::Pret equipe;
    if (fils >= 2 && n >= 2)
        equipe = AideRecherche::emprunter();

    // Earlier iterations only order the candidates; same parity as the final
    // depth, whose values they resemble most.
    for (int32_t p = profondeur <= 2 ? profondeur : 2 - profondeur % 2; p <= profondeur; p += 2) {
        Iteration<P> iteration(candidats, ordre, n, adversaire, p, deuxMeilleurs);
        if (equipe) {
            const std::function<void()> tache = [&] { iteration.travailler(aide); };
            equipe->proposer(tache);
            iteration.travailler(principale);
            equipe->retirer();
            iteration.revoir(principale);
        } else {
            iteration.travailler(principale);
        }
        // Stable: equal scores keep the list order.
        std::stable_sort(ordre.begin(), ordre.begin() + n,
                         [&](int32_t a, int32_t b) { return candidats[a].valeur > candidats[b].valeur; });
    }
    CompteRecherche compte = principale.compte();
    compte += aide.compte();
    return compte;
}

template CompteRecherche scorerCandidats(CandidatRacine<PlateauOctets>*, int32_t, int32_t, int32_t, bool,
                                         TableTransposition&, const std::atomic<bool>*, int);
template CompteRecherche scorerCandidats(CandidatRacine<T_TableauJeu>*, int32_t, int32_t, int32_t, bool,
                                         TableTransposition&, const std::atomic<bool>*, int);

} // namespace pelumar
