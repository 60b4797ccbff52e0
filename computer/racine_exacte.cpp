// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/racine_exacte.h"

#include "computer/racine_commune.h"
#include "computer/recherche_impl.h"

#include <algorithm>
#include <tuple>

namespace pelumar {

// Answers questions about the root moves of one position on behalf of RacineExacte, whose
// constructor picks the implementation that fits the board's form and whose other methods forward
// to it or combine its answers. A question becomes a list of moves that partager hands to the team
// of threads, and borner narrows each move's value by null windows until it is exact or past a
// limit. Results are written back as the moves' latest values, which order the next question and
// give its first guesses. The questions share the same searches and values, so they must be asked
// one at a time.
struct RacineExacte::Impl {
    virtual ~Impl() = default;
    virtual int32_t nombre() const = 0;
    virtual int32_t trou(int32_t k) const = 0;
    virtual int32_t probable() const = 0;
    virtual ValeurCoup valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond) = 0;
    virtual RacineExacte::AuDessus auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond,
                                            bool monter) = 0;

    const std::atomic<bool>* arret = nullptr;
};

namespace {

// The moves stay in hole order for the object's whole life: auDessus sorts a list of indices, not
// coups_, so an index k keeps its meaning from one question to the next.
template <class P>
class Racine : public RacineExacte::Impl {
public:
    Racine(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table, const std::atomic<bool>* arret_,
           int fils)
        : adversaire_(3 - joueur), coups_(coupsRacine<P>(jeu, joueur)),
          equipe_(table, arret_, nullptr, fils, static_cast<int32_t>(coups_.size()))
    {
        arret = arret_;
        table.nouvelleRecherche();
    }

    int32_t nombre() const override { return static_cast<int32_t>(coups_.size()); }
    int32_t trou(int32_t k) const override { return coups_[static_cast<size_t>(k)].trou; }
    // On a tie the first in hole order wins. Before any search this compares the store
    // differences, later also bounds, so it is a guess and not an answer. With no moves it returns
    // 0, which names no move.
    int32_t probable() const override
    {
        return static_cast<int32_t>(std::max_element(coups_.begin(), coups_.end(),
                                                     [](const auto& a, const auto& b) { return a.valeur < b.valeur; })
                                    - coups_.begin());
    }

    // Every thread on the one move.
    ValeurCoup valeur(int32_t k, int32_t plis, int32_t plancher, int32_t plafond) override
    {
        // Left at its default, an exact 0, when the round is stopped before a result is accepted;
        // only arretee() tells the two apart.
        ValeurCoup resultat;
        partager(
            std::vector<int32_t>{k}, plis,
            [&](int32_t, bool) {
                return std::pair{plancher, plafond};
            },
            [&](int32_t, const ValeurCoup& v) {
                resultat = v;
                return false;
            });
        return resultat;
    }

    RacineExacte::AuDessus auDessus(int32_t sauf, int32_t plis, int32_t barre, int32_t plafond, bool monter) override
    {
        std::vector<int32_t> ordre;
        for (int32_t k = 0; k < nombre(); ++k)
            if (k != sauf)
                ordre.push_back(k);
        ordonnerParValeur(ordre.begin(), ordre.end(), [&](int32_t k) { return coups_[static_cast<size_t>(k)].valeur; });
        RacineExacte::AuDessus resultat;
        // Each move under the bar of the moment it is taken, which those who
        // join it keep.
        std::vector<int32_t> barres(ordre.size());
        partager(
            ordre, plis,
            [&](int32_t i, bool nouveau) {
                if (nouveau)
                    barres[static_cast<size_t>(i)] = barre;
                return std::pair{barres[static_cast<size_t>(i)], plafond};
            },
            [&](int32_t k, const ValeurCoup& v) {
                if (v.sorte == ValeurCoup::Sorte::AuMoins) {
                    // Enough: the other moves no longer matter.
                    resultat.atteint = k;
                    return true;
                }
                if (v.sorte == ValeurCoup::Sorte::Exacte) {
                    // Listed in the order the searches finish, which varies with the threads, so
                    // callers must not rely on it.
                    resultat.coups.emplace_back(k, v.valeur);
                    // An exact value is strictly below the ceiling, so the raised bar is too, and
                    // borner's clamp keeps its limits in order.
                    if (monter)
                        barre = std::max(barre, v.valeur);
                }
                return false;
            });
        return resultat;
    }

private:
    // The moves of `ordre` bounded by the team, each between the floor and
    // the ceiling that bornes(i, nouveau) gives under the lock; noter(k, v)
    // takes each result under the lock and returns true to stop there.
    template <class Bornes, class Noter>
    void partager(const std::vector<int32_t>& ordre, int32_t plis, Bornes&& bornes, Noter&& noter)
    {
        PartageCoups<Recherche<P>> partage(static_cast<int32_t>(ordre.size()));
        equipe_.ensemble([&](Recherche<P>& recherche, int) {
            for (;;) {
                int32_t k = 0, estimation = 0, plancher = 0, plafond = 0;
                // Here i is a place in `ordre` and k the move found there. The estimate is read
                // under the lock because finished moves overwrite these values under it.
                const auto prise = partage.prendre(recherche, [&](int32_t i, bool nouveau) {
                    k = ordre[static_cast<size_t>(i)];
                    std::tie(plancher, plafond) = bornes(i, nouveau);
                    estimation = coups_[static_cast<size_t>(k)].valeur;
                });
                if (prise.i < 0)
                    return;
                const ValeurCoup v = borner(recherche, k, plis, estimation, plancher, plafond);
                // A search that gave up returns a meaningless value labelled exact; passing its
                // interrupted state here keeps that value out of coups_ and away from `noter`.
                partage.finir(prise, recherche, !recherche.interrompue(), [&] {
                    coups_[static_cast<size_t>(k)].valeur = v.valeur;
                    return noter(k, v);
                });
            }
        });
    }

    // MTD(f) on the move's board from the opponent's side, stopped as soon
    // as the value is known to lie at or below `plancher` or at or above
    // `plafond`. The first window is the estimate's, kept within the two.
    ValeurCoup borner(Recherche<P>& recherche, int32_t k, int32_t plis, int32_t estimation, int32_t plancher,
                      int32_t plafond)
    {
        const P& enfant = coups_[static_cast<size_t>(k)].jeu;
        const int32_t profondeur = std::max(0, plis - 1);
        int32_t inferieure = -Infini, superieure = Infini;
        // Needs plancher < plafond. With floor 4, ceiling 6 and estimate 9, the first test is at
        // 6: a result of 5 makes 5 the upper bound, the next test at 5 confirms it, and the value
        // is exactly 5.
        int32_t g = std::clamp(estimation, plancher + 1, plafond);
        while (inferieure < superieure) {
            // Asks whether the value reaches beta. Once g is the proven lower bound, asking at g
            // again would teach nothing, hence one higher.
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
    // Must stay declared before equipe_, whose construction reads the number of moves.
    std::vector<CoupRacine<P>> coups_;
    EquipeRecherche<P, EvaluationExacte> equipe_;
};

} // namespace

RacineExacte::RacineExacte(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                           const std::atomic<bool>* arret, int fils)
{
    // The board argument only supplies the type P. The return type is spelled out because
    // selonForme needs the same one for both forms.
    impl_ = selonForme(jeu, [&]<class P>(const P&) -> std::unique_ptr<Impl> {
        return std::make_unique<Racine<P>>(jeu, joueur, table, arret, fils);
    });
}

// Defined here, where Impl is complete, as unique_ptr requires to delete it.
RacineExacte::~RacineExacte() = default;

int32_t RacineExacte::nombre() const { return impl_->nombre(); }

int32_t RacineExacte::trou(int32_t k) const { return impl_->trou(k); }

int32_t RacineExacte::probable() const { return impl_->probable(); }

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
        // Each further pass starts from a move already shown to be worth at least v + 1, so the
        // value climbs and the loop ends. With v = 5, the others are tested between 4 and 6: a 5
        // is listed as an equal, a 6 restarts the loop.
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
    // Floor v - 1 and ceiling v leave a single null window per move: reaching v is enough to
    // refute. A stopped search also leaves `atteint` at -1, hence the second test.
    return auDessus(k, plis, v - 1, v, false).atteint < 0 && !arretee();
}

} // namespace pelumar
