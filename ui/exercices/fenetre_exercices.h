// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Exercices" window: first the positions of the player's own games
// where he made a mistake, due to be looked at again (any move within two
// seeds of the judge's best is right; another is told why at once, from
// the judgement the analysis made); then exercises, a position where one
// move is clearly right: the player's move sown as the board window sows
// it, then the opponent's reply and the next move asked, or, for a wrong
// move, what it loses against the solution and why (the judge's sentence,
// found off the GUI thread) and the solution sown. The exercises come from
// the player's own games first, then from the shipped set nearest his
// rating; each first try is noted in his library. The flow is here, the
// controls and texts in exercices_vue.cpp.
#pragma once

#include "jeu/exercices/entrainement.h"
#include "jeu/partie/semis.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace pelumar {

class T_BibliothequeJoueur;
class T_PlateauAnalyse;
class T_SemisPlateau;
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
    // table; tests slow it down. By default the judge, against the solution.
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
    // The position of his own games being looked at again, when it is one.
    const T_ARevoir* aRevoir() const { return aRevoir_ ? &*aRevoir_ : nullptr; }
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
    void direJusteARevoir(int32_t trou);
    // "Le trou 4 perd 7,5 graines. <sentence>."
    static QString texteErreur(int32_t trou, double perte, const std::string& phrase);
    void direExplication(int32_t trou, const std::optional<T_Explication>& e);

    // The flow.
    void preparer();
    void commencer(T_Exercice exercice);
    void commencerARevoir(T_ARevoir item, size_t dus);
    void jouerARevoir(int32_t trou);
    // The player's side and board now, whichever is under way.
    int32_t joueur() const;
    const T_TableauJeu& position() const;
    void semer(std::vector<T_ImageSemis> images, int32_t trait, int32_t anneau, std::function<void()> ensuite);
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
    std::optional<T_ARevoir> aRevoir_;
    size_t aRevoirDus_ = 0;       // due when it came, itself included
    bool aRevoirPremier_ = false; // its first answer, the one noted
    bool personnel_ = false;
    T_CoteGlicko coteExercice_;

    // The sowing under way, and what follows it.
    T_SemisPlateau* semis_;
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
