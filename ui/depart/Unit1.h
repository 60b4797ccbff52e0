// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The start window: the settings of the next game, and "Jouer" to play it.
#pragma once

#include "jeu/enregistrement/fichier.h"
#include "jeu/partie/historique.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace pelumar {

class TForm2;
class T_FenetreAnalyse;
class T_FenetreExercices;
class T_FenetreOuvertures;
class T_FenetreParties;
class T_BibliothequeJoueur;
class T_LectureFond;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `plateau` is the board window that every game is played in.
    explicit TForm1(TForm2* plateau, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QGroupBox* nbjoueur;
    QRadioButton* unJoueur;
    QRadioButton* deuxJoueurs;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QSlider* TrackBar1;
    QSpinBox* SpinEdit1;
    // Beyond the original, in the free right column: the analysis window
    // on the last game, greyed until there is one.
    QPushButton* BoutonAnalyse;
    // Right of the depth box: the master level, for games against the
    // computer only (greyed for two players).
    QCheckBox* CaseMaitre;
    // Below "Analyse": the kept games, always enabled.
    QPushButton* BoutonParties;
    // Below "Parties": the exercises, always enabled.
    QPushButton* BoutonExercices;
    // Below "Exercices": the openings, always enabled.
    QPushButton* BoutonOuvertures;
    // Top right, small: the menu of help (the rules, the keys, "À propos
    // de Pelumar").
    QPushButton* BoutonAide;
    QMenu* MenuAide;

    void TrackBar1Change();
    void Button1Click();

    // Shows the analysis window on the last game.
    void ouvrirAnalyse();
    // Start-up: the window centred and shown; with a saved game named on
    // the command line, the analysis window on it, or, when it cannot be
    // read, the message first and the window once it is closed.
    void afficherAuDemarrage(const std::optional<QString>& fichier);
    // The analysis window, made the first time it is asked for.
    T_FenetreAnalyse& analyse();
    // A game with this window's settings, taken up after `anterieurs`
    // (moves from the start position), as "Jouer" plays one.
    void jouerDepuis(std::vector<T_CoupNote> anterieurs, const std::optional<std::array<T_Camp, 2>>& camps);
    // The last game has changed, or a game is over: "Analyse" and the
    // analysis window follow it.
    void dernierePartieChangee();
    T_FenetreAnalyse* fenetreAnalyse() const { return analyse_; }
    // The "Parties" window, made the first time it is asked for, and shown.
    T_FenetreParties& fenetreParties();
    void ouvrirParties();
    T_BibliothequeJoueur& parties() { return *parties_; }
    // The "Exercices" window, made the first time it is asked for.
    T_FenetreExercices& fenetreExercices();
    void ouvrirExercices();
    // The "Ouvertures" window, made the first time it is asked for, shown
    // on the position after `chemin` (holes from the start position).
    T_FenetreOuvertures& fenetreOuvertures();
    void ouvrirOuvertures(const std::vector<int32_t>& chemin = {});

    // The tooltip "Jouer" shows: the player's level and the level to try
    // next, once his kept games give him a rating; empty before. Nothing
    // until the games have been read off the GUI thread: asking starts the
    // reading, and the tooltip is set (and shown, when it was asked for and
    // the pointer is still there) once they are.
    std::optional<QString> bulleJouer();

    // Index of the selected item of `nbjoueur`: 0 "1 Joueur", 1 "2 Joueurs".
    int itemIndex() const;

    // Runs one game: shows the board window modally by default; tests
    // replace it.
    std::function<void()> afficherPlateau;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    int32_t profondeurChoisie() const;
    void arretDuGroupe();
    void griserReglagesDuMaitre();
    void ecrireReglages();
    void creerAide();

    TForm2* plateau_;
    T_FenetreAnalyse* analyse_ = nullptr; // made the first time it is asked for
    T_BibliothequeJoueur* parties_;
    T_FenetreParties* fenetreParties_ = nullptr;
    T_FenetreExercices* fenetreExercices_ = nullptr;
    T_FenetreOuvertures* fenetreOuvertures_ = nullptr;
    std::optional<QString> bulleJouer_; // read again once the games change
    T_LectureFond* lectureBulle_;
    bool bulleDemandee_ = false; // the tooltip was asked for before it was read
};

} // namespace pelumar
