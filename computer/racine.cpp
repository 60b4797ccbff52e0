#include "computer/racine.h"

#include "computer/recherche.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

namespace pelumar {

namespace {

// Below this depth a candidate takes microseconds: a thread costs more.
constexpr int32_t ProfondeurParallele = 6;

// Scores below the second best never reach a list, so once two distinct
// scores are known a candidate is only searched far enough to show it stays
// below them: a window closed at the second best. The bar only rises, so a
// candidate searched under an older, lower bar is still correctly placed.
// A thread that takes a candidate while another is still searching one, with
// only the best score known, would have no bar at all: it borrows the best
// score as a provisional bar, and the candidates left below it are checked
// against the true second best once the iteration is over.
class Iteration {
public:
    Iteration(CandidatRacine* candidats, const std::array<int32_t, 9>& ordre, int32_t n, int32_t adversaire,
              int32_t profondeur, bool deuxMeilleurs)
        : candidats_(candidats), ordre_(ordre), n_(n), adversaire_(adversaire), profondeur_(profondeur),
          deuxMeilleurs_(deuxMeilleurs)
    {
    }

    void travailler(Recherche& recherche)
    {
        for (int32_t i = suivant_.fetch_add(1); i < n_; i = suivant_.fetch_add(1)) {
            int32_t barre = -Infini;
            bool provisoire = false;
            {
                std::lock_guard verrou(mutex_);
                if (deuxMeilleurs_ && v2_ > -Infini) {
                    barre = v2_;
                } else if (deuxMeilleurs_ && v1_ > -Infini && enCours_ > 0) {
                    barre = v1_;
                    provisoire = true;
                }
                ++enCours_;
            }
            chercher(recherche, i, barre, provisoire);
        }
    }

    // Candidates left below a provisional bar that the second best does not
    // clear, searched again under the true bar.
    void revoir(Recherche& recherche)
    {
        for (int32_t i = 0; i < n_; ++i)
            if (aRevoir_[i] && candidats_[ordre_[i]].valeur >= v2_)
                chercher(recherche, i, v2_, false);
    }

private:
    // Scores candidate i; below `barre` the score is only an upper bound.
    void chercher(Recherche& recherche, int32_t i, int32_t barre, bool provisoire)
    {
        CandidatRacine& c = candidats_[ordre_[i]];
        // The last score is the guess; a result at or above -barre + 1 means
        // a score below the bar.
        const int32_t valeur =
            -recherche.mtdf(c.jeu, adversaire_, profondeur_, -c.valeur, barre > -Infini ? -barre + 1 : Infini);
        std::lock_guard verrou(mutex_);
        --enCours_;
        c.valeur = valeur;
        aRevoir_[i] = provisoire && valeur < barre;
        if (valeur > v1_) {
            v2_ = v1_;
            v1_ = valeur;
        } else if (valeur < v1_ && valeur > v2_ && !aRevoir_[i]) {
            v2_ = valeur;
        }
    }

    CandidatRacine* candidats_;
    const std::array<int32_t, 9>& ordre_;
    int32_t n_, adversaire_, profondeur_;
    bool deuxMeilleurs_;
    std::atomic<int32_t> suivant_{0};
    std::mutex mutex_;
    int32_t v1_ = -Infini, v2_ = -Infini; // best and second-best exact scores so far
    int32_t enCours_ = 0;                 // candidates being searched
    std::array<bool, 9> aRevoir_{};
};

} // namespace

int filsParDefaut()
{
    return std::thread::hardware_concurrency() >= 2 ? 2 : 1;
}

CompteRecherche scorerCandidats(CandidatRacine* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
                         bool deuxMeilleurs, TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    std::array<int32_t, 9> ordre{}; // best first
    for (int32_t i = 0; i < n; ++i)
        ordre[i] = i;
    table.nouvelleRecherche();
    Recherche principale(table, arret), aide(table, arret);

    // Earlier iterations only order the candidates; same parity as the final
    // depth, whose values they resemble most.
    for (int32_t p = profondeur <= 2 ? profondeur : 2 - profondeur % 2; p <= profondeur; p += 2) {
        Iteration iteration(candidats, ordre, n, adversaire, p, deuxMeilleurs);
        if (fils >= 2 && p >= ProfondeurParallele && n >= 2) {
            std::thread second([&] { iteration.travailler(aide); });
            iteration.travailler(principale);
            second.join();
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

} // namespace pelumar
