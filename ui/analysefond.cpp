/*
 * Runs move analyses and searches for the best line on a background thread and hands their results
 * back as signals. A request takes its own copy of the stop flag and of the search function into a
 * job; the result comes back through a queued call, so the signals are emitted in this object's
 * thread. The searches share one transposition table, and a new request stops the earlier one of
 * its kind.
 */
#include "ui/analysefond.h"

namespace pelumar {

namespace {

std::optional<T_AnalyseCoup> analyseDuMoteur(const T_AnalyseFond::T_Tache& t, int32_t profondeur,
                                             TableTransposition& table, const std::atomic<bool>* arret)
{
    return analyserCoup(t.avant, t.joueur, t.trou, profondeur, table, arret);
}

std::optional<std::vector<int32_t>> suiteDuMoteur(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                                  TableTransposition& table, const std::atomic<bool>* arret)
{
    return variantePrincipale(jeu, joueur, profondeur, table, arret);
}

// The line is searched before the moves still waiting.
constexpr int PrioriteSuite = 1;

} // namespace

T_AnalyseFond::T_AnalyseFond(QObject* parent) : QObject(parent), analyse_(analyseDuMoteur), suite_(suiteDuMoteur)
{
    // One worker thread means two jobs never use table_ at the same time, and a batch's jobs run
    // in the order they were queued.
    fil_.setMaxThreadCount(1);
}

T_AnalyseFond::~T_AnalyseFond()
{
    // The flags go up first so a running search can end early; the wait is needed because jobs use
    // this object and its table_.
    arreter();
    fil_.waitForDone();
}

void T_AnalyseFond::utiliser(Analyse analyse, Suite suite)
{
    analyse_ = analyse ? std::move(analyse) : analyseDuMoteur;
    suite_ = suite ? std::move(suite) : suiteDuMoteur;
}

void T_AnalyseFond::rapporter(std::function<void()> quoi)
{
    QMetaObject::invokeMethod(this, std::move(quoi), Qt::QueuedConnection);
}

void T_AnalyseFond::arreter()
{
    for (auto* arret : {&arretLot_, &arretSuite_})
        if (*arret) {
            **arret = true;
            // Only this object's share is dropped: the jobs hold their own, so the flag outlives
            // them.
            arret->reset();
        }
    // A finished report still queued from the old batch now carries an outdated number and is
    // ignored.
    ++lot_;
    enCours_ = false;
}

// Each move is a job of its own on the worker; a stopped batch's jobs
// return at once when their turn comes.
void T_AnalyseFond::analyser(std::vector<T_Tache> taches, int32_t profondeur)
{
    if (arretLot_)
        *arretLot_ = true;
    arretLot_ = std::make_shared<std::atomic<bool>>(false);
    const uint64_t lot = ++lot_;
    enCours_ = !taches.empty();
    for (size_t i = 0; i < taches.size(); ++i) {
        // With three moves, i = 2 gives 3 == 3: that job alone announces the end. An empty batch
        // has none, so terminee is not emitted.
        const bool dernier = i + 1 == taches.size();
        fil_.start([this, tache = taches[i], profondeur, arret = arretLot_, analyse = analyse_, lot, dernier] {
            if (*arret)
                return;
            if (const auto a = analyse(tache, profondeur, table_, arret.get()))
                rapporter([this, tache, profondeur, a = *a] { emit coupAnalyse(tache, profondeur, a); });
            if (dernier && !*arret)
                rapporter([this, lot] {
                    if (lot != lot_)
                        return;
                    enCours_ = false;
                    emit terminee();
                });
        });
    }
}

void T_AnalyseFond::chercherSuite(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    if (arretSuite_)
        *arretSuite_ = true;
    arretSuite_ = std::make_shared<std::atomic<bool>>(false);
    fil_.start(
        [this, jeu, joueur, profondeur, arret = arretSuite_, suite = suite_] {
            if (*arret)
                return;
            if (auto s = suite(jeu, joueur, profondeur, table_, arret.get()))
                rapporter([this, jeu, joueur, profondeur, s = std::move(*s)] {
                    emit suiteTrouvee(jeu, joueur, profondeur, s);
                });
        },
        PrioriteSuite);
}

} // namespace pelumar
