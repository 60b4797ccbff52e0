// Thousands of seeded random events on the real windows, headless and with no
// pause: presses anywhere on the board with any button, "Aide ?", closes
// between moves, inside a move's display steps and while the computer
// thinks, and new games from the start window, some of them started before
// the abandoned click has unwound. After each event the board, the turn and
// the computer's last hole are held to the rules and to what that event had
// to do. PELUMAR_EVENEMENTS sets the number of events per seed.
#include "computer/choix.h"
#include "computer/hasard.h"
#include "computer/minmax.h"
#include "rules/jouer.h"
#include "tests/plateau.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/deroulement.h"
#include "ui/geometrie.h"
#include "ui/partie.h"
#include "ui/recherchefond.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <random>

using namespace pelumar;
namespace geo = pelumar::geometrie;

namespace {

// Snapshot of the three globals that a move may write: board, side to move and the computer's last
// hole. The defaulted comparison lets a check say "nothing changed" with a single ==. The settings
// are not part of it; verifierEnJeu checks the number of players on its own.
struct Etat {
    T_TableauJeu jeu;
    bool joueur = false;
    int32_t colonneCPU = 0;
    bool operator==(const Etat&) const = default;
};

Etat etatCourant()
{
    // The globals are copied, so a snapshot taken before an event keeps its values while the
    // handlers rewrite the board.
    return { TableauJeu, joueur, colonneCPU };
}

QString decrire(const Etat& e)
{
    return QString::fromStdString(test::decrire(e.jeu)) + QStringLiteral(" joueur=") + (e.joueur ? "1" : "2")
        + QStringLiteral(" colonneCPU=") + QString::number(e.colonneCPU);
}

bool estRaisonDeRefus(const std::string& texte)
{
    static const std::string raisons[]
        = { "Vous avez cliqué hors des trous ! ", " Ce n'est pas votre trou ", "ce n'est pas votre trou  ",
              "On ne clique pas sur un Tuz  ", "Votre trou est vide  ", " votre trou est vide  " };
    // The match is exact, leading and trailing spaces and capitals included: a reason that differs
    // from the list by one space counts as an unknown text.
    return std::find(std::begin(raisons), std::end(raisons), texte) != std::end(raisons);
}

bool estResultat(const std::string& texte, const T_TableauJeu& jeu)
{
    // The text is rebuilt for each result code from VictoireJ1 to PlusDeGraines with the given
    // board, so the caller has to pass the board the message was made from. A result code outside
    // that range would not be recognised.
    for (int32_t gagne = VictoireJ1; gagne <= PlusDeGraines; ++gagne)
        if (messageResultat(gagne, jeu) == texte)
            return true;
    return false;
}

// The computer's draws, kept so that a check can replay its choice.
class HasardNote : public T_Hasard {
public:
    std::mt19937_64 moteur;
    std::vector<std::pair<int32_t, int32_t>> tirages; // (n, draw)
    int32_t tirer(int32_t n) override
    {
        // For n of 1 or less the answer is 0 and the engine does not advance, since a distribution
        // from 0 to n - 1 needs an upper bound of at least 0. The draw is still recorded, which
        // keeps the indices used by a replay in step.
        const int32_t r = n <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(moteur);
        tirages.emplace_back(n, r);
        return r;
    }
};

// Hands back recorded draws from index `debut` on. A request must have the same n as the recorded
// one: with (100, 37) and (3, 1) recorded, tirer(100) gives 37 and tirer(3) gives 1, while any
// further request clears `fidele` and gives 0. The caller must read `fidele` before it believes
// the result. The list is held by reference and has to outlive this object.
class HasardRejoue : public T_Hasard {
public:
    HasardRejoue(const std::vector<std::pair<int32_t, int32_t>>& tirages, size_t debut)
        : t_(tirages)
        , i_(debut)
    {
    }
    bool fidele = true;
    int32_t tirer(int32_t n) override
    {
        if (i_ >= t_.size() || t_[i_].first != n) {
            fidele = false;
            return 0;
        }
        return t_[i_++].second;
    }

private:
    const std::vector<std::pair<int32_t, int32_t>>& t_;
    size_t i_;
};

// Messages recorded, the pause gone, pumps that let events through as the
// window's own do, an occasional real repaint; `etape` runs after every step.
class AffichageAleatoire : public T_Affichage {
public:
    // These callbacks must be set before the first display call, because calling an empty
    // std::function throws. initTestCase sets all three, init sets `surface` for each seed's new
    // window.
    std::function<void(const std::string&)> surMessage;
    std::function<void()> surPublication;
    std::function<void()> etape;
    QWidget* surface = nullptr;

    void message(std::string_view texte) override
    {
        // Recording comes before the step: etape may close the window, and surMessage requires it
        // to be still visible.
        surMessage(std::string(texte));
        etape();
    }
    void pause(int) override { etape(); }
    void publier(const T_TableauJeu& jeu) override
    {
        // The base call goes first because the check in surPublication reads the global
        // TableauJeu, not the argument. The step comes last, as it may close the window.
        T_Affichage::publier(jeu);
        surPublication();
        etape();
    }
    void repeindre() override
    {
        // Calls 16, 32, 48 and so on paint at once; the others only count as a step. The counter
        // runs on across games and seeds.
        if (++repeints_ % 16 == 0)
            surface->repaint();
        etape();
    }
    void pomper() override
    {
        // Queued closures run here, in the middle of a move: a close from posterFermeture, even a
        // whole new game started by it. When this returns, the game that asked for the pump may be
        // over, which etape checks for itself.
        QCoreApplication::processEvents();
        etape();
    }

private:
    int repeints_ = 0;
};

// The window's own search on its worker thread, watched on the way in and out.
class RechercheSurveillee : public T_RechercheCPU {
public:
    std::function<void(const T_TableauJeu&, bool, int32_t)> avant;
    std::function<void(const std::optional<T_EvaluationCPU>&)> apres;
    std::optional<T_EvaluationCPU> evaluer(
        const T_TableauJeu& jeu, bool cpu1, int32_t prof, std::atomic<bool>& arret) override
    {
        // Both callbacks run on the calling thread, around the real search. What `avant` queues is
        // therefore waiting when the search starts its event loop, and a new game may call this
        // method again before the first call has returned.
        avant(jeu, cpu1, prof);
        std::optional<T_EvaluationCPU> resultat = vraie_.evaluer(jeu, cpu1, prof, arret);
        apres(resultat);
        return resultat;
    }

private:
    T_RechercheEnFond vraie_;
};

// Counters of one seed, added to total_ at its end. `appuis` holds the top-level presses only;
// presses made inside a move or a search have their own counters. `evenements` is the one measured
// against the budget, and it also grows with nested presses, nested "Aide ?" and closes from a
// display step.
struct Chiffres {
    int64_t evenements = 0;
    int64_t appuis = 0, appuisDansUnTrou = 0, appuisPendantUnCoup = 0, appuisPendantLaRecherche = 0;
    int64_t aides = 0;
    int64_t fermeturesEntreCoups = 0, fermeturesPendantUnCoup = 0, fermeturesPendantLaRecherche = 0,
            fermeturesAvantActivation = 0;
    int64_t parties = 0, partiesUnJoueur = 0, partiesRelancees = 0, finsParResultat = 0;
    int64_t coupsJoues = 0, coupsRefuses = 0, coupsOrdinateur = 0;

    Chiffres& operator+=(const Chiffres& c)
    {
        // Each counter is reached through this list of member pointers. One that is added to the
        // struct but not here would stay at zero in the totals without any error.
        for (auto champ : { &Chiffres::evenements, &Chiffres::appuis, &Chiffres::appuisDansUnTrou,
                 &Chiffres::appuisPendantUnCoup, &Chiffres::appuisPendantLaRecherche, &Chiffres::aides,
                 &Chiffres::fermeturesEntreCoups, &Chiffres::fermeturesPendantUnCoup,
                 &Chiffres::fermeturesPendantLaRecherche, &Chiffres::fermeturesAvantActivation, &Chiffres::parties,
                 &Chiffres::partiesUnJoueur, &Chiffres::partiesRelancees, &Chiffres::finsParResultat,
                 &Chiffres::coupsJoues, &Chiffres::coupsRefuses, &Chiffres::coupsOrdinateur })
            this->*champ += c.*champ;
        return *this;
    }
    QString resume() const
    {
        // Each arg() fills the lowest-numbered marker left, so the calls below must keep the order
        // %1 to %18. The fourth is computed: 100 presses with 90 in a hole give 10 outside.
        return QStringLiteral("%1 events; %2 presses on the board (%3 in a hole, %4 outside), %5 more during a move "
                              "and %6 while the computer thinks, %7 \"Aide ?\"; closes: %8 between moves, %9 in "
                              "the middle of a move, %10 in the middle of the search, %11 before the activation, "
                              "%12 by a result; %13 games (%14 against the computer, %15 started while the abandoned "
                              "click was unwinding); %16 moves played, %17 refused, %18 by the computer")
            .arg(evenements)
            .arg(appuis)
            .arg(appuisDansUnTrou)
            .arg(appuis - appuisDansUnTrou)
            .arg(appuisPendantUnCoup)
            .arg(appuisPendantLaRecherche)
            .arg(aides)
            .arg(fermeturesEntreCoups)
            .arg(fermeturesPendantUnCoup)
            .arg(fermeturesPendantLaRecherche)
            .arg(fermeturesAvantActivation)
            .arg(finsParResultat)
            .arg(parties)
            .arg(partiesUnJoueur)
            .arg(partiesRelancees)
            .arg(coupsJoues)
            .arg(coupsRefuses)
            .arg(coupsOrdinateur);
    }
};

int64_t evenementsParGraine()
{
    bool ok = false;
    const int64_t n = qEnvironmentVariableIntValue("PELUMAR_EVENEMENTS", &ok);
    // An unset variable, a text that is not a number, zero and a negative value all give 6000; a
    // value of 500 gives 500 events per seed.
    return ok && n > 0 ? n : 6000;
}

} // namespace

// Each seed plays games until its event budget is spent. jouer() clicks "Jouer", which runs
// partie(); that queues premierPas() and blocks in the modal display. From there pas() requeues
// itself: it checks the previous event if that is still due, draws the next one and checks it when
// its handlers have returned. Display steps and searches call back into this class and may press,
// close or start a nested game on the way. Failures are stored in erreur_, not thrown, so that the
// nested loops can unwind by closing the window.
class TestAleatoire : public QObject {
    Q_OBJECT

    enum class Genre { Activation, Appui, Aide, Fermeture, Attente };
    // How a display ended, set by eventFilter at the moment of the close. Aucune means the window
    // has not closed yet, and partie() refuses it after the modal display.
    enum class Fin { Aucune, EntreCoups, PendantUnCoup, PendantLaRecherche, AvantActivation, Resultat };

    // The last top-level event of a game and what it started from.
    struct Evenement {
        Genre genre = Genre::Activation;
        Etat avant;
        // Lengths of messages_ and recherches_ when the event began: entries from these indices on
        // were added during it.
        size_t messages = 0, recherches = 0;
        int64_t aides = 0;
        int relances = 0;
        QPoint point;
        // Set by commencerEvenement and cleared by verifierEvenement. It tells pas() and partie()
        // that an event's check is still due, as for the activation, which no call of
        // evenementAuHasard covers.
        bool aVerifier = false;
    };

    // One display of the board window, from "Jouer" to its close.
    struct Partie {
        // Numbers start at 1 and are never reused, so a queued step can tell its own game from a
        // later one. Messages outside any game carry 0.
        uint64_t numero = 0;
        int32_t nbJ = 2;
        bool cpuJ1 = false;
        // Chances of closing the game: by the close box at each event, by a countdown armed at a
        // press, by a close queued at each search, and by a close queued at each display step.
        // They stay 0 in a calm game.
        double pFermer = 0, pCoupe = 0, pRecherche = 0, pDiffere = 0;
        // The tuz seen at the last check of this game. Once one differs from PasDeTuz,
        // verifierEnJeu accepts no other value for it.
        int32_t tuz1 = PasDeTuz, tuz2 = PasDeTuz;
        int compteARebours = 0; // display steps before a close armed by a press
        bool avantActivation = false;
        // Noted by eventFilter while the move is still marked as running, and read by
        // apresFermeture once the window has cleared that mark.
        bool coupEnCoursALaFermeture = false;
        int relances = 0; // games started from inside this one's handlers
        Fin fin = Fin::Aucune;
        Evenement evenement;
    };

    struct Message {
        uint64_t partie;
        std::string texte;
    };
    struct Recherche {
        uint64_t partie;
        T_TableauJeu jeu;
        // Number of draws already recorded when the search began, thus the index of the first draw
        // made for the computer's choice.
        size_t tirages;
        // Empty until the search returns, and still empty afterwards if it was abandoned.
        std::optional<T_EvaluationCPU> resultat;
    };

    TForm2* plateau = nullptr;
    TForm1* depart = nullptr;
    AffichageAleatoire affichage;
    RechercheSurveillee recherche;
    HasardNote hasard;
    std::mt19937_64 alea;

    // A deque keeps references to its elements valid when others are added or removed at the end.
    // partie(), pas() and evenementAuHasard hold a Partie& while nested games are pushed and
    // popped; with a vector that reference could dangle.
    std::deque<Partie> pile_; // nested when "Jouer" comes while an abandoned click unwinds
    uint64_t numeros_ = 0;
    std::vector<Message> messages_;
    std::vector<Recherche> recherches_;
    // Indices into recherches_, used as a stack: a new game may start its search while the
    // abandoned one has not returned, and the inner one ends first. Indices stay right when
    // recherches_ grows and moves its elements.
    std::vector<size_t> recherchesActives_;
    int64_t aidesOuvertes_ = 0;
    // True only while fermer() is calling close(). A Close event that arrives without it comes
    // from the program itself, which eventFilter takes as the end by a result.
    bool fermetureVoulue_ = false;
    bool fermetureSuivie_ = false;
    Etat dernierEtatConnu_; // after the last verified event, close or game
    int64_t budget_ = 0;
    Chiffres chiffres_, total_;
    QString erreur_;
    std::deque<QString> journal_;
    quint32 graine_ = 0;

    // --- random draws ---
    double u01() { return std::uniform_real_distribution<double>(0.0, 1.0)(alea); }
    bool chance(double p) { return u01() < p; }
    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }

    // --- failure reporting: the first failure is kept, then every driver closes the window ---
    bool exiger(bool ok, const char* expression, const char* quoi, int ligne)
    {
        // The condition's value is returned even when an earlier failure is kept, so callers can
        // use it to skip steps that depend on it. Later failures are dropped, since they may
        // merely follow from the first.
        if (ok || !erreur_.isEmpty())
            return ok;
        QStringList recents(journal_.begin(), journal_.end());
        erreur_ = QStringLiteral("seed %1, event %2, game %3: %4 (%5, line %6)\n  now: %7\n  last events:\n    %8")
                      .arg(graine_)
                      .arg(chiffres_.evenements)
                      .arg(pile_.empty() ? 0 : pile_.back().numero)
                      .arg(QString::fromUtf8(quoi), QString::fromUtf8(expression))
                      .arg(ligne)
                      .arg(decrire(etatCourant()), recents.join(QStringLiteral("\n    ")));
        return false;
    }
// The cast to bool lets an optional be the condition, as in EXIGER(r.resultat, ...), because its
// own conversion is explicit. The condition is evaluated once and also quoted as text in the
// report.
#define EXIGER(condition, quoi) exiger(static_cast<bool>(condition), #condition, quoi, __LINE__)

    void noter(const QString& ligne)
    {
        journal_.push_back(QStringLiteral("[game %1] ").arg(pile_.empty() ? 0 : pile_.back().numero) + ligne);
        // The report shows the last 12 lines at most; the oldest goes first.
        if (journal_.size() > 12)
            journal_.pop_front();
    }

    bool rechercheActive(uint64_t numero) const
    {
        // Only the innermost search is looked at. An abandoned one that is still unwinding below
        // it belongs to another game.
        return !recherchesActives_.empty() && recherches_[recherchesActives_.back()].partie == numero;
    }
    bool enJeu(uint64_t numero) const
    {
        // Queued steps ask this first when they run: their game must be the innermost one, its
        // window open and no failure recorded. Otherwise they would act on a game that replaced
        // theirs.
        return !pile_.empty() && pile_.back().numero == numero && plateau->isVisible() && erreur_.isEmpty();
    }

    void fermer()
    {
        if (!plateau->isVisible())
            return;
        // close() delivers its event before it returns, so the flag covers eventFilter and has to
        // be lowered straight after; a later close by the program would otherwise pass for one
        // asked for here.
        fermetureVoulue_ = true;
        plateau->close();
        fermetureVoulue_ = false;
    }

    void reposer(uint64_t numero)
    {
        // The call is queued because pas() must return to the event loop between events; a direct
        // call would nest deeper at each one. With `plateau` as context, deleting the window drops
        // the calls still waiting.
        QMetaObject::invokeMethod(
            plateau, [this, numero] { pas(numero); }, Qt::QueuedConnection);
    }

    // A close queued from inside a move: it lands in the next pump or in the
    // search's event loop. `relancer`: "Jouer" right after it, as a user may
    // while the abandoned click still unwinds.
    void posterFermeture(uint64_t numero, bool relancer)
    {
        QMetaObject::invokeMethod(
            plateau,
            [this, numero, relancer] {
                // Checked when the call runs, not when it is queued: the move may have ended the
                // game in between.
                if (!enJeu(numero))
                    return;
                noter(QStringLiteral("queued close%1").arg(relancer ? " then \"Jouer\"" : ""));
                fermer();
                if (relancer && chiffres_.evenements < budget_ && erreur_.isEmpty()) {
                    // Counted before jouer(), which pushes the new game on pile_ and returns only
                    // when that game is over. The abandoned event compares this counter with the
                    // value it noted at its start.
                    ++pile_.back().relances;
                    ++chiffres_.partiesRelancees;
                    jouer();
                }
            },
            Qt::QueuedConnection);
    }

    // Only the start window's controls are set here; the globals get their values from the click
    // on "Jouer". Each draw is its own statement, so a seed gives the same settings in the same
    // order.
    void reglerAuHasard()
    {
        (chance(0.6) ? depart->unJoueur : depart->deuxJoueurs)->setChecked(true);
        depart->CheckBox1->setChecked(chance(0.5));
        depart->TrackBar1->setValue(entier(0, 100));
        depart->SpinEdit1->setValue(entier(1, 4));
    }

    void jouer()
    {
        reglerAuHasard();
        // The click returns only after the whole game, because its handler runs the modal display
        // in partie(). Nested games have ended by then as well.
        QTest::mouseClick(depart->Button1, Qt::LeftButton);
    }

    // --- what holds between events ---
    void verifierPlateau()
    {
        const T_TableauJeu& j = TableauJeu;
        EXIGER(totalGrains(j) == GrainsTotal, "162 seeds in all");
        // The total alone does not prove this: -2 in one hole and 2 too many in another still add
        // up to 162.
        const bool positifs = j.GrainsJ1 >= 0 && j.GrainsJ2 >= 0
            && std::all_of(j.tableau.anneau.begin(), j.tableau.anneau.end(), [](int32_t n) { return n >= 0; });
        EXIGER(positifs, "no negative count");
        verifierTuz(j);
    }
    void verifierTuz(const T_TableauJeu& j)
    {
        // Also called for boards published in the middle of a move, so these rules must hold at
        // each published step and not just between moves. Tuz 4 and 4 fail as facing holes; 4 and
        // 5 pass.
        const bool tuz1 = j.tuzPlayer1 >= 2 && j.tuzPlayer1 <= NbTrous;
        const bool tuz2 = j.tuzPlayer2 >= 1 && j.tuzPlayer2 <= NbTrous - 1;
        EXIGER(tuz1 || j.tuzPlayer1 == PasDeTuz, "player 1's tuz: none, or hole 2..9 of row 1");
        EXIGER(tuz2 || j.tuzPlayer2 == PasDeTuz, "player 2's tuz: none, or hole 1..8 of row 2");
        EXIGER(!tuz1 || !tuz2 || j.tuzPlayer1 != j.tuzPlayer2, "two tuz never face each other");
        EXIGER(!tuz1 || j.tableau(1, j.tuzPlayer1) == 0, "player 1's tuz hole stays empty");
        EXIGER(!tuz2 || j.tableau(2, j.tuzPlayer2) == 0, "player 2's tuz hole stays empty");
    }
    // The game goes on and no handler runs.
    void verifierEnJeu(Partie& p)
    {
        verifierPlateau();
        EXIGER(!plateau->deroulement().coupEnCours(), "no move left in progress");
        // The first tuz seen is recorded below, then compared at the following checks: from none
        // to 4 is accepted, from 4 to 5 or back to none is not.
        if (p.tuz1 != PasDeTuz)
            EXIGER(TableauJeu.tuzPlayer1 == p.tuz1, "player 1's tuz, once set, stays for the game");
        if (p.tuz2 != PasDeTuz)
            EXIGER(TableauJeu.tuzPlayer2 == p.tuz2, "player 2's tuz, once set, stays for the game");
        p.tuz1 = TableauJeu.tuzPlayer1;
        p.tuz2 = TableauJeu.tuzPlayer2;
        EXIGER(p.nbJ == nbjoueurs, "the number of players holds for the game");
        EXIGER(!tourDeLOrdinateur(), "the computer is never left to move once a handler returns");
    }

    // The hole the computer played is the one its evaluation and its two
    // draws give; its move on `jeu` is then replayed silently.
    T_TableauJeu coupDeLOrdinateurAttendu(const Recherche& r, int32_t colonne, int32_t& gagne)
    {
        // The order matters: the second test reads through the optional and is reached only if the
        // first one held.
        if (!EXIGER(r.resultat, "the search of a game that goes on is used")
            || !EXIGER(r.resultat->coupsPossibles_.nb_coups > 0, "the computer always has a hole to play"))
            return {};
        // The choice is made again from the same evaluation and the same recorded draws, so it
        // must give the same hole. `fidele` shows in addition that the game asked for those draws
        // with the same bounds.
        HasardRejoue rejoue(hasard.tirages, r.tirages);
        const uint8_t choix = choisirCoupCPU(*r.resultat, difficulte, rejoue);
        EXIGER(rejoue.fidele && choix == colonne, "colonneCPU is the choice of the evaluation and the draws");
        // `colonne` comes from the game's own global. A value outside 1 to 9 ends the replay here
        // and is not passed on as a hole.
        if (colonne < 1 || colonne > NbTrous)
            return {};
        // `gagne` is overwritten by the replay below, so after this call the caller holds the
        // result of the computer's move and no longer that of the person's.
        bool bon = false;
        const T_TableauJeu apres
            = Jouer(colonne, rangeeDeLOrdinateur(), joueurDeLOrdinateur(), r.jeu, true, gagne, bon);
        EXIGER(bon, "the computer's move is allowed");
        ++chiffres_.coupsOrdinateur;
        return apres;
    }

    // What the last event did, once every handler it started has returned.
    void verifierEvenement(Partie& p)
    {
        Evenement& ev = p.evenement;
        // Cleared first so that partie() does not check the same event again after the modal
        // display.
        ev.aVerifier = false;
        const Etat apres = etatCourant();
        const bool ouverte = plateau->isVisible();
        std::vector<std::string> nouveaux;
        // Nested games write to the same logs, so the entries since the event began are also
        // filtered by game number.
        for (size_t i = ev.messages; i < messages_.size(); ++i)
            if (messages_[i].partie == p.numero)
                nouveaux.push_back(messages_[i].texte);
        // The pointers refer to elements of a vector and hold only while no search is added; this
        // check starts none.
        std::vector<const Recherche*> rech;
        for (size_t i = ev.recherches; i < recherches_.size(); ++i)
            if (recherches_[i].partie == p.numero)
                rech.push_back(&recherches_[i]);
        verifierPlateau();

        // An abandoned click, or one that a new game ran inside: whatever
        // happened since, the click wrote nothing on its way out.
        const bool interrompu = !ouverte && (p.fin == Fin::PendantUnCoup || p.fin == Fin::PendantLaRecherche);
        // With a nested game in between, the board belongs to that game's last state, and ev.avant
        // is no longer a fit comparison. dernierEtatConnu_ was set again at the latest close, so
        // whatever the old click writes while unwinding shows up as a difference.
        if (interrompu || p.relances != ev.relances) {
            EXIGER(apres == dernierEtatConnu_, "an abandoned click writes nothing once it unwinds");
            return;
        }

        switch (ev.genre) {
        case Genre::Activation:
            EXIGER(nouveaux.empty(), "the opening says nothing");
            // The computer opens only when it plays alone against a person and is player 1. In the
            // other cases, or if the window closed before the activation, the snapshot must be
            // untouched.
            if (p.fin == Fin::AvantActivation || !(p.nbJ == 1 && p.cpuJ1)) {
                EXIGER(rech.empty() && apres == ev.avant, "no opening: the start position, player 1 to move");
                break;
            }
            if (EXIGER(rech.size() == 1 && rech[0]->jeu == positionDepart(), "the computer opens on the start")) {
                int32_t gagne = 0;
                const T_TableauJeu attendu = coupDeLOrdinateurAttendu(*rech[0], apres.colonneCPU, gagne);
                EXIGER(gagne == 0 && apres.jeu == attendu && !apres.joueur, "the opening is played, player 2 to move");
            }
            break;
        case Genre::Aide:
            EXIGER(aidesOuvertes_ == ev.aides + 1, "\"Aide ?\" asks for the document once");
            [[fallthrough]];
        case Genre::Fermeture:
        case Genre::Attente:
            EXIGER(apres == ev.avant && nouveaux.empty() && rech.empty(), "nothing else changes");
            break;
        case Genre::Appui:
            verifierAppui(p, apres, nouveaux, rech);
            break;
        }
        if (ouverte)
            verifierEnJeu(p);
        dernierEtatConnu_ = apres;
    }

    // A press against the rules replayed silently from the board it met.
    void verifierAppui(Partie& p, const Etat& apres, const std::vector<std::string>& nouveaux,
        const std::vector<const Recherche*>& rech)
    {
        const Evenement& ev = p.evenement;
        const geo::Trou trou = geo::trouSous(ev.point.x(), ev.point.y(), plateau->PaintBox1->width());
        int32_t gagne = 0;
        bool bon = false;
        // The expected board comes from playing the same press on the snapshot, not on the live
        // board, which has already changed. `bon` and `gagne` then decide which of the outcomes
        // below is due. A press outside the holes goes through the same call and must come out as
        // refused.
        const T_TableauJeu attendu = Jouer(trou.i, trou.j, ev.avant.joueur ? 1 : 2, ev.avant.jeu, true, gagne, bon);
        const bool ouverte = plateau->isVisible();
        if (!bon) {
            ++chiffres_.coupsRefuses;
            EXIGER(nouveaux.size() == 2 && estRaisonDeRefus(nouveaux[0]) && nouveaux[1] == MessageCoupRefuse,
                "a refused press: its reason, then \"Coup non autorisé\"");
            EXIGER(apres == ev.avant && ouverte && rech.empty(), "a refused press changes nothing");
            return;
        }
        ++chiffres_.coupsJoues;
        // A reply is due only if the person's move left the game open and there is one player. The
        // search must then have started from the board this move gives.
        if (gagne == PartieEnCours && p.nbJ == 1) {
            if (!EXIGER(rech.size() == 1 && rech[0]->jeu == attendu, "the computer replies to the person's move"))
                return;
            const T_TableauJeu apresPersonne = attendu;
            const T_TableauJeu reponse = coupDeLOrdinateurAttendu(*rech[0], apres.colonneCPU, gagne);
            EXIGER(apres.jeu == reponse, "the board after the computer's reply");
            EXIGER(apresPersonne != reponse, "a move changes the board");
        } else {
            EXIGER(rech.empty(), "no search in a two-player game, nor after a game's last move");
            EXIGER(apres.jeu == attendu, "the board after the person's move");
            EXIGER(apres.colonneCPU == ev.avant.colonneCPU, "colonneCPU moves only with the computer");
        }
        // `gagne` now describes the last move played: the person's if it ended the game or there
        // are two players, otherwise the computer's reply.
        if (gagne != PartieEnCours) {
            EXIGER(nouveaux == std::vector<std::string> { messageResultat(gagne, apres.jeu) }, "the result, alone");
            EXIGER(!ouverte && p.fin == Fin::Resultat, "the result closes the window");
            EXIGER(apres.joueur == ev.avant.joueur, "the turn does not pass after the game's last move");
            return;
        }
        EXIGER(nouveaux.empty() && ouverte, "an accepted move says nothing");
        EXIGER(apres.joueur == (p.nbJ == 1 ? ev.avant.joueur : !ev.avant.joueur),
            "the turn passes on every accepted move, and comes back after the computer's");
    }

    // --- events ---
    QPoint pointAuHasard()
    {
        const int W = plateau->PaintBox1->width();
        // One draw picks the kind of press: 10 % anywhere on the surface, 5 % in the row of the
        // side not to move, 10 % on a rim. In the remaining 75 %, 85 % aim at a hole that has
        // seeds, if there is one, so that enough moves are accepted for games to advance.
        const double r = u01();
        if (r < 0.1)
            return { entier(0, W - 1), entier(0, plateau->PaintBox1->height() - 1) };
        int rangee = joueur ? 2 : 1;
        int trou = entier(1, NbTrous);
        double rayonMin = 0, rayonMax = geo::radius;
        if (r < 0.15) {
            // Swaps the rows: 3 - 2 is 1 and 3 - 1 is 2.
            rangee = 3 - rangee;
        } else if (r < 0.25) {
            rayonMin = geo::radius - 2; // on the rim
            rayonMax = geo::radius + 3;
        } else if (chance(0.85)) {
            std::vector<int> pleins;
            for (int t = 1; t <= NbTrous; ++t)
                if (TableauJeu.tableau(rangee, t) > 0)
                    pleins.push_back(t);
            // With an empty row the hole drawn earlier is kept, because a draw from 0 to -1 has no
            // valid range.
            if (!pleins.empty())
                trou = pleins[size_t(entier(0, int(pleins.size()) - 1))];
        }
        const geo::Point c = geo::centreTrou(rangee, trou, W);
        // The square root spreads the points evenly over the disc when rayonMin is 0: a draw of
        // 0.25 lands at half the radius, and the inner half-radius disc is indeed a quarter of the
        // area. Without it the presses would crowd round the centre.
        const double d = rayonMin + (rayonMax - rayonMin) * std::sqrt(u01());
        const double a = 2 * std::numbers::pi * u01();
        return { c.x + int(std::lround(d * std::cos(a))), c.y + int(std::lround(d * std::sin(a))) };
    }
    // Neither the button nor the modifiers matter: every press is a click.
    Qt::KeyboardModifiers modificateursAuHasard()
    {
        static const Qt::KeyboardModifiers choix[]
            = { Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier };
        return choix[entier(0, 4)];
    }
    Qt::MouseButton boutonAuHasard()
    {
        const double r = u01();
        // Shares of 70, 15, 10 and 5 % for left, right, middle and back.
        return r < 0.7 ? Qt::LeftButton : r < 0.85 ? Qt::RightButton : r < 0.95 ? Qt::MiddleButton : Qt::BackButton;
    }

    void commencerEvenement(Partie& p, Genre genre)
    {
        // The values follow the declaration order of Evenement's fields; moving a field there
        // changes what is stored here. This must run before the event acts, or the snapshot and
        // the log lengths would already include its effects.
        p.evenement
            = { genre, etatCourant(), messages_.size(), recherches_.size(), aidesOuvertes_, p.relances, {}, true };
    }

    void evenementAuHasard(Partie& p)
    {
        ++chiffres_.evenements;
        const double r = u01();
        // The bands follow one another: with pFermer at 0.02, a draw below 0.02 closes, below 0.04
        // asks for help, below 0.06 lets events through, and the other 94 % press on the board.
        if (r < p.pFermer) {
            noter(QStringLiteral("close box"));
            commencerEvenement(p, Genre::Fermeture);
            fermer();
        } else if (r < p.pFermer + 0.02) {
            noter(QStringLiteral("\"Aide ?\""));
            commencerEvenement(p, Genre::Aide);
            ++chiffres_.aides;
            QTest::mouseClick(plateau->Button2, Qt::LeftButton);
        } else if (r < p.pFermer + 0.04) {
            noter(QStringLiteral("events let through"));
            commencerEvenement(p, Genre::Attente);
            QCoreApplication::processEvents();
        } else {
            commencerEvenement(p, Genre::Appui);
            const QPoint point = pointAuHasard();
            const Qt::MouseButton bouton = boutonAuHasard();
            p.evenement.point = point;
            // Armed before the press, since etape() counts it down while the press is being
            // handled. Zero means no close is armed.
            p.compteARebours = chance(p.pCoupe) ? entier(1, 40) : 0;
            noter(QStringLiteral("press (%1, %2), %3 button%4 on %5")
                      .arg(point.x())
                      .arg(point.y())
                      .arg(bouton == Qt::LeftButton        ? "left"
                              : bouton == Qt::RightButton  ? "right"
                              : bouton == Qt::MiddleButton ? "middle"
                                                           : "back")
                      .arg(p.compteARebours ? QStringLiteral(", close after %1 steps").arg(p.compteARebours) : "")
                      .arg(decrire(p.evenement.avant)));
            ++chiffres_.appuis;
            if (geo::trouSous(point.x(), point.y(), plateau->PaintBox1->width()).j != RangeeHorsTrous)
                ++chiffres_.appuisDansUnTrou;
            // A double click's second press reaches the surface as a press too.
            if (chance(0.05))
                QTest::mouseDClick(plateau->PaintBox1, bouton, modificateursAuHasard(), point);
            else
                QTest::mousePress(plateau->PaintBox1, bouton, modificateursAuHasard(), point);
            // A press may take fewer steps than were armed: 30 armed and 12 used leave 18, which
            // would otherwise close the window during some later event.
            p.compteARebours = 0;
        }
        verifierEvenement(p);
    }

    // A press while a move is shown or the computer thinks starts nothing.
    void appuiImbrique()
    {
        const Etat avant = etatCourant();
        const size_t messages = messages_.size(), recherches = recherches_.size();
        // Read before the press, and for the innermost game only, to file the press under the
        // search or under the displayed move.
        const bool pendantLaRecherche = rechercheActive(pile_.back().numero);
        ++(pendantLaRecherche ? chiffres_.appuisPendantLaRecherche : chiffres_.appuisPendantUnCoup);
        ++chiffres_.evenements;
        QTest::mousePress(plateau->PaintBox1, boutonAuHasard(), modificateursAuHasard(), pointAuHasard());
        EXIGER(etatCourant() == avant && messages_.size() == messages && recherches_.size() == recherches,
            "a press during a move or the search starts nothing");
    }
    void aideImbriquee()
    {
        const Etat avant = etatCourant();
        const int64_t aides = aidesOuvertes_;
        ++chiffres_.aides;
        ++chiffres_.evenements;
        QTest::mouseClick(plateau->Button2, Qt::LeftButton);
        EXIGER(aidesOuvertes_ == aides + 1 && etatCourant() == avant, "\"Aide ?\" during a move changes nothing");
    }

    // After every display step of a move.
    void etape()
    {
        // The empty test is needed although enJeu makes it too, because pile_.back() is evaluated
        // to build its argument. Steps of an abandoned move still arrive after the close and stop
        // here.
        if (pile_.empty() || !enJeu(pile_.back().numero))
            return;
        Partie& p = pile_.back();
        // A countdown of 1 closes at the first step. The return that follows keeps anything else
        // from being drawn for a game that has just closed.
        if (p.compteARebours > 0 && --p.compteARebours == 0) {
            noter(QStringLiteral("close from a display step"));
            ++chiffres_.evenements;
            fermer();
            return;
        }
        // Per step: 1.5 % a nested press, 0.3 % "Aide ?", and pDiffere for a queued close, which
        // is followed by a new game three times in ten.
        const double r = u01();
        if (r < 0.015)
            appuiImbrique();
        else if (r < 0.018)
            aideImbriquee();
        else if (r < 0.018 + p.pDiffere)
            posterFermeture(p.numero, chance(0.3));
    }

    void avantRecherche(const T_TableauJeu& jeu, bool cpu1, int32_t prof)
    {
        const uint64_t numero = pile_.back().numero;
        EXIGER(plateau->isVisible() && tourDeLOrdinateur(), "the computer searches on its turn only");
        EXIGER(jeu == TableauJeu && cpu1 == joueurCPU && prof == profondeur, "the search gets the game's board");
        // The index is taken before the entry is added, so it points at that entry. The number of
        // draws is also noted now, before the computer's choice draws anything.
        recherchesActives_.push_back(recherches_.size());
        recherches_.push_back({ numero, jeu, hasard.tirages.size(), std::nullopt });
        // Queued before the worker starts: all of them run inside its event loop.
        if (chance(0.15))
            QMetaObject::invokeMethod(
                plateau,
                [this, numero] {
                    if (enJeu(numero))
                        appuiImbrique();
                },
                Qt::QueuedConnection);
        if (chance(0.03))
            QMetaObject::invokeMethod(
                plateau,
                [this, numero] {
                    if (enJeu(numero))
                        aideImbriquee();
                },
                Qt::QueuedConnection);
        // Queued after the press and the help, so those find the game still open when they run
        // first.
        if (chance(pile_.back().pRecherche))
            posterFermeture(numero, chance(0.3));
    }
    void apresRecherche(const std::optional<T_EvaluationCPU>& resultat)
    {
        // Looked up by index after the search, since searches of nested games may have made the
        // vector move its elements in the meantime.
        Recherche& r = recherches_[recherchesActives_.back()];
        recherchesActives_.pop_back();
        r.resultat = resultat;
        // An empty result is a failure only if this game is still the innermost one and its window
        // is open; a closed or replaced game may lose its search.
        if (!pile_.empty() && pile_.back().numero == r.partie && plateau->isVisible())
            EXIGER(resultat, "the search is thrown away only when its game is over");
    }

    // --- the course of a game ---
    // Runs right after the show, before the queued activation.
    void premierPas(uint64_t numero)
    {
        if (!enJeu(numero)) {
            // After a failure the window still has to be closed, or the modal display would never
            // return.
            if (!erreur_.isEmpty())
                fermer();
            return;
        }
        Partie& p = pile_.back();
        EXIGER(TableauJeu == positionDepart() && joueur, "a game starts from the start position, player 1 to move");
        EXIGER(colonneCPU == dernierEtatConnu_.colonneCPU, "colonneCPU is kept from the last game, as it was left");
        EXIGER(!plateau->deroulement().coupEnCours(), "nothing of the last game is in progress");
        // The baseline is renewed here because the new game has just reset the board and the turn,
        // which the previous game's last state does not match.
        dernierEtatConnu_ = etatCourant();
        commencerEvenement(p, Genre::Activation);
        if (chance(0.03)) {
            noter(QStringLiteral("close before the activation"));
            ++chiffres_.evenements;
            // Set before the close, since eventFilter reads it while close() is running.
            p.avantActivation = true;
            fermer();
            return;
        }
        reposer(numero);
    }

    void pas(uint64_t numero)
    {
        if (!erreur_.isEmpty()) {
            fermer();
            return;
        }
        if (!enJeu(numero))
            return;
        Partie& p = pile_.back();
        if (plateau->deroulement().coupEnCours()) { // run from a pump of the opening: come back after it
            reposer(numero);
            return;
        }
        // Due here for the activation: by now the opening, if there was one, has finished. Events
        // drawn by evenementAuHasard were already checked there.
        if (p.evenement.aVerifier)
            verifierEvenement(p);
        if (plateau->isVisible() && erreur_.isEmpty()) {
            // The budget is looked at between events only, so a run may pass it slightly: nested
            // presses and closes count too.
            if (chiffres_.evenements >= budget_)
                fermer();
            else
                evenementAuHasard(p);
        }
        // The event may have closed the window or failed. Without a failure, an open window gets
        // its next step and a closed one gets none, which lets the modal display end.
        if (!erreur_.isEmpty())
            fermer();
        else if (plateau->isVisible())
            reposer(numero);
    }

    // What "Jouer" shows: the real modal display, driven from its own loop.
    void partie()
    {
        Partie& p = pile_.emplace_back();
        p.numero = ++numeros_;
        p.nbJ = nbjoueurs;
        p.cpuJ1 = joueurCPU;
        const bool calme = chance(0.35); // played to its end unless the budget runs out
        if (!calme) {
            // Drawn once per game: 0.4 to 3.4 % for the close box, 1 to 8 % for an armed
            // countdown, 5 to 25 % for a close during a search.
            p.pFermer = 0.004 + 0.03 * u01();
            p.pCoupe = 0.01 + 0.07 * u01();
            p.pRecherche = 0.05 + 0.2 * u01();
            p.pDiffere = 0.003;
        }
        ++chiffres_.parties;
        if (p.nbJ == 1)
            ++chiffres_.partiesUnJoueur;
        noter(QStringLiteral("\"Jouer\": %1 player(s), computer player %2, difficulty %3, depth %4%5")
                  .arg(p.nbJ)
                  .arg(p.cpuJ1 ? 1 : 2)
                  .arg(difficulte)
                  .arg(profondeur)
                  .arg(calme ? ", calm" : ""));
        EXIGER(joueur && nbjoueurs == depart->itemIndex() + 1, "\"Jouer\" writes the settings");

        const uint64_t numero = p.numero;
        // Queued before the modal display, because afficherModal returns only after the close. The
        // number is captured by value, so the step does not depend on this frame.
        QMetaObject::invokeMethod(
            plateau, [this, numero] { premierPas(numero); }, Qt::QueuedConnection);
        plateau->afficherModal();

        // Catches the activation when the window closed before pas() could check it, for instance
        // during the computer's opening.
        if (p.evenement.aVerifier)
            verifierEvenement(p);
        EXIGER(!plateau->isVisible() && p.fin != Fin::Aucune, "the modal display ends with the window closed");
        EXIGER(!plateau->deroulement().coupEnCours(), "no move in progress after the close");
        verifierPlateau();
        EXIGER(etatCourant() == dernierEtatConnu_, "nothing is written once the window has closed");
        dernierEtatConnu_ = etatCourant();
        switch (p.fin) {
        case Fin::EntreCoups:
            ++chiffres_.fermeturesEntreCoups;
            break;
        case Fin::PendantUnCoup:
            ++chiffres_.fermeturesPendantUnCoup;
            break;
        case Fin::PendantLaRecherche:
            ++chiffres_.fermeturesPendantLaRecherche;
            break;
        case Fin::AvantActivation:
            ++chiffres_.fermeturesAvantActivation;
            break;
        case Fin::Resultat:
            ++chiffres_.finsParResultat;
            break;
        case Fin::Aucune:
            break;
        }
        // Removed last: the checks above and their reports still read this game from the top of
        // the stack. A game abandoned below it becomes the innermost again.
        pile_.pop_back();
    }

    // Tells closes apart before the window's own handler undoes anything.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == plateau && evenement->type() == QEvent::Close && plateau->isVisible() && !pile_.empty()) {
            Partie& p = pile_.back();
            p.coupEnCoursALaFermeture = plateau->deroulement().coupEnCours();
            // The first match wins, so the order counts: a search can run while a move is in
            // progress, and testing the move first would file that close under PendantUnCoup.
            if (!fermetureVoulue_)
                p.fin = Fin::Resultat;
            else if (p.avantActivation)
                p.fin = Fin::AvantActivation;
            else if (rechercheActive(p.numero))
                p.fin = Fin::PendantLaRecherche;
            else if (p.coupEnCoursALaFermeture)
                p.fin = Fin::PendantUnCoup;
            else
                p.fin = Fin::EntreCoups;
            EXIGER(fermetureVoulue_ || !p.coupEnCoursALaFermeture, "a game ends once its last move is over");
            fermetureSuivie_ = true;
        }
        // The event is passed on and not consumed, so the window's own close handling still takes
        // place.
        return QObject::eventFilter(objet, evenement);
    }

    void apresFermeture()
    {
        // Reading and clearing the flag in one step ties each check to one close seen by
        // eventFilter; a signal without such a close is ignored.
        if (!std::exchange(fermetureSuivie_, false))
            return;
        const Partie& p = pile_.back();
        EXIGER(!plateau->deroulement().coupEnCours(), "closing leaves no move in progress");
        // The snapshot from the start of the event is what the board must be again already now,
        // before the interrupted click has unwound.
        if (p.coupEnCoursALaFermeture)
            EXIGER(etatCourant() == p.evenement.avant, "a close undoes the click in progress at once");
        dernierEtatConnu_ = etatCourant();
    }

private slots:
    void initTestCase()
    {
        installerHasardJeu(&hasard);
        // The cast relies on main creating a T_Application; a test main that builds a plain
        // QApplication would make it invalid.
        auto* application = static_cast<T_Application*>(QCoreApplication::instance());
        application->signalerErreur = [this](const QString& texte) {
            EXIGER(false, qPrintable(QStringLiteral("exception out of a handler: ") + texte));
        };
        affichage.surMessage = [this](const std::string& texte) {
            messages_.push_back({ pile_.empty() ? 0 : pile_.back().numero, texte });
            noter(QStringLiteral("message \"%1\"").arg(QString::fromStdString(texte)));
            EXIGER(plateau->isVisible(), "no message once the window has closed");
            EXIGER(estRaisonDeRefus(texte) || texte == MessageCoupRefuse || estResultat(texte, TableauJeu),
                "only the program's own texts");
        };
        affichage.surPublication = [this] {
            EXIGER(plateau->isVisible(), "no board published once the window has closed");
            const T_TableauJeu& j = TableauJeu;
            // In the middle of a move, seeds in hand are on no hole, so the total may be below 162
            // but not above it. Only verifierPlateau, between moves, asks for equality.
            EXIGER(totalGrains(j) <= GrainsTotal && j.GrainsJ1 >= 0 && j.GrainsJ2 >= 0
                    && std::all_of(j.tableau.anneau.begin(), j.tableau.anneau.end(), [](int32_t n) { return n >= 0; }),
                "a board shown mid-move: no negative count, no seed made up");
            verifierTuz(j);
        };
        affichage.etape = [this] { etape(); };
        recherche.avant = [this](const T_TableauJeu& jeu, bool cpu1, int32_t prof) { avantRecherche(jeu, cpu1, prof); };
        recherche.apres = [this](const std::optional<T_EvaluationCPU>& r) { apresRecherche(r); };
    }
    void cleanupTestCase()
    {
        // The generator is a member of this object, so it is uninstalled before the object goes
        // away.
        installerHasardJeu(nullptr);
        qInfo("all seeds: %s", qPrintable(total_.resume()));
    }

    void init()
    {
        plateau = new TForm2;
        depart = new TForm1(plateau);
        depart->afficherPlateau = [this] { partie(); };
        plateau->utiliserAffichage(&affichage);
        plateau->utiliserRecherche(&recherche);
        plateau->ouvrirDocument = [this](const QUrl& url) {
            ++aidesOuvertes_;
            EXIGER(url.isLocalFile() && url.fileName() == QStringLiteral("regles.pdf"), "the rules' address");
        };
        plateau->installEventFilter(this);
        connect(plateau, &TForm2::fermee, this, &TestAleatoire::apresFermeture);
        affichage.surface = plateau->PaintBox1;
        // Starting values that "Jouer" has to replace: nbjoueurs is 0 where a game needs 1 or 2,
        // and joueur is false where player 1 must begin. A setting left unwritten is thus noticed
        // in partie().
        TableauJeu = {};
        joueur = false;
        nbjoueurs = 0;
        joueurCPU = false;
        difficulte = 0;
        profondeur = 0;
        colonneCPU = 0;
        dernierEtatConnu_ = etatCourant();
        messages_.clear();
        recherches_.clear();
        journal_.clear();
        chiffres_ = {};
        erreur_.clear();
    }
    void cleanup()
    {
        // The start window was built with a pointer to the board window, so it goes first.
        delete depart;
        delete plateau; // takes the queued steps of its games with it
    }

    void evenementsAleatoires_data()
    {
        QTest::addColumn<quint32>("graine");
        for (quint32 g : { 1u, 2u, 3u, 2024u })
            QTest::addRow("seed %u", g) << g;
    }
    void evenementsAleatoires()
    {
        QFETCH(quint32, graine);
        graine_ = graine;
        alea.seed(graine);
        // The game's draws come from an engine of their own, seeded for example with 7920 for seed
        // 1, so they take nothing from the sequence that chooses the events.
        hasard.moteur.seed(graine * 7919u + 1u);
        budget_ = evenementsParGraine();

        // A game that stalls is reported with what led to it.
        int64_t vus = -1;
        QTimer chien;
        connect(&chien, &QTimer::timeout, this, [&] {
            // Two ticks in a row with the same count mean a stall, which is thus reported 20 to 40
            // s after the last event. Starting `vus` at -1 keeps the first tick from failing. The
            // timer also fires inside the nested modal loops, and the close lets them return.
            if (chiffres_.evenements == vus) {
                EXIGER(false, "no event for 20 s");
                fermer();
            }
            vus = chiffres_.evenements;
        });
        chien.start(20000);

        QElapsedTimer horloge;
        horloge.start();
        depart->show();
        while (chiffres_.evenements < budget_ && erreur_.isEmpty()) {
            jouer();
            // Once the outer click has returned, each game it started, nested ones included, must
            // have been taken off the stack.
            QVERIFY(pile_.empty());
        }
        if (!erreur_.isEmpty())
            qWarning("%s", qPrintable(erreur_)); // in full: a failure message is cut short
        QVERIFY2(erreur_.isEmpty(), qPrintable(erreur_.section(QLatin1Char('\n'), 0, 0)));
        // A full run has reached every kind of move; a short one may not.
        QVERIFY(budget_ < 1000
            || (chiffres_.coupsJoues > 0 && chiffres_.coupsRefuses > 0 && chiffres_.coupsOrdinateur > 0
                && chiffres_.finsParResultat > 0));
        qInfo(
            "seed %u, %lld ms: %s", graine, static_cast<long long>(horloge.elapsed()), qPrintable(chiffres_.resume()));
        // Reached only when the checks above passed, because QVERIFY returns from the function on
        // failure; the final totals leave out a failed seed.
        total_ += chiffres_;
    }
};

#if defined(__SANITIZE_ADDRESS__)
// A closed game's handler that writes through a pointer into a frame that
// has already unwound is what this test hunts: AddressSanitizer sees it only
// with fake stacks. ASAN_OPTIONS from the environment still come on top.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}
#endif

// The program's own application object: an exception out of a handler is
// reported, not fatal.
int main(int argc, char** argv)
{
    installerPolicesDeRemplacement();
    T_Application application(argc, argv);
    TestAleatoire tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_aleatoire.moc"
