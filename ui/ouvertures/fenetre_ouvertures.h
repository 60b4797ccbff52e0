// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Ouvertures" window: a position of the openings on the game's own
// board, and for each legal move the opening book's value (or « hors
// répertoire »), how often the player played it and how often his opponents
// did in his kept games, and how those games ended for him. A click or
// Entrée on a move plays it (one ply down), ← goes back; « Jouer d'ici » and
// « Analyse » take the position to the board and the analysis windows;
// the games are filtered by opponent and by side. The games are read
// through the library, read-only, on a worker; the flow is here, the
// controls and texts in ouvertures_vue.cpp.
#pragma once

#include "jeu/bibliotheque/ouvertures.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace pelumar {

class T_BibliothequeJoueur;
class T_PlateauAnalyse;

class T_FenetreOuvertures : public QWidget {
    Q_OBJECT
public:
    // Its own top-level window; `proprietaire` (the start window) takes it
    // along when it closes. The games are `parties`' library's.
    explicit T_FenetreOuvertures(T_BibliothequeJoueur& parties, QWidget* proprietaire = nullptr);
    // Stops the reading and waits for the worker, which then returns soon.
    ~T_FenetreOuvertures() override;

    // Shows the window on the position after `chemin` (holes from the start
    // position, sides alternating; it stops at a hole the rules refuse),
    // the games read again when the library has changed since.
    void montrer(std::vector<int32_t> chemin = {});
    // One ply down by the side to move's hole `trou`; nothing when he
    // cannot play it.
    void jouer(int32_t trou);
    // One ply back; nothing at the start position.
    void reculer();

    const std::vector<int32_t>& chemin() const { return chemin_; }
    // What the list shows, and whether the games are being read.
    const T_PositionOuverture& reponse() const { return reponse_; }
    bool lectureEnCours() const { return veille_ != nullptr; }

    // "Jouer d'ici" and "Analyse" with the holes from the start position;
    // set by the start window.
    std::function<void(const std::vector<int32_t>&)> jouerDIci;
    std::function<void(const std::vector<int32_t>&)> analyser;

    // How the games are read, on the worker (tests slow it down or make it
    // fail); empty restores the library's own reading.
    using Lecture = std::function<std::optional<T_ExplorateurOuvertures>(
        const std::filesystem::path& fichier, const std::atomic<bool>* arret, int32_t* illisibles)>;
    void utiliserLecture(Lecture lecture);

    T_PlateauAnalyse* plateau;
    QLabel* trait; // the side to move
    QLabel* suite; // the moves from the start position
    QComboBox* filtreAdversaire;
    QComboBox* filtreCamp;
    QTreeWidget* coups;
    QPushButton* boutonRetour;
    QPushButton* boutonJouerDIci;
    QPushButton* boutonAnalyse;
    QLabel* etat; // the games read, or why they are not

    enum Colonne { ColTrou, ColRepertoire, ColVous, ColAdversaires, ColGagnees, ColNulles, ColPerdues, ColScore };

private:
    struct Lu {
        std::shared_ptr<const T_ExplorateurOuvertures> explorateur; // null: the games cannot be read
        int32_t illisibles = 0;
    };

    // ouvertures_vue.cpp: the controls, the keys and every text.
    void creerCommandes();
    void majFiltres();
    void majPosition();
    void majEtat();

    void lire();
    void lu(const Lu& resultat);
    T_FiltreOuvertures filtre() const;
    // A click on a move, unless it is the second press of a double click on
    // the move before, whose row the list has just replaced.
    void cliquer(int32_t trou);

    T_BibliothequeJoueur& parties_;
    std::vector<int32_t> chemin_;
    T_TableauJeu jeu_ = positionDepart();
    int32_t joueur_ = 1; // to move; 0 when the game is over
    T_PositionOuverture reponse_;
    std::vector<T_RangAdversaire> rangs_; // filtreAdversaire's items but the first

    Lecture lecture_;
    std::optional<Lu> lu_; // nothing before the first reading
    bool perime_ = true;   // the library has changed since the last reading
    QThreadPool fil_;
    QFutureWatcher<Lu>* veille_ = nullptr;
    std::shared_ptr<std::atomic<bool>> arret_;
    QElapsedTimer dernierClic_;
};

} // namespace pelumar
