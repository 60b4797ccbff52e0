// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analyse/analyse_fond.h"

#include <set>

namespace pelumar {

namespace {

// The line is searched before the moves still waiting.
constexpr int PrioriteSuite = 1;

} // namespace

T_AnalyseFond::T_AnalyseFond(QObject* parent)
    : QObject(parent), analyse_(analyseDuMoteur()), suite_(suiteDuMoteur()), juge_(jugementDuMoteur())
{
    // One worker, so the jobs run one after the other and share table_ and tableJuge_ without a
    // lock. A search may still spread over fils() threads inside its job.
    fil_.setMaxThreadCount(1);
}

// The engine's own, on the threads of the moment.
T_AnalyseFond::Analyse T_AnalyseFond::analyseDuMoteur()
{
    return [this](const Tache& t, int32_t profondeur, TableTransposition& table, const std::atomic<bool>* arret) {
        return analyserCoup(t.avant, t.joueur, t.trou, profondeur, table, arret, fils());
    };
}

T_AnalyseFond::Suite T_AnalyseFond::suiteDuMoteur()
{
    return [this](const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, TableTransposition& table,
                  const std::atomic<bool>* arret) {
        return variantePrincipale(jeu, joueur, profondeur, table, arret, PlisVariante, fils());
    };
}

T_AnalyseFond::Jugement T_AnalyseFond::jugementDuMoteur()
{
    return [this](const Tache& t, int32_t millisecondes, TableTransposition& table,
                  const std::atomic<bool>* arret) -> std::optional<T_JugementCoup> {
        const auto jugement = juger(t.avant, t.joueur, millisecondes, table, arret, fils());
        if (!jugement)
            return std::nullopt;
        return lireJugement(t.avant, *jugement, t.trou);
    };
}

T_AnalyseFond::~T_AnalyseFond()
{
    // The jobs use this object's tables, so they must be over before the members go. Raising the
    // flags first keeps the wait short.
    arreter();
    fil_.waitForDone();
}

void T_AnalyseFond::utiliser(Analyse analyse, Suite suite)
{
    // An empty function brings the engine's own back. Jobs already queued keep the copy they
    // captured.
    analyse_ = analyse ? std::move(analyse) : analyseDuMoteur();
    suite_ = suite ? std::move(suite) : suiteDuMoteur();
}

void T_AnalyseFond::utiliserJuge(Jugement jugement) { juge_ = jugement ? std::move(jugement) : jugementDuMoteur(); }

// On the GUI thread, unless this object is gone by then.
void T_AnalyseFond::rapporter(std::function<void()> quoi)
{
    QMetaObject::invokeMethod(this, std::move(quoi), Qt::QueuedConnection);
}

void T_AnalyseFond::arreter()
{
    // The jobs share ownership of their flags, so a flag outlives its entry in the map. With the
    // entries gone, finir finds nothing for these jobs and terminee is not emitted.
    for (auto& [cle, arret] : enAttente_)
        *arret = true;
    enAttente_.clear();
    if (arretSuite_)
        *arretSuite_ = true;
    arretSuite_.reset();
}

// Each move is a job of its own on the worker; a dropped one returns at
// once when its turn comes, or gives up its search.
void T_AnalyseFond::analyser(const std::vector<Tache>& taches, int32_t profondeur)
{
    // `profondeur` is the setting: below 0, minus the judge's time.
    std::set<T_EtudePartie::Cle> demandees;
    for (const Tache& t : taches)
        demandees.insert(T_EtudePartie::cle(t.avant, t.joueur, t.trou, profondeur));
    // With A and B waiting and B and C asked, A is flagged and erased, B keeps its place in the
    // queue and C alone is added below.
    for (auto it = enAttente_.begin(); it != enAttente_.end();) {
        if (demandees.count(it->first)) {
            ++it;
            continue;
        }
        *it->second = true;
        it = enAttente_.erase(it);
    }
    for (const Tache& tache : taches) {
        const T_EtudePartie::Cle cle = T_EtudePartie::cle(tache.avant, tache.joueur, tache.trou, profondeur);
        if (enAttente_.count(cle))
            continue;
        auto arret = std::make_shared<std::atomic<bool>>(false);
        enAttente_[cle] = arret;
        if (profondeur < 0) {
            // A setting of -500 becomes 500 ms. The judge is copied into the job, so utiliserJuge
            // can replace juge_ while the worker runs.
            fil_.start([this, tache, ms = -profondeur, cle, arret, juge = juge_] {
                std::optional<T_JugementCoup> j;
                if (!*arret)
                    j = juge(tache, ms, tableJuge_, arret.get());
                // Reported even without a result, since finir has to clear the entry. It comes
                // after the signal, so that terminee follows the last result.
                rapporter([this, tache, ms, cle, arret, j] {
                    if (j)
                        emit coupJuge(tache, ms, *j);
                    finir(cle, arret);
                });
            });
            continue;
        }
        fil_.start([this, tache, profondeur, cle, arret, analyse = analyse_] {
            std::optional<T_AnalyseCoup> a;
            if (!*arret)
                a = analyse(tache, profondeur, table_, arret.get());
            rapporter([this, tache, profondeur, cle, arret, a] {
                // Found all the same after it was dropped: still true of its board and depth.
                if (a)
                    emit coupAnalyse(tache, profondeur, *a);
                finir(cle, arret);
            });
        });
    }
}

void T_AnalyseFond::finir(const T_EtudePartie::Cle& cle, const Arret& arret)
{
    // The key alone is not enough: a move dropped and asked again has a new flag under the same
    // key, and the old job's report must not erase that entry.
    const auto it = enAttente_.find(cle);
    if (it == enAttente_.end() || it->second != arret)
        return; // dropped, or asked again since
    enAttente_.erase(it);
    if (enAttente_.empty())
        emit terminee();
}

void T_AnalyseFond::chercherSuite(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    // One line is sought at a time: a new request gives up the one before. It is not in
    // enAttente_, so terminee does not wait for it.
    if (arretSuite_)
        *arretSuite_ = true;
    arretSuite_ = std::make_shared<std::atomic<bool>>(false);
    fil_.start(
        [this, jeu, joueur, profondeur, arret = arretSuite_, suite = suite_] {
            if (*arret)
                return;
            if (auto s = suite(jeu, joueur, profondeur, table_, arret.get()))
                rapporter([this, jeu, joueur, profondeur, s = std::move(*s)] {
                    // The board, the player and the depth go with the line, because the selection
                    // may have moved on before this queued report runs.
                    emit suiteTrouvee(jeu, joueur, profondeur, s);
                });
        },
        PrioriteSuite);
}

} // namespace pelumar
