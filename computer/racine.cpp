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
            CandidatRacine& c = candidats_[ordre_[i]];
            int32_t beta = Infini;
            {
                std::lock_guard verrou(mutex_);
                if (deuxMeilleurs_ && v2_ > -Infini)
                    beta = -v2_ + 1; // a result at or above it means a score below v2
            }
            // The last iteration's score is the guess.
            const int32_t valeur = -recherche.mtdf(c.jeu, adversaire_, profondeur_, -c.valeur, beta);
            std::lock_guard verrou(mutex_);
            c.valeur = valeur;
            if (valeur > v1_) {
                v2_ = v1_;
                v1_ = valeur;
            } else if (valeur < v1_ && valeur > v2_) {
                v2_ = valeur;
            }
        }
    }

private:
    CandidatRacine* candidats_;
    const std::array<int32_t, 9>& ordre_;
    int32_t n_, adversaire_, profondeur_;
    bool deuxMeilleurs_;
    std::atomic<int32_t> suivant_{0};
    std::mutex mutex_;
    int32_t v1_ = -Infini, v2_ = -Infini; // best and second-best exact scores so far
};

} // namespace

int filsParDefaut()
{
    return std::thread::hardware_concurrency() >= 2 ? 2 : 1;
}

uint64_t scorerCandidats(CandidatRacine* candidats, int32_t n, int32_t adversaire, int32_t profondeur,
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
        } else {
            iteration.travailler(principale);
        }
        // Stable: equal scores keep the list order.
        std::stable_sort(ordre.begin(), ordre.begin() + n,
                         [&](int32_t a, int32_t b) { return candidats[a].valeur > candidats[b].valeur; });
    }
    return principale.noeuds() + aide.noeuds();
}

} // namespace pelumar
