// The "Exercices" window: a position where one move is clearly right, the
// player's move sown as the board window sows it, then the opponent's reply
// and the next move asked, or, for a wrong move, what it loses and why (the
// judge's sentence, found off the GUI thread) and the solution sown. The
// exercises come from the player's own games first, then from the shipped
// set nearest his rating; each first try is noted in his library. The flow
// is here, the controls and texts in exercices_vue.cpp.
#pragma once

#include "jeu/exercices/entrainement.h"
#include "jeu/partie/semis.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace pelumar {

class T_BibliothequeJoueur;
class T_PlateauAnalyse;
class T_StockageBibliotheque;

class T_FenetreExercices : public QWidget {
    Q_OBJECT
public:
    // Its own top-level window; `proprietaire` (the start window) takes it
    // along when it closes. What is noted goes to `parties`' library.
    explicit T_FenetreExercices(T_BibliothequeJoueur& parties, QWidget* proprietaire = nullptr);
    ~T_FenetreExercices() override;

    // The shipped set, built into the program, or the set in `chemin`; an
    // empty set and the French message that says why when it cannot be read.
    static std::vector<T_Exercice> lireLivre(QString& erreur, const QString& chemin = LivreFourni);
    static const QString LivreFourni;
    // Before the window is first shown: another shipped set (tests).
    void utiliserLivre(std::vector<T_Exercice> livre);
    // Why a wrong move is wrong, run off the GUI thread on the window's
    // table; tests slow it down.
    using Explication =
        std::function<std::optional<T_Explication>(const T_TableauJeu& jeu, int32_t joueur, int32_t trou,
                                                   TableTransposition& table, const std::atomic<bool>* arret)>;
    void utiliserExplication(Explication explication);
    // The clock the boxes are kept by, in seconds since 1970.
    std::function<int64_t()> maintenant;

    // Shows the window on the exercise under way, or on the next one when
    // the last is over.
    void montrer();

    enum class Etat : uint8_t {
        Aucun,   // no exercise left
        Attente, // the player's move is asked
        Semis,   // a move is being sown
        Reussi,  // Bravo
        Manque,  // wrong: the solution has been shown
    };
    Etat etat() const { return etat_; }
    const T_SeanceExercice* seance() const { return seance_ ? &*seance_ : nullptr; }
    // The explanation of the wrong move is being found.
    bool explicationEnCours() const { return veille_ != nullptr; }

    // The player's hole, as a click on it or its key.
    void jouerTrou(int trou);
    // Space: the sowing under way is shown at its end at once.
    void finirSemis();
    void reessayer();
    void suivant();
    void indice();

    T_PlateauAnalyse* plateau;
    QLabel* consigne;    // what is asked, or what happened
    QLabel* detail;      // the line and its gain, the solution, the hint
    QLabel* explication; // what the wrong move loses and why
    QLabel* cote;        // the player's exercise rating
    QLabel* source;      // where the exercise comes from, its rating
    QLabel* avis;        // the library or the shipped set cannot be used
    QPushButton* boutonIndice;
    QPushButton* boutonReessayer;
    QPushButton* boutonSuivant;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    // exercices_vue.cpp: the controls, the keys and every text.
    void creerCommandes();
    void majCommandes();
    void majCote();
    void majSource();
    void montrerPlateau(const T_TableauJeu& jeu, int32_t trait, int32_t anneau = 0);
    void demander(const QString& avant);
    void direCoup(const QString& texte);
    void direBravo();
    void direManque(int32_t trou, int32_t solution);
    void direExplication(int32_t trou, const std::optional<T_Explication>& e);

    // The flow.
    void preparer();
    void commencer(T_Exercice exercice);
    void semer(std::vector<T_ImageSemis> images, int32_t trait, int32_t anneau, std::function<void()> ensuite);
    void imageSuivante();
    void noter(bool reussi);
    void expliquer(const T_TableauJeu& jeu, int32_t trou);
    void abandonnerExplication();

    T_BibliothequeJoueur& parties_;
    std::vector<T_Exercice> livre_;
    bool livrePret_ = false;
    Explication explication_;
    std::unique_ptr<T_StockageBibliotheque> stockageBibliotheque_;
    T_StockageMemoire stockageMemoire_;
    std::unique_ptr<T_Entrainement> entrainement_;

    Etat etat_ = Etat::Aucun;
    std::optional<T_SeanceExercice> seance_;
    bool personnel_ = false;
    T_CoteGlicko coteExercice_;

    // The sowing: the images still to show, what the board shows meanwhile,
    // and what follows once the last is shown.
    QTimer* minuterie_;
    std::deque<T_ImageSemis> images_;
    int32_t traitSemis_ = 1;
    int32_t anneauSemis_ = 0;
    std::function<void()> ensuite_;
    std::vector<QShortcut*> touchesSemis_; // Space: only while a move is sown

    // The explanation: one worker, a table of its own shared with the job
    // so that a dropped job can end after the window.
    QThreadPool fil_;
    std::shared_ptr<TableTransposition> table_;
    std::shared_ptr<std::atomic<bool>> arret_;
    QFutureWatcher<std::optional<T_Explication>>* veille_ = nullptr;
    // Shown once the solution has been sown, whenever it comes.
    QString texteExplication_;
    bool dimensionnee_ = false;
};

} // namespace pelumar
