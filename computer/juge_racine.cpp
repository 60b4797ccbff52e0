// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/juge_racine.h"

#include "computer/ligne.h"
#include "computer/racine_commune.h"
#include "rules/jouer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace pelumar {

namespace {

using RechercheMaitre = Recherche<PlateauOctets, EvaluationMaitre>;
using Horloge = Echeance::Horloge;

// Half the window first tried around a move's last value, in tenths of a
// seed: most moves move less than that from one depth to the next.
constexpr int32_t Aspiration = 30;
// The line's last plies, where the table keeps nothing, are chosen by a
// search this deep at most.
constexpr int32_t ProfondeurFinLigne = 2;

// A move's value at one depth, whether it is proven, and its line.
struct Etape {
    int32_t profondeur = 0; // 0: none yet
    int32_t valeur = 0;
    bool prouvee = false;
    std::vector<int32_t> ligne;
};

struct Coup {
    T_TableauJeu apres; // opponent to move
    PlateauOctets octets;
    ValeurRacine r; // the deepest depth complete
    // The depth in progress and the one after it, by their parity: kept
    // apart until their depth is complete.
    Etape etapes[2];
};

// When the coming depths would end, from how long the last two took: each
// depth costs about as many times the one before as the last did.
class PrevisionProfondeur {
public:
    // The depth begun at the last call (or at the start) is complete.
    void finie()
    {
        const Horloge::time_point maintenant = Horloge::now();
        avantDerniere_ = derniere_;
        derniere_ = maintenant - debut_;
        debut_ = maintenant;
    }
    // The end of the `n`-th depth after the last complete one, `reste` of the
    // next one's work still to do.
    Horloge::time_point fin(int n, double reste = 1) const
    {
        const double croissance = avantDerniere_.count() > 0
                                      ? std::max(1.0, static_cast<double>(derniere_.count()) / avantDerniere_.count())
                                      : 1.0;
        double duree = 0, terme = static_cast<double>(derniere_.count());
        for (int k = 0; k < n; ++k)
            duree += (terme *= croissance) * (k == 0 ? reste : 1);
        return debut_ + Horloge::duration(static_cast<Horloge::rep>(duree));
    }

private:
    Horloge::time_point debut_ = Horloge::now();
    Horloge::duration derniere_{0}, avantDerniere_{0};
};

bool finie(const T_TableauJeu& jeu)
{
    for (int32_t t = 1; t <= NbTrous; ++t)
        if (jeu.tableau(1, t) != 0 || jeu.tableau(2, t) != 0)
            return false;
    return true;
}

// The exact value of the move `c`, searched `profondeur` - 1 plies after it,
// in a window around `derniere`, its value at the depth before (when there
// was one), that widens on the side it fails. Proven when the last search
// owed nothing to the horizon: the values the table gives carry whether they
// did. Meaningless when interrupted.
Etape valuer(RechercheMaitre& recherche, const Coup& c, int32_t adversaire, int32_t profondeur,
             std::optional<int32_t> derniere)
{
    int32_t bas = -Infini, haut = Infini;
    if (derniere && std::abs(*derniere) < ValeurGagnee) {
        bas = *derniere - Aspiration;
        haut = *derniere + Aspiration;
    }
    for (;;) {
        recherche.horizonAtteint();
        const int32_t v = -recherche.negamax(c.octets, adversaire, profondeur - 1, -haut, -bas);
        if (recherche.interrompue())
            return {};
        // Fail-soft: beyond the window, v is a bound on the side it failed.
        if (v <= bas) {
            bas = -Infini;
            haut = v + 1;
        } else if (v >= haut) {
            haut = Infini;
            bas = v - 1;
        } else {
            return {profondeur, v, !recherche.horizonAtteint(), {}};
        }
    }
}

// The best hole of `joueur` on `jeu`, `reste` plies from the depth's end:
// the one the table holds for the position, else the best by a short search.
// 0 when the side has no move.
int32_t meilleurSuivant(RechercheMaitre& recherche, TableTransposition& table, const T_TableauJeu& jeu, int32_t joueur,
                        int32_t reste)
{
    const tcoups possibles = coupsPossibles(jeu, joueur);
    if (possibles.nb_coups == 0)
        return 0;
    EntreeTT entree;
    uint8_t coup = 0;
    table.sonder(empreinte(jeu, joueur), reste, entree, coup);
    for (int32_t k = 1; k <= possibles.nb_coups; ++k)
        if (possibles.coups[k] == coup)
            return coup;
    int32_t meilleur = -Infini, trou = 0;
    for (int32_t k = 1; k <= possibles.nb_coups; ++k) {
        PlateauOctets octets;
        versOctets(*jouerSilencieux(jeu, joueur, possibles.coups[k]), octets);
        const int32_t v =
            -recherche.negamax(octets, 3 - joueur, std::min(reste - 1, ProfondeurFinLigne), -Infini, Infini);
        if (v > meilleur) {
            meilleur = v;
            trou = possibles.coups[k];
        }
    }
    return trou;
}

// The move, then the best replies as the search just left them in the
// table, up to the depth searched or the game's end.
std::vector<int32_t> ligneDe(RechercheMaitre& recherche, TableTransposition& table, const Coup& c, int32_t joueur,
                             int32_t profondeur)
{
    std::vector<int32_t> ligne{c.r.trou};
    prolongerLigne(ligne, c.apres, 3 - joueur, profondeur - 1, [&](const T_TableauJeu& jeu, int32_t cote, int32_t pli) {
        if (finie(jeu) || recherche.interrompue())
            return 0;
        return meilleurSuivant(recherche, table, jeu, cote, profondeur - 1 - pli);
    });
    return ligne;
}

// The judgement shared by the threads of a team. Each depth is one round:
// its moves, still unproven, go best first (by the depth before) to the
// threads that ask, and a thread with none left to take starts on the next
// depth's moves already valued at this one, as long as that depth is
// expected to be started (PrevisionProfondeur), else joins a move still in
// progress. The thread that completes a depth keeps its values and decides
// whether the next is started: not when it cannot finish in the time left.
class Jugement {
public:
    Jugement(std::vector<Coup>& coups, int32_t joueur, const Echeance& echeance, const std::atomic<bool>* arret,
             int32_t profondeurMax, TableTransposition& table)
        : coups_(coups), joueur_(joueur), echeance_(echeance), arret_(arret), profondeurMax_(profondeurMax),
          table_(table)
    {
        std::vector<int32_t> tous(coups.size());
        for (size_t k = 0; k < tous.size(); ++k)
            tous[k] = static_cast<int32_t>(k);
        courante_ = std::make_shared<Ronde>(1, tous);
        suivante_ = std::make_shared<Ronde>(2, std::move(tous));
    }

    int32_t profondeur() const { return profondeur_; }

    void travailler(RechercheMaitre& recherche)
    {
        for (;;) {
            Tache t;
            {
                std::lock_guard verrou(mutex_);
                if (fini_ || !choisir(recherche, t))
                    return;
            }
            const Coup& c = coups_[static_cast<size_t>(t.coup)];
            recherche.surveiller(t.ronde->profondeur > ProfondeurMaitreMin);
            Etape e = valuer(recherche, c, 3 - joueur_, t.ronde->profondeur, t.derniere);
            if (!recherche.interrompue())
                e.ligne = ligneDe(recherche, table_, c, joueur_, t.ronde->profondeur);
            std::lock_guard verrou(mutex_);
            if (t.ronde->ronde.finir(t.prise, recherche, !recherche.interrompue()))
                coups_[static_cast<size_t>(t.coup)].etapes[t.ronde->profondeur % 2] = std::move(e);
            if (!fini_ && courante_ == t.ronde && (courante_->ronde.complete() || courante_->ronde.arretee()))
                avancer();
        }
    }

private:
    struct Ronde {
        Ronde(int32_t p, std::vector<int32_t> coups)
            : profondeur(p), coups(std::move(coups)), ronde(static_cast<int32_t>(this->coups.size()))
        {
        }
        int32_t profondeur;
        std::vector<int32_t> coups; // in hole order
        RondeCoups<RechercheMaitre> ronde;
    };
    // Held by the tasks that search it, beyond its time as the current depth.
    struct Tache {
        std::shared_ptr<Ronde> ronde;
        RondeCoups<RechercheMaitre>::Prise prise;
        int32_t coup = 0;
        std::optional<int32_t> derniere;
    };

    // The move's value at the depth before `p`, once known.
    std::optional<int32_t> derniere(int32_t k, int32_t p) const
    {
        const Coup& c = coups_[static_cast<size_t>(k)];
        const Etape& e = c.etapes[(p - 1) % 2];
        if (e.profondeur == p - 1 && p > 1)
            return e.valeur;
        if (c.r.profondeur == p - 1 && p > 1)
            return c.r.valeur;
        return std::nullopt;
    }

    // Of the round's free moves that pret(k) allows, the best by the depth
    // before, the first in hole order among equals; -1 when none.
    template <class F>
    int32_t meilleurLibre(const Ronde& r, F&& pret) const
    {
        int32_t choisi = -1, valeurChoisie = 0;
        for (int32_t i = 0; i < r.ronde.taille(); ++i) {
            const int32_t k = r.coups[static_cast<size_t>(i)];
            if (!r.ronde.libre(i) || !pret(k))
                continue;
            const int32_t v = derniere(k, r.profondeur).value_or(0);
            if (choisi < 0 || v > valeurChoisie) {
                choisi = i;
                valeurChoisie = v;
            }
        }
        return choisi;
    }

    bool prendre(const std::shared_ptr<Ronde>& r, RondeCoups<RechercheMaitre>::Prise p, Tache& t)
    {
        if (p.i < 0)
            return false;
        t.ronde = r;
        t.prise = p;
        t.coup = r->coups[static_cast<size_t>(p.i)];
        t.derniere = derniere(t.coup, r->profondeur);
        return true;
    }

    bool choisir(RechercheMaitre& recherche, Tache& t)
    {
        Ronde& r = *courante_;
        if (const int32_t i = meilleurLibre(r, [](int32_t) { return true; }); i >= 0)
            return prendre(courante_, r.ronde.prendre(i, recherche), t);
        if (suivante_ && !suivante_->ronde.arretee() && anticiper()) {
            const auto pret = [&](int32_t k) {
                const Etape& e = coups_[static_cast<size_t>(k)].etapes[r.profondeur % 2];
                return e.profondeur == r.profondeur && !e.prouvee;
            };
            if (const int32_t i = meilleurLibre(*suivante_, pret); i >= 0)
                return prendre(suivante_, suivante_->ronde.prendre(i, recherche), t);
        }
        return prendre(courante_, r.ronde.rejoindre(recherche), t);
    }

    // The next depth is likely started: it is expected to end in time.
    bool anticiper() const
    {
        return suivante_->profondeur <= profondeurMax_
               && (suivante_->profondeur <= ProfondeurMaitreMin + 1 || !echeance_.depassee(prevision_.fin(2)));
    }

    bool arrete() const { return arret_ && arret_->load(std::memory_order_relaxed); }

    // The current depth is complete, or cut short: its values are kept, or
    // the judgement ends.
    void avancer()
    {
        const int32_t p = courante_->profondeur;
        if (courante_->ronde.arretee())
            return terminer();
        for (const int32_t k : courante_->coups) {
            Coup& c = coups_[static_cast<size_t>(k)];
            Etape& e = c.etapes[p % 2];
            // A move proven before was passed: it keeps the depth it was proven at.
            if (e.profondeur != p)
                continue;
            c.r.aPrecedente = c.r.profondeur > 0;
            c.r.valeurPrecedente = c.r.valeur;
            c.r.valeur = e.valeur;
            c.r.prouvee = e.prouvee;
            c.r.profondeur = p;
            c.r.ligne = std::move(e.ligne);
        }
        profondeur_ = p;
        prevision_.finie();
        std::vector<int32_t> restants;
        for (const int32_t k : courante_->coups)
            if (!coups_[static_cast<size_t>(k)].r.prouvee)
                restants.push_back(k);
        if (restants.empty() || p >= profondeurMax_ || arrete() || (p >= ProfondeurMaitreMin && echeance_.depassee())
            || suivante_->ronde.arretee()
            || (p + 1 > ProfondeurMaitreMin && echeance_.depassee(prevision_.fin(1, resteSuivante()))))
            return terminer();
        // The proven moves are searched no deeper.
        for (int32_t i = 0; i < suivante_->ronde.taille(); ++i)
            if (coups_[static_cast<size_t>(suivante_->coups[static_cast<size_t>(i)])].r.prouvee)
                suivante_->ronde.passer(i);
        courante_ = std::move(suivante_);
        suivante_ = std::make_shared<Ronde>(p + 2, std::move(restants));
        // Every move of the new depth valued ahead or proven: it is complete
        // already, and no search will end to say so.
        if (courante_->ronde.complete())
            avancer();
    }

    // The share of the next depth's moves still to search: the others were
    // valued ahead, or are proven.
    double resteSuivante() const
    {
        int32_t restent = 0;
        for (int32_t i = 0; i < suivante_->ronde.taille(); ++i)
            restent += !suivante_->ronde.fait(i)
                       && !coups_[static_cast<size_t>(suivante_->coups[static_cast<size_t>(i)])].r.prouvee;
        return static_cast<double>(restent) / std::max(1, suivante_->ronde.taille());
    }

    void terminer()
    {
        fini_ = true;
        courante_->ronde.arreter();
        suivante_->ronde.arreter();
    }

    std::vector<Coup>& coups_;
    int32_t joueur_;
    const Echeance& echeance_;
    const std::atomic<bool>* arret_;
    int32_t profondeurMax_;
    TableTransposition& table_;
    std::mutex mutex_;
    std::shared_ptr<Ronde> courante_, suivante_;
    PrevisionProfondeur prevision_;
    int32_t profondeur_ = 0;
    bool fini_ = false;
};

} // namespace

std::optional<JugeRacine> jugerRacine(const T_TableauJeu& jeu, int32_t joueur, const Echeance& echeance,
                                      TableTransposition& table, const std::atomic<bool>* arret, int fils,
                                      int32_t profondeurMax, const Livre* livre)
{
    if (joueur != 1 && joueur != 2)
        throw std::invalid_argument("jugerRacine: the side to move is 1 or 2");
    PlateauOctets octets;
    if (!tableauAdmissible(jeu) || !versOctets(jeu, octets))
        throw std::invalid_argument("jugerRacine: a board no game reaches (a count above 255)");

    std::vector<Coup> coups;
    for (CoupRacine<PlateauOctets>& racine : coupsRacine<PlateauOctets>(jeu, joueur)) {
        Coup c;
        c.apres = depuisOctets(racine.jeu);
        c.octets = racine.jeu;
        c.r.trou = racine.trou;
        coups.push_back(std::move(c));
    }
    JugeRacine juge;
    const int32_t n = static_cast<int32_t>(coups.size());
    if (n == 0)
        return juge;

    table.nouvelleRecherche();
    EquipeRecherche<PlateauOctets, EvaluationMaitre> equipe(table, arret, &echeance, fils, n);
    Jugement jugement(coups, joueur, echeance, arret, profondeurMax, table);
    equipe.ensemble([&](RechercheMaitre& recherche, int) { jugement.travailler(recherche); });
    juge.profondeur = jugement.profondeur();
    if (arret && arret->load(std::memory_order_relaxed))
        return std::nullopt;
    juge.noeuds = equipe.compte().noeuds;
    for (Coup& c : coups)
        juge.coups.push_back(std::move(c.r));
    const PositionLivre* p = livre ? livre->trouver(jeu, joueur) : nullptr;
    // The book holds every legal move in hole order, as the search does.
    if (p && p->nbCoups == juge.coups.size()) {
        JugeRacine duLivre = jugeDuLivre(*p);
        for (size_t k = 0; k < duLivre.coups.size(); ++k)
            duLivre.coups[k].ligne = std::move(juge.coups[k].ligne);
        duLivre.noeuds = juge.noeuds;
        return duLivre;
    }
    return juge;
}

JugeRacine jugeDuLivre(const PositionLivre& position)
{
    JugeRacine juge;
    juge.duLivre = true;
    for (uint8_t k = 0; k < position.nbCoups; ++k) {
        const CoupLivre& c = position.coups[k];
        ValeurRacine v;
        v.trou = c.trou;
        v.valeur = c.valeur;
        v.valeurPrecedente = c.valeurPrecedente;
        v.aPrecedente = c.aPrecedente;
        v.prouvee = c.prouvee;
        v.profondeur = c.profondeur;
        juge.profondeur = std::max(juge.profondeur, v.profondeur);
        juge.coups.push_back(std::move(v));
    }
    return juge;
}

} // namespace pelumar
