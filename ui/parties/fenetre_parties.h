// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Parties" window: the kept games in a table, sorted and filtered,
// opened in the analysis window by a double click or Entrée, exported,
// imported (or dropped) as .pelumar files, removed; and what they say: the
// results against each opponent, the loss per move over time, the phase of
// the most frequent mistakes, and the player's rating on the levels' scale.
#pragma once

#include "jeu/analyse/etude.h"
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/exercices/exercice.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace pelumar {

class T_GraphiquePertes;
class T_ExercicesFond;
class T_ModeleParties;
class T_BibliothequeJoueur;
class T_LectureFond;
struct T_BilanParties;

class T_FenetreParties : public QWidget {
    Q_OBJECT
public:
    // Its own top-level window; `proprietaire` takes it along when it closes.
    T_FenetreParties(T_BibliothequeJoueur& parties, QWidget* proprietaire = nullptr);

    // Reads the library again, off the GUI thread: the list, the filters'
    // choices, the statistics, shown once read (« Lecture des parties… »
    // meanwhile, when it takes longer than DelaiLecture).
    void recharger();
    bool enLecture() const;
    static constexpr int DelaiLecture = 100; // ms
    // Opens the game shown at `ligne` in the analysis window.
    void ouvrir(int ligne);
    // Adds the games of these .pelumar files; the bad ones are told with
    // their messages, those kept already (the same moves and tags) are
    // left out and counted, the rest imported. Gives the number imported.
    int importer(const QStringList& chemins);
    // Writes the selected games as .pelumar files in `dossier`.
    int exporter(const QString& dossier);
    // Removes the selected games (after the question, from the button).
    void supprimerSelection();
    // The analysis window has analysed every move of `etude`: when it is
    // the game opened from here, its summary is kept, and the first time,
    // the person's mistakes are searched for his own exercises, off the GUI
    // thread (exercicesFond).
    void analyseTerminee(const T_EtudePartie& etude);
    // The person's own exercises of game `id` are found: kept in his set,
    // with the game they come from.
    void noterExercices(int64_t id, const std::vector<T_Exercice>& exercices);

    // How a game is shown in the analysis window; set by the start window.
    std::function<void(const T_PartieEnregistree&)> analyser;
    // How a message is shown (tests record it); a box over the window by default.
    std::function<void(const QString&)> signaler;

    T_ModeleParties* modele;
    QTableView* table;
    QComboBox* filtreAdversaire;
    QComboBox* filtreResultat;
    QCheckBox* caseGarder;
    QPushButton* boutonExporter;
    QPushButton* boutonImporter;
    QPushButton* boutonSupprimer;
    QLabel* etat;
    QTableWidget* statistiques;
    QLabel* niveau;
    QLabel* phase;
    T_GraphiquePertes* graphique;
    T_ExercicesFond* exercicesFond;

protected:
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    void creerCommandes();
    void montrer(const T_BilanParties& bilan);
    void majStatistiques(const T_BilanParties& bilan);
    void majFiltres(const T_BilanParties& bilan);
    void appliquerFiltres();
    std::vector<int64_t> selection() const;

    T_BibliothequeJoueur& parties_;
    T_LectureFond* lecture_;
    QTimer* attente_; // « Lecture des parties… » once a reading takes a while
    struct EnAnalyse {
        int64_t id;
        std::vector<int32_t> trous;
        int32_t campPersonne;
    };
    std::optional<EnAnalyse> enAnalyse_;
};

} // namespace pelumar
