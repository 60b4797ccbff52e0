// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window: the last game, move by move, with the computer's
// judgement of each move as the analysis finds it. The board of the
// position under study, the list of moves with their losses and the best
// holes, each side's summary, the curve of the game, the best line from the
// position, "Voir la ligne" to sow it there, "Réessayer" to try another move
// where a mistake was made, and "Jouer d'ici" to play on from it, against
// the game's own opponent or with the start window's settings. Games are
// saved and opened as .pelumar files, copied and pasted as one line.
#pragma once

#include "jeu/analyse/etude.h"
#include "jeu/analyse/seance.h"
#include "ui/analyse/analyse_fond.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSpinBox;
class QSplitter;
class QToolButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelumar {

class T_CourbePartie;
class T_PlateauAnalyse;
class T_SemisPlateau;

class T_FenetreAnalyse : public QWidget {
    Q_OBJECT
public:
    // Its own top-level window; `proprietaire` (the start window) takes it
    // along when it closes.
    explicit T_FenetreAnalyse(QWidget* proprietaire = nullptr);

    // Shows the window, sized to the screen the first time, and goes on
    // with the analysis.
    void montrer();
    // Studies the program's last game if it is not the one shown, and goes
    // on with the analysis unless it was stopped.
    void suivreDernierePartie();
    // Stops the analysis while a game is played.
    void suspendre();
    // Studies `partie`, opened from `chemin` (empty: pasted), which
    // becomes the program's last game.
    void etudierPartie(const T_PartieEnregistree& partie, const QString& chemin);

    // The game in the file `chemin`, or the French message that says why
    // it is none, naming the file.
    static std::optional<T_PartieEnregistree> lireFichier(const QString& chemin, QString& erreur);

    // The study: the selected position (0 the start, n after move n).
    size_t selection() const { return selection_; }
    void choisir(size_t position);
    const T_EtudePartie& etude() const { return etude_; }
    T_AnalyseFond& analyseFond() { return analyseFond_; }

    // Saved games: write the game to `chemin`, open the one in `chemin`;
    // an error is told in a message and changes nothing.
    bool enregistrerDans(const QString& chemin);
    bool ouvrirFichier(const QString& chemin);
    // The game as one line on the clipboard, and back.
    void copier();
    bool coller();
    // The games studied in this session, the one shown first; studies
    // again the k-th (1: the one before the game shown).
    const T_PartiesEtudiees& partiesEtudiees() const { return etudiees_; }
    void revenirA(size_t k);

    // "Jouer d'ici": a game from the selected position, after the moves
    // that led to it, against the game's own opponent when `camps` (its
    // two sides) are given, else with the start window's settings. Set by
    // the start window, which plays it.
    std::function<void(std::vector<T_CoupNote> anterieurs, std::optional<std::array<T_Camp, 2>> camps)> jouerDIci;
    // "Ouvertures": the selected position in the openings' window, by the
    // holes that led to it. Set by the start window, which opens it.
    std::function<void(std::vector<int32_t> chemin)> ouvertures;
    // Told when a game opened or pasted here has become the last game.
    std::function<void()> partieOuverte;
    // How a message is shown (tests record it); a box over the window by default.
    std::function<void(const QString&)> signaler;

    QPushButton* boutonOuvrir;
    QPushButton* boutonEnregistrer;
    QPushButton* boutonCopier;
    QPushButton* boutonColler;
    QToolButton* boutonPrecedente; // its arrow: the menu of the session's games
    // What judges the moves: "Temps par coup" (the judge, the default) or
    // "Profondeur exacte" (the exact levels' computer at a depth).
    QComboBox* mode;
    QComboBox* temps; // the judge's time per move
    QLabel* libelleProfondeur;
    QSpinBox* profondeur; // typed, it takes effect once the typing pauses
    QTimer* attenteProfondeur;
    QLabel* libelleCoeurs;
    QSpinBox* coeurs;             // the threads the analysis searches with
    QToolButton* boutonJouerDIci; // its arrow: the game's own opponent
    QPushButton* boutonReessayer;
    QToolButton* boutonVoirLigne; // its arrow: the line after the move played
    QPushButton* boutonOuvertures;
    T_PlateauAnalyse* plateau;
    QLabel* trait;
    QLabel* suite;
    QLabel* raison; // the judge's sentence for the move that led to the position

    // "Réessayer": another move where the mistake that led to the
    // position was made, answered at once from the judge's judgement of it.
    void reessayer();
    // The move under study tried again (its index), while one is.
    std::optional<size_t> essai() const { return essai_; }
    // "Voir la ligne": the best line from the position (or the judge's line
    // after the move played from it), sown on the board; Space shows a
    // sowing's end, any other key or a click stops it.
    void voirLaLigne(bool duCoupJoue = false);
    bool ligneEnCours() const { return !ligneVue_.empty(); }
    QPushButton* boutonDebut;
    QPushButton* boutonPrecedent;
    QPushButton* boutonSuivant;
    QPushButton* boutonFin;
    QTreeWidget* liste;
    QLabel* resumeJ1;
    QLabel* resumeJ2;
    T_CourbePartie* courbe;
    QProgressBar* progression;
    QPushButton* boutonArreter;
    QLabel* etat;

    // The columns of the list.
    enum Colonne { ColNumero, ColJoueur, ColTrou, ColEffet, ColKazans, ColValeur, ColPerte, ColMeilleur, NbColonnes };

signals:
    // Every move of the game shown has been analysed at the depth shown.
    void analyseComplete();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creerCommandes();
    void etudier(const T_PartieEnregistree& partie);
    void changerProfondeur(int profondeur);
    void changerMode();
    void resultatJuge(const T_AnalyseFond::Tache& tache, int32_t millisecondes, const T_JugementCoup& jugement);
    void montrerLeReglage();
    void relancer();
    void basculerAnalyse();
    void resultat(const T_AnalyseFond::Tache& tache, int32_t profondeur, const T_AnalyseCoup& analyse);
    void suiteTrouvee(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, const std::vector<int32_t>& suite);
    void demanderSuite();
    void demanderFichier(bool enregistrer);
    void jouerDepuisLaSelection(bool memeAdversaire = false);
    // analyse_essai.cpp: the tries on a position and the line sown.
    void essayerTrou(int32_t rangee, int32_t trou);
    void finirEssai();
    void coupSuivantDeLaLigne();
    void arreterLaLigne();
    void majJouerDIci();

    void remplirListe();
    // The rows of the moves a result was noted for, and what sums them up.
    void montrerNotes(const std::vector<size_t>& coups);
    void majLigne(size_t coup);
    void majLigneJuge(size_t coup, QTreeWidgetItem* ligne);
    void majCourbe();
    void majResumes();
    void majPosition();
    void majProgression();
    void majTitre();
    void majPrecedentes();
    QString nomDuCamp(int32_t joueur) const;
    QString nomCourt(int32_t joueur) const;
    QString auTrait(int32_t joueur) const;

    QSplitter* milieu_; // the position and the curve | the list
    QSplitter* gauche_; // the position / the curve
    T_EtudePartie etude_;
    T_AnalyseFond analyseFond_;
    size_t selection_ = 0;
    uint64_t numero_ = 0; // numeroDernierePartie of the game shown
    bool arreteeParLUtilisateur_ = false;
    QString chemin_; // the file the game was opened from or saved to
    T_PartiesEtudiees etudiees_;
    bool dimensionnee_ = false;
    std::optional<size_t> essai_;
    std::vector<QShortcut*> touchesEssai_; // 1 to 9 while a move is tried again
    T_SemisPlateau* semis_;
    std::vector<int32_t> ligneVue_; // the line being sown, and how far
    size_t ligneCoup_ = 0;
    T_TableauJeu ligneJeu_;
    int32_t ligneCote_ = 0;
};

} // namespace pelumar
