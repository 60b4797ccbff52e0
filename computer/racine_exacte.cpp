#include "computer/racine_exacte.h"

#include "computer/coups.h"
#include "computer/equipe.h"
#include "computer/racine.h"
#include "computer/recherche_impl.h"
#include "rules/octets.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace pelumar {

struct RacineExacte::Impl {
    virtual ~Impl() = default;
    virtual ValeurCoup valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond) = 0;
    virtual RacineExacte::AuDessus auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond,
                                            bool monter) = 0;

    std::vector<int32_t> trous;
    std::vector<int32_t> estimations; // each move's last value or bound: the order, and the first guess
    const std::atomic<bool>* arret = nullptr;
};

namespace {

template <class P>
class Racine : public RacineExacte::Impl {
public:
    Racine(const ListeCoups& liste, int32_t joueur, TableTransposition& table, const std::atomic<bool>* arret_,
           int fils, bool (*forme)(const T_TableauJeu&, P&))
        : adversaire_(3 - joueur), principale_(table, arret_), aide_(table, arret_)
    {
        arret = arret_;
        for (int32_t k = 0; k < liste.n; ++k) {
            P p;
            forme(liste.coups[k].jeu, p);
            enfants_.push_back(p);
            trous.push_back(liste.coups[k].trou);
            estimations.push_back(difference(liste.coups[k].jeu, joueur));
        }
        table.nouvelleRecherche();
        if ((fils > 0 ? fils : filsParDefaut()) >= 2 && liste.n >= 3)
            equipe_ = AideRecherche::emprunter();
    }

    ValeurCoup valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond) override
    {
        principale_.reprendre();
        const ValeurCoup v = borner(principale_, k, plis, estimations[k], plancher, plafond);
        if (!principale_.interrompue())
            estimations[k] = v.valeur;
        return v;
    }

    RacineExacte::AuDessus auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond, bool monter) override
    {
        std::vector<int32_t> ordre;
        for (int32_t k = 0; k < static_cast<int32_t>(enfants_.size()); ++k)
            if (k != sauf)
                ordre.push_back(k);
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](int32_t a, int32_t b) { return estimations[a] > estimations[b]; });
        principale_.reprendre();
        aide_.reprendre();
        RacineExacte::AuDessus resultat;
        std::mutex mutex;
        size_t suivant = 0;
        bool fini = false;
        auto travailler = [&](Recherche<P>& recherche, Recherche<P>& autre) {
            for (;;) {
                int32_t k, b, estimation;
                {
                    std::lock_guard verrou(mutex);
                    if (fini || suivant >= ordre.size())
                        return;
                    k = ordre[suivant++];
                    b = barre;
                    estimation = estimations[k];
                }
                const ValeurCoup v = borner(recherche, k, plis, estimation, b, plafond);
                std::lock_guard verrou(mutex);
                if (recherche.interrompue() || fini)
                    return;
                estimations[k] = v.valeur;
                if (v.sorte == ValeurCoup::Sorte::AuMoins) {
                    // Enough: the other thread's move no longer matters.
                    fini = true;
                    resultat.atteint = k;
                    autre.abandonner();
                } else if (v.sorte == ValeurCoup::Sorte::Exacte) {
                    resultat.coups.emplace_back(k, v.valeur);
                    if (monter)
                        barre = std::max(barre, v.valeur);
                }
            }
        };
        if (equipe_) {
            const std::function<void()> tache = [&] { travailler(aide_, principale_); };
            equipe_->proposer(tache);
            travailler(principale_, aide_);
            equipe_->retirer();
        } else {
            travailler(principale_, aide_);
        }
        return resultat;
    }

private:
    // MTD(f) on the move's board from the opponent's side, stopped as soon
    // as the value is known to lie at or below `plancher` or at or above
    // `plafond`. The first window is the estimate's, kept within the two.
    ValeurCoup borner(Recherche<P>& recherche, int32_t k, int32_t plis, int32_t estimation, int32_t plancher,
                      int32_t plafond)
    {
        const P& enfant = enfants_[k];
        const int32_t profondeur = std::max(0, plis - 1);
        int32_t inferieure = -Infini, superieure = Infini;
        int32_t g = std::clamp(estimation, plancher + 1, plafond);
        while (inferieure < superieure) {
            const int32_t beta = g == inferieure ? g + 1 : g;
            g = -recherche.negamax(enfant, adversaire_, profondeur, -beta, -beta + 1);
            if (recherche.interrompue())
                return {g, ValeurCoup::Sorte::Exacte};
            if (g < beta)
                superieure = g;
            else
                inferieure = g;
            if (superieure <= plancher)
                return {superieure, ValeurCoup::Sorte::AuPlus};
            if (inferieure >= plafond)
                return {inferieure, ValeurCoup::Sorte::AuMoins};
        }
        return {g, ValeurCoup::Sorte::Exacte};
    }

    int32_t adversaire_;
    std::vector<P> enfants_;
    Recherche<P> principale_, aide_;
    AideRecherche::Pret equipe_;
};

bool copier(const T_TableauJeu& jeu, T_TableauJeu& copie)
{
    copie = jeu;
    return true;
}

} // namespace

RacineExacte::RacineExacte(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                           const std::atomic<bool>* arret, int fils)
{
    const ListeCoups liste = listerCoups(jeu, joueur);
    // The search plays on bytes when the board fits, as every board of a game does.
    PlateauOctets octets;
    if (versOctets(jeu, octets))
        impl_ = std::make_unique<Racine<PlateauOctets>>(liste, joueur, table, arret, fils, &versOctets);
    else
        impl_ = std::make_unique<Racine<T_TableauJeu>>(liste, joueur, table, arret, fils, &copier);
}

RacineExacte::~RacineExacte() = default;

int32_t RacineExacte::nombre() const { return static_cast<int32_t>(impl_->trous.size()); }

int32_t RacineExacte::trou(int32_t k) const { return impl_->trous[k]; }

int32_t RacineExacte::probable() const
{
    const auto& e = impl_->estimations;
    return static_cast<int32_t>(std::max_element(e.begin(), e.end()) - e.begin());
}

bool RacineExacte::arretee() const { return impl_->arret && impl_->arret->load(std::memory_order_relaxed); }

ValeurCoup RacineExacte::valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond)
{
    return impl_->valeur(k, plis, plancher, plafond);
}

ValeurCoup RacineExacte::valeur(int32_t k, int32_t plis) { return valeur(k, plis, -Infini, Infini); }

RacineExacte::AuDessus RacineExacte::auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond, bool monter)
{
    return impl_->auDessus(sauf, plis, barre, plafond, monter);
}

std::pair<int32_t, int32_t> RacineExacte::meilleur(int32_t plis)
{
    int32_t k = probable();
    for (;;) {
        const int32_t v = valeur(k, plis).valeur;
        // Every other move at v or above: equal, or better and the new guess.
        const AuDessus autres = auDessus(k, plis, v - 1, v + 1, false);
        if (arretee())
            return {k, v};
        if (autres.atteint >= 0) {
            k = autres.atteint;
            continue;
        }
        for (const auto& [egal, valeurEgale] : autres.coups)
            k = std::min(k, egal);
        return {k, v};
    }
}

bool RacineExacte::seulMeilleur(int32_t k, int32_t plis)
{
    const int32_t v = valeur(k, plis).valeur;
    return auDessus(k, plis, v - 1, v, false).atteint < 0 && !arretee();
}

} // namespace pelumar
