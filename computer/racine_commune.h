// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the searches at the root share: the root's moves in the search's form
// of the board, the team of threads that searches them on one table, and the
// way the team hands them out. The three roots differ in what they ask of
// each move:
// - the exact levels' choice (racine.cpp) scores every move, each only far
//   enough to place it against the best and second-best scores, deepening
//   two plies at a time;
// - the exact root (racine_exacte.cpp) answers questions about one move
//   against the others, each move bounded between a floor and a ceiling;
// - the judge (juge_racine.cpp) values every move exactly at every depth,
//   one ply deeper at a time, with its line and whether it is proven.
// The master (maitre.cpp) also searches on a team, but needs only its best
// move: every thread searches the whole root, the first to finish a depth
// giving it.
#pragma once

#include "computer/coups.h"
#include "computer/equipe.h"
#include "computer/occupation.h"
#include "computer/recherche.h"
#include "rules/octets.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace pelumar {

// The search plays on bytes when the board fits, as every board of a game
// does, else on the full record: `f(plateau)` with the board in its form.
template <class F>
decltype(auto) selonForme(const T_TableauJeu& jeu, F&& f)
{
    PlateauOctets octets;
    if (versOctets(jeu, octets))
        return f(octets);
    return f(jeu);
}

inline void versForme(const T_TableauJeu& jeu, PlateauOctets& p) { versOctets(jeu, p); }
inline void versForme(const T_TableauJeu& jeu, T_TableauJeu& p) { p = jeu; }

// A move at the root: the board it leads to in the search's form, the
// opponent to move; its hole; its last value or bound, for the side that
// plays it, which orders the moves and is the next search's first guess.
template <class P>
struct CoupRacine {
    P jeu;
    uint8_t trou = 0;
    int32_t valeur = 0;
};

// The legal moves of `joueur` on `jeu` in hole order, each first guessed at
// the store difference it leaves.
template <class P>
std::vector<CoupRacine<P>> coupsRacine(const T_TableauJeu& jeu, int32_t joueur)
{
    const ListeCoups liste = listerCoups(jeu, joueur);
    std::vector<CoupRacine<P>> coups(static_cast<size_t>(liste.n));
    for (int32_t k = 0; k < liste.n; ++k) {
        versForme(liste.coups[k].jeu, coups[k].jeu);
        coups[k].trou = liste.coups[k].trou;
        coups[k].valeur = difference(liste.coups[k].jeu, joueur);
    }
    return coups;
}

// Indices of moves, the highest valeurDe(index) first, equal ones as they were.
template <class It, class V>
void ordonnerParValeur(It debut, It fin, V&& valeurDe)
{
    std::stable_sort(debut, fin, [&](int32_t a, int32_t b) { return valeurDe(a) > valeurDe(b); });
}

// One search per thread on one table, and the helpers that run them. Alone,
// a search is exactly what it is on one thread; in a team the searches
// spread over the tree through a table of the moves in progress.
template <class P, class E>
class EquipeRecherche {
public:
    // `fils` threads at most (0: one per core), one only for a root of at
    // most one move, where there is nothing to share.
    EquipeRecherche(TableTransposition& table, const std::atomic<bool>* arret, const Echeance* echeance, int fils,
                    int32_t coups)
        : equipe_(coups >= 2 ? (fils > 0 ? fils : filsParDefaut()) : 1)
    {
        if (equipe_.taille() > 1)
            occupation_ = std::make_unique<TableOccupation>();
        for (int k = 0; k < equipe_.taille(); ++k) {
            recherches_.push_back(std::make_unique<Recherche<P, E>>(table, arret, echeance));
            recherches_.back()->partager(occupation_.get());
        }
    }

    int taille() const noexcept { return equipe_.taille(); }
    Recherche<P, E>& operator[](int rang) { return *recherches_[static_cast<size_t>(rang)]; }
    TableOccupation* occupation() noexcept { return occupation_.get(); }

    // travail(recherche, rang) on every thread at once (Equipe::ensemble).
    template <class F>
    void ensemble(F&& travail)
    {
        if (taille() == 1)
            return travail(*recherches_[0], 0);
        equipe_.ensemble([&](int rang) { travail(*recherches_[static_cast<size_t>(rang)], rang); });
    }

    void surveiller(bool oui)
    {
        for (auto& r : recherches_)
            r->surveiller(oui);
    }

    CompteRecherche compte() const
    {
        CompteRecherche c;
        for (const auto& r : recherches_)
            c += r->compte();
        return c;
    }

private:
    Equipe equipe_;
    std::unique_ptr<TableOccupation> occupation_;
    std::vector<std::unique_ptr<Recherche<P, E>>> recherches_;
};

// One round of a team's work: some moves, each searched by the threads that
// took it or joined it. The first to finish a move gives its result, the
// others on it give up; a move may be opened again, to be searched anew (a
// new attempt), when a result of an older attempt is dropped. Its owner
// holds a lock around every call.
template <class R>
class RondeCoups {
public:
    explicit RondeCoups(int32_t n) : coups_(static_cast<size_t>(n)) {}

    struct Prise {
        int32_t i = -1; // -1: nothing taken
        int32_t essai = 0;
        bool nouveau = false; // taken first, rather than joined
    };

    int32_t taille() const { return static_cast<int32_t>(coups_.size()); }
    bool libre(int32_t i) const { return !coups_[static_cast<size_t>(i)].pris; }
    bool fait(int32_t i) const { return coups_[static_cast<size_t>(i)].fait; }
    bool complete() const
    {
        return std::all_of(coups_.begin(), coups_.end(), [](const Coup& c) { return c.fait; });
    }
    bool arretee() const { return arretee_; }
    // Moves taken and not yet done.
    int32_t enCours() const
    {
        return static_cast<int32_t>(
            std::count_if(coups_.begin(), coups_.end(), [](const Coup& c) { return c.pris && !c.fait; }));
    }

    // `qui` takes move i, free, or opens it again once done; it may then
    // search again (R::reprendre).
    Prise prendre(int32_t i, R& qui)
    {
        Coup& c = coups_[static_cast<size_t>(i)];
        if (c.fait) {
            c.fait = false;
            ++c.essai;
        }
        c.pris = true;
        return ajouter(i, qui, true);
    }
    // `qui` joins the move in progress with the fewest searchers, if any.
    Prise rejoindre(R& qui)
    {
        int32_t meilleur = -1;
        for (int32_t k = 0; k < taille(); ++k) {
            const Coup& c = coups_[static_cast<size_t>(k)];
            if (c.pris && !c.fait
                && (meilleur < 0 || c.chercheurs.size() < coups_[static_cast<size_t>(meilleur)].chercheurs.size()))
                meilleur = k;
        }
        return meilleur < 0 ? Prise{} : ajouter(meilleur, qui, false);
    }
    // Move i needs no search: done as it is.
    void passer(int32_t i)
    {
        Coup& c = coups_[static_cast<size_t>(i)];
        c.pris = c.fait = true;
    }

    // `qui` is done with what it took. True when it is the first to finish
    // that attempt and its result is `valable` (not cut by the time or the
    // stop): the others on the move give up. A result cut short stops the
    // whole round.
    bool finir(const Prise& p, R& qui, bool valable)
    {
        Coup& c = coups_[static_cast<size_t>(p.i)];
        std::erase(c.chercheurs, &qui);
        if (c.fait || p.essai != c.essai || arretee_)
            return false;
        if (!valable) {
            arreter();
            return false;
        }
        c.fait = true;
        for (R* autre : c.chercheurs)
            autre->abandonner();
        return true;
    }

    // Every search of the round gives up, and what it finds is dropped.
    void arreter()
    {
        arretee_ = true;
        for (Coup& c : coups_)
            for (R* r : c.chercheurs)
                r->abandonner();
    }

private:
    struct Coup {
        std::vector<R*> chercheurs;
        int32_t essai = 0;
        bool pris = false, fait = false;
    };

    Prise ajouter(int32_t i, R& qui, bool nouveau)
    {
        Coup& c = coups_[static_cast<size_t>(i)];
        c.chercheurs.push_back(&qui);
        qui.reprendre();
        return {i, c.essai, nouveau};
    }

    std::vector<Coup> coups_;
    bool arretee_ = false;
};

// A round handed to the threads one move at a time, in the moves' order. A
// thread with no move left to take joins the move in progress that has the
// fewest searchers (the table of moves in progress spreads them over its
// tree), so that none waits for the last move of the round.
template <class R>
class PartageCoups {
public:
    using Prise = typename RondeCoups<R>::Prise;

    explicit PartageCoups(int32_t n) : ronde_(n) {}

    // A move for `qui`: first one not yet taken, then the one `rouvrable()`
    // names (-1: none; it is opened again), then one in progress; i = -1
    // once every move is done or the round stopped. `prise(i, nouveau)` runs
    // under the lock: the taker (nouveau) sets there what the move is
    // searched with, those who join read it.
    template <class F, class G>
    Prise prendre(R& qui, F&& prise, G&& rouvrable)
    {
        std::lock_guard verrou(mutex_);
        if (ronde_.arretee())
            return {};
        Prise p;
        if (suivant_ < ronde_.taille())
            p = ronde_.prendre(suivant_++, qui);
        else if (const int32_t k = rouvrable(); k >= 0)
            p = ronde_.prendre(k, qui);
        else
            p = ronde_.rejoindre(qui);
        if (p.i >= 0)
            prise(p.i, p.nouveau);
        return p;
    }
    template <class F>
    Prise prendre(R& qui, F&& prise)
    {
        return prendre(qui, prise, [] { return -1; });
    }

    // RondeCoups::finir; when it is true, `fin()` runs under the lock, and
    // the round stops if `fin` returns true.
    template <class F>
    bool finir(const Prise& p, R& qui, bool valable, F&& fin)
    {
        std::lock_guard verrou(mutex_);
        if (!ronde_.finir(p, qui, valable))
            return false;
        if constexpr (std::is_same_v<decltype(fin()), bool>) {
            if (fin())
                ronde_.arreter();
        } else {
            fin();
        }
        return true;
    }

    bool arretee()
    {
        std::lock_guard verrou(mutex_);
        return ronde_.arretee();
    }
    // Under the lock (in `prise`, `fin` or `rouvrable`).
    bool fait(int32_t i) const { return ronde_.fait(i); }
    int32_t enCours() const { return ronde_.enCours(); }

private:
    std::mutex mutex_;
    RondeCoups<R> ronde_;
    int32_t suivant_ = 0;
};

} // namespace pelumar
