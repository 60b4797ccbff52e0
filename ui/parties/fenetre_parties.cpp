// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parties/fenetre_parties.h"

#include "jeu/bibliotheque/statistiques.h"
#include "jeu/bibliotheque/stockage_bibliotheque.h"
#include "jeu/exercices/exercices_partie.h"
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/aide.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/lecture_fond.h"
#include "ui/commun/message.h"
#include "ui/commun/place_fenetre.h"
#include "ui/commun/raccourcis.h"
#include "ui/parties/exercices_fond.h"
#include "ui/parties/graphique_pertes.h"
#include "ui/parties/modele_parties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pelumar {

namespace {

// Keeps a window of saved games in step with their library: recharger asks a background reader for
// the library's state, and montrer receives it and fills the table, filters, statistics and graph.
// Actions that change the library end by emitting its changee signal, which starts a new reading
// while the window is visible. A second path begins at ouvrir, which remembers in enAnalyse_ the
// game handed to the analysis window. analyseTerminee compares a finished study with it, stores a
// summary and may start the exercise search, whose result comes back to noterExercices.
bool estUnePartie(const QUrl& url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".pelumar"), Qt::CaseInsensitive);
}

// "3 parties", "1 partie", then `suite`, each '#' in it the plural's "s"
// when there are several: nombreDeParties(3, " gardée#") is "3 parties gardées".
QString nombreDeParties(int64_t n, const char* suite)
{
    // The test is n > 1 because French keeps the singular for zero: nombreDeParties(0, " gardée#")
    // gives "0 partie gardée".
    const QString s = n > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("%1 partie%2").arg(n).arg(s) + QString::fromUtf8(suite).replace(QLatin1Char('#'), s);
}

// Indexed by the value of T_Phase in textePhases, so the order here must follow that enumeration.
const char* const NomsPhases[] = {"l'ouverture", "le milieu de partie", "la fin de partie"};

// "dans l'ouverture", or, when phases tie, "à égalité dans l'ouverture et
// la fin de partie".
QString textePhases(const std::vector<T_Phase>& phases)
{
    QString t;
    // Only the last of several names is preceded by " et ", the ones between by a comma: three
    // phases give "à égalité dans l'ouverture, le milieu de partie et la fin de partie".
    for (size_t k = 0; k < phases.size(); ++k)
        t += (k == 0                   ? QString()
              : k + 1 == phases.size() ? QStringLiteral(" et ")
                                       : QStringLiteral(", "))
             + QString::fromUtf8(NomsPhases[size_t(phases[k])]);
    // Expects at least one phase, since an empty list would leave a bare "dans "; majStatistiques
    // checks this before it calls.
    return (phases.size() > 1 ? QStringLiteral("à égalité dans ") : QStringLiteral("dans ")) + t;
}

} // namespace

// The widgets are created before the reader and the timer are connected, because montrer and the
// timer's lambda write into them. No reading starts here: the table stays empty until recharger
// runs.
T_FenetreParties::T_FenetreParties(T_BibliothequeJoueur& parties, QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window), parties_(parties)
{
    // Set before creerCommandes, which derives the height of the table's rows and the bold font of
    // the rating from font().
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(12);
    setFont(police);
    setWindowTitle(QStringLiteral("Parties — Pelumar"));
    setAcceptDrops(true);
    signaler = [this](const QString& texte) { ouvrirMessage(this, texte); };
    creerCommandes();
    lecture_ = new T_LectureFond(parties_.fichier(), this);
    connect(lecture_, &T_LectureFond::lue, this, &T_FenetreParties::montrer);
    // Runs once for each wait: a reading that ends before DelaiLecture stops it in montrer, and
    // the label then goes straight from its former text to the new one.
    attente_ = new QTimer(this);
    attente_->setSingleShot(true);
    connect(attente_, &QTimer::timeout, this, [this] { etat->setText(QStringLiteral("Lecture des parties…")); });
    // A hidden window ignores changes, so whoever shows it again has to call recharger for them to
    // appear.
    connect(&parties_, &T_BibliothequeJoueur::changee, this, [this] {
        if (isVisible())
            recharger();
    });
    exercicesFond = new T_ExercicesFond(this);
    connect(exercicesFond, &T_ExercicesFond::trouves, this, &T_FenetreParties::noterExercices);
    resize(980, 680);
    (new T_PlaceRetenue(this, QStringLiteral("parties")))->restaurer();
}

// Creates the widgets, then lays them out, then connects their signals. With the connections last,
// filling the boxes and setting the first states here sets off none of the handlers.
void T_FenetreParties::creerCommandes()
{
    auto* haut = new QHBoxLayout;
    filtreAdversaire = new QComboBox(this);
    filtreAdversaire->setAccessibleName(QStringLiteral("Adversaire"));
    filtreResultat = new QComboBox(this);
    filtreResultat->setAccessibleName(QStringLiteral("Résultat"));
    // Each entry carries as data the number that appliquerFiltres reads back: -1 for all the
    // results, otherwise the T_Issue value as an int.
    filtreResultat->addItem(QStringLiteral("Tous les résultats"), -1);
    // Only the first entry spells out std::pair: it fixes the element type of the list, and the
    // bare braces after it are converted to that type.
    for (const auto& [texte, issue] : {std::pair{"Gagnées", T_Issue::Gagnee},
                                       {"Nulles", T_Issue::Nulle},
                                       {"Perdues", T_Issue::Perdue},
                                       {"Inachevées", T_Issue::Inachevee},
                                       {"Deux joueurs", T_Issue::DeuxJoueurs}})
        filtreResultat->addItem(QString::fromUtf8(texte), int(issue));
    caseGarder = new QCheckBox(QStringLiteral("Garder mes parties"), this);
    // Done before toggled is connected further down, so showing the present setting does not write
    // it back through changerGarder.
    caseGarder->setChecked(parties_.garder());
    caseGarder->setToolTip(QStringLiteral("Chaque partie jouée est gardée dans %1").arg(parties_.fichier()));
    haut->addWidget(new QLabel(QStringLiteral("Adversaire\u00A0:"), this));
    haut->addWidget(filtreAdversaire);
    haut->addWidget(new QLabel(QStringLiteral("Résultat\u00A0:"), this));
    haut->addWidget(filtreResultat);
    haut->addStretch();
    haut->addWidget(caseGarder);

    modele = new T_ModeleParties(this);
    table = new QTableView(this);
    table->setModel(modele);
    table->setSortingEnabled(true);
    // Newest games first until another header is clicked. montrer reads the column and direction
    // back from this header after each reading, so no other copy of the choice is kept.
    table->horizontalHeader()->setSortIndicator(T_ModeleParties::ColDate, Qt::DescendingOrder);
    // selection() relies on whole rows being selected: it asks for selectedRows, which lists only
    // the rows whose every column is selected.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(QStringLiteral("Parties gardées"));
    table->setColumnWidth(T_ModeleParties::ColDate, 130);
    table->setColumnWidth(T_ModeleParties::ColAdversaire, 170);

    auto* boutons = new QHBoxLayout;
    boutonExporter = new QPushButton(QStringLiteral("Exporter…"), this);
    boutonImporter = new QPushButton(QStringLiteral("Importer…"), this);
    boutonSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    etat = new QLabel(this);
    etat->setWordWrap(true); // a library's problem is told whole, in the window's width
    boutons->addWidget(etat, 1);
    boutons->addWidget(boutonExporter);
    boutons->addWidget(boutonImporter);
    boutons->addWidget(boutonSupprimer);

    statistiques = new QTableWidget(0, 6, this);
    statistiques->setHorizontalHeaderLabels({QStringLiteral("Adversaire"), QStringLiteral("Parties"),
                                             QStringLiteral("Gagnées"), QStringLiteral("Nulles"),
                                             QStringLiteral("Perdues"), QStringLiteral("Score")});
    statistiques->verticalHeader()->hide();
    statistiques->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statistiques->horizontalHeader()->setStretchLastSection(true);
    statistiques->setColumnWidth(0, 140);
    // Column 0 has its own width above and column 5, the score, stretches to the edge, so the loop
    // covers 1 to 4 only.
    for (int c = 1; c < 5; ++c)
        statistiques->setColumnWidth(c, 52);
    statistiques->setAccessibleName(QStringLiteral("Résultats par adversaire"));
    niveau = new QLabel(this);
    QFont gras = font();
    gras.setBold(true);
    gras.setPixelSize(15);
    niveau->setFont(gras);
    phase = new QLabel(this);
    phase->setWordWrap(true);
    graphique = new T_GraphiquePertes(this);

    auto* droite = new QVBoxLayout;
    droite->addWidget(niveau);
    droite->addWidget(phase);
    droite->addWidget(new QLabel(QStringLiteral("Perte moyenne par coup, partie après partie\u00A0:"), this));
    droite->addWidget(graphique, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(statistiques, 1);
    bas->addLayout(droite, 1);

    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(table, 3);
    tout->addLayout(boutons);
    tout->addLayout(bas, 2);

    connect(filtreAdversaire, &QComboBox::currentIndexChanged, this, &T_FenetreParties::appliquerFiltres);
    connect(filtreResultat, &QComboBox::currentIndexChanged, this, &T_FenetreParties::appliquerFiltres);
    connect(caseGarder, &QCheckBox::toggled, &parties_, &T_BibliothequeJoueur::changerGarder);
    connect(table, &QAbstractItemView::activated, this, [this](const QModelIndex& i) { ouvrir(i.row()); });
    // open() returns at once, so the dialog cannot be a local variable: it lives on the heap,
    // deletes itself once closed, and gives its answer by signal. When it is cancelled
    // fileSelected is not emitted, and nothing is exported.
    connect(boutonExporter, &QPushButton::clicked, this, [this] {
        auto* dialogue = new QFileDialog(this, QStringLiteral("Exporter les parties choisies dans le dossier"),
                                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        dialogue->setFileMode(QFileDialog::Directory);
        connect(dialogue, &QFileDialog::fileSelected, this, [this](const QString& dossier) { exporter(dossier); });
        dialogue->open();
    });
    connect(boutonImporter, &QPushButton::clicked, this, [this] {
        auto* dialogue = new QFileDialog(this, QStringLiteral("Importer des parties"),
                                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                         QStringLiteral("Parties de Pelumar (*.pelumar);;Tous les fichiers (*)"));
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        dialogue->setFileMode(QFileDialog::ExistingFiles);
        connect(dialogue, &QFileDialog::filesSelected, this, [this](const QStringList& f) { importer(f); });
        dialogue->open();
    });
    connect(boutonSupprimer, &QPushButton::clicked, this, [this] {
        // This number only serves the wording of the question: supprimerSelection reads the
        // selection again once Yes has been chosen.
        const size_t n = selection().size();
        if (n == 0)
            return;
        auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Pelumar"),
                                         n == 1 ? QStringLiteral("Supprimer la partie choisie\u00A0?")
                                                : QStringLiteral("Supprimer les %1 parties choisies\u00A0?").arg(n),
                                         QMessageBox::Yes | QMessageBox::No, this);
        question->setAttribute(Qt::WA_DeleteOnClose);
        // Enter pressed without reading the question keeps the games.
        question->setDefaultButton(QMessageBox::No);
        connect(question, &QMessageBox::finished, this, [this](int r) {
            if (r == QMessageBox::Yes)
                supprimerSelection();
        });
        question->open();
    });
    // The keys, from the table that the "Raccourcis clavier" page lists.
    creerRaccourcis(this, T_Fenetre::Parties, [this](T_Commande c, int) {
        // The delete key goes through the button and not straight to supprimerSelection: it asks
        // the same question, and click() does nothing while montrer has the button disabled.
        // Opening needs a valid current index, as there may be no current row at all.
        if (c == T_Commande::Regles)
            ouvrirRegles(this);
        else if (c == T_Commande::Supprimer)
            boutonSupprimer->click();
        else if (c == T_Commande::OuvrirPartie && table->currentIndex().isValid())
            ouvrir(table->currentIndex().row());
    });
}

// Returns without waiting; the result arrives later in montrer. A timer already running is left
// alone: restarted at each call, it would be put off again and again by calls closer together than
// DelaiLecture, and the waiting text would never appear.
void T_FenetreParties::recharger()
{
    lecture_->lire();
    if (!attente_->isActive())
        attente_->start(DelaiLecture);
}

bool T_FenetreParties::enLecture() const { return lecture_->enCours(); }

// Applies one finished reading. The timer is stopped first, or the waiting text could later
// overwrite the state written here. The games are loaded before majFiltres, which ends by
// filtering the model and so needs the new list in place.
void T_FenetreParties::montrer(const T_BilanParties& bilan)
{
    attente_->stop();
    modele->charger(bilan.parties);
    const auto* en = table->horizontalHeader();
    modele->sort(en->sortIndicatorSection(), en->sortIndicatorOrder());
    // Written to only when this user may, and the library lets him.
    const bool ecrivable = bilan.ecrivable && !bilan.probleme && !parties_.problemeEcriture();
    if (bilan.probleme) {
        etat->setText(QString::fromStdString(messageBibliotheque(*bilan.probleme)));
    } else {
        // The sentence is built in pieces and its full stop added last. With 3 games kept and 1
        // unreadable it reads "3 parties gardées dans", the file's path, then "; 1 partie
        // illisible, laissée de côté."
        QString t = nombreDeParties(int64_t(bilan.parties.size()), " gardée#")
                    + QStringLiteral(" dans %1").arg(parties_.fichier());
        if (bilan.illisibles > 0)
            t += QStringLiteral("\u00A0; ") + nombreDeParties(bilan.illisibles, " illisible#, laissée# de côté");
        // Read-only is mentioned only when the reading itself found the library so. When the
        // obstacle comes from problemeEcriture instead, the second text gives the consequence
        // alone.
        if (!bilan.ecrivable)
            t += QStringLiteral(", en lecture seule\u00A0: les nouvelles parties n'y sont pas gardées");
        else if (!ecrivable)
            t += QStringLiteral("\u00A0: les nouvelles parties n'y sont pas gardées");
        etat->setText(t + QLatin1Char('.'));
    }
    // Importing and removing write to the library and follow its state; exporting only reads from
    // it, so its button is left enabled.
    boutonImporter->setEnabled(ecrivable);
    boutonSupprimer->setEnabled(ecrivable);
    majFiltres(bilan);
    majStatistiques(bilan);
}

// Rebuilds the list of opponents around the choice in force, which is read first because clear()
// loses it. The blocker keeps clear() and the first addItem from filtering on a half-built list;
// the single call at the end filters once, with the list complete.
void T_FenetreParties::majFiltres(const T_BilanParties& bilan)
{
    const QString choisi = filtreAdversaire->currentData().toString();
    QSignalBlocker bloque(filtreAdversaire);
    filtreAdversaire->clear();
    filtreAdversaire->addItem(QStringLiteral("Tous les adversaires"), QString());
    for (const T_LigneAdversaire& l : bilan.adversaires)
        filtreAdversaire->addItem(QString::fromStdString(l.adversaire), QString::fromStdString(l.adversaire));
    // findData gives -1 when the chosen opponent is no longer in the list, for instance once his
    // last game is removed; the filter then falls back to entry 0, all the opponents.
    filtreAdversaire->setCurrentIndex(std::max(0, filtreAdversaire->findData(choisi)));
    appliquerFiltres();
}

// Reads the data of the entries and not their text, so the labels can be reworded without touching
// the filter. Both choices are passed each time, whichever box has changed.
void T_FenetreParties::appliquerFiltres()
{
    modele->filtrer(filtreAdversaire->currentData().toString(), filtreResultat->currentData().toInt());
}

// Shows figures that come ready in the bilan; the one thing looked up here is whether some game
// has an analysis, to choose between two sentences.
void T_FenetreParties::majStatistiques(const T_BilanParties& bilan)
{
    const std::vector<T_LigneAdversaire>& lignes = bilan.adversaires;
    statistiques->setRowCount(int(lignes.size()));
    const QLocale francais(QLocale::French);
    for (int r = 0; r < int(lignes.size()); ++r) {
        const T_LigneAdversaire& l = lignes[size_t(r)];
        // Two people's results are nobody's: their games only are counted.
        const auto compte = [&](int64_t n) { return l.personne ? QString::number(n) : QStringLiteral("—"); };
        // The order must match the six headers set in creerCommandes, and the number of cells the
        // bound of the loop below. The score has no decimals, so 62.4 shows as "62 %", and a dash
        // stands in for it when there are no games to base it on.
        const QString cases[] = {QString::fromStdString(l.adversaire),
                                 QString::number(l.parties),
                                 compte(l.victoires),
                                 compte(l.nulles),
                                 compte(l.defaites),
                                 l.personne && l.parties > 0
                                     ? francais.toString(l.score, 'f', 0) + QStringLiteral("\u00A0%")
                                     : QStringLiteral("—")};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cases[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so nothing
            // has to be freed here on a reload.
            statistiques->setItem(r, c, item);
        }
    }
    const T_Echelle& echelle = T_Echelle::mesuree();
    if (bilan.cote)
        niveau->setText(QString::fromStdString(texteNiveau(*bilan.cote)) + QStringLiteral(", ")
                        + QString::fromStdString(texteNiveauProche(*bilan.cote, echelle)));
    else
        niveau->setText(QStringLiteral("Votre niveau\u00A0: à mesurer, après une partie contre l'ordinateur"));
    const std::array<int64_t, 3>& n = bilan.erreurs;
    // The order of the three cases matters: the second only checks that some game has been
    // analysed, so placed first it would announce no mistakes to a player who has made some.
    if (!bilan.phasesFautives.empty())
        phase->setText(QStringLiteral("Vos erreurs viennent le plus souvent %1\u00A0: %2 en ouverture, %3 en "
                                      "milieu de partie, %4 en fin de partie.")
                           .arg(textePhases(bilan.phasesFautives))
                           .arg(n[0])
                           .arg(n[1])
                           .arg(n[2]));
    else if (std::any_of(bilan.parties.begin(), bilan.parties.end(),
                         [](const T_PartieGardee& g) { return g.analyse.has_value(); }))
        phase->setText(QStringLiteral("Aucune erreur relevée dans les parties analysées."));
    else
        phase->setText(QStringLiteral("Aucune partie analysée pour l'instant\u00a0: ouvrez-en une pour la faire "
                                      "analyser."));
    graphique->montrer(bilan.courbe);
}

// Gives library ids and not rows: a row changes with sorting, filtering and reloading, while the
// id stays with its game.
std::vector<int64_t> T_FenetreParties::selection() const
{
    std::vector<int64_t> ids;
    for (const QModelIndex& i : table->selectionModel()->selectedRows())
        ids.push_back(modele->partie(i.row()).id);
    return ids;
}

// Fetches the text of the game, parses it and hands the result to analyser. A failure at either
// step is told through signaler and leaves enAnalyse_ as it was, so an analysis already under way
// for an earlier game can still be stored.
void T_FenetreParties::ouvrir(int ligne)
{
    if (ligne < 0 || ligne >= modele->rowCount())
        return;
    const T_PartieGardee& g = modele->partie(ligne);
    const std::optional<std::string> texte = parties_.texte(g.id);
    if (!texte) {
        signaler(QStringLiteral("Cette partie ne peut pas être lue dans la bibliothèque."));
        return;
    }
    const T_LecturePartie lue = lirePartie(*texte);
    if (!lue) {
        signaler(QString::fromStdString(messageErreurPartie(lue.erreur, "")));
        return;
    }
    // Set before analyser is called, so that an analysis finishing during that call already finds
    // the right game. The trous are kept because analyseTerminee recognises the game by them.
    enAnalyse_ = EnAnalyse{g.id, lue.partie->trous, g.campPersonne};
    if (analyser)
        analyser(*lue.partie);
}

// Ignores a study when no game was opened from here, or when its trous differ from those
// remembered, as when the analysis window has gone on to another game. Otherwise the summary is
// stored under the remembered id, with the person's side as it was when the game was opened.
void T_FenetreParties::analyseTerminee(const T_EtudePartie& etude)
{
    if (!enAnalyse_ || etude.partie().trous != enAnalyse_->trous)
        return;
    // One board for each move, from 0 to nbCoups() - 1, in the same order as the judgements or
    // analyses passed with it.
    std::vector<T_TableauJeu> avant;
    for (size_t k = 0; k < etude.nbCoups(); ++k)
        avant.push_back(etude.plateau(k));
    // Said as the analysis window says its setting: "juge, 0,5 s par coup" (a no-break space before
    // the "s") or "profondeur 12".
    const int32_t ms = etude.tempsJuge();
    // The tenths are cut, not rounded: 1250 ms gives 1250 / 1000 = 1 and 1250 % 1000 / 100 = 2,
    // written "1,2".
    const T_ResumeAnalyse resume = etude.parJuge()
                                       ? resumerAnalyse(etude.jugements(), avant, enAnalyse_->campPersonne,
                                                        "juge, " + std::to_string(ms / 1000) + ","
                                                            + std::to_string(ms % 1000 / 100) + "\u00a0s par coup")
                                       : resumerAnalyse(etude.analyses(), avant, enAnalyse_->campPersonne,
                                                        "profondeur " + std::to_string(etude.profondeur()));
    // Without a library, or when the summary is not kept, everything stops here: no change is
    // announced and no exercises are searched.
    T_Bibliotheque* b = parties_.bibliotheque();
    if (!b || !b->noterAnalyse(enAnalyse_->id, resume))
        return;
    emit parties_.changee();
    // At the exact depth the person's mistakes become his own exercises where
    // they have an only move, looked for once a game; the judge's come back
    // to be looked at again, all of them (T_BibliothequeJoueur::noterARevoir).
    if (!etude.parJuge() && b->exercicesCherches(enAnalyse_->id) == false)
        exercicesFond->chercher(enAnalyse_->id, erreursDeLaPersonne(etude.analyses(), avant, enAnalyse_->campPersonne));
}

// Works from the id that comes with the exercises and not from enAnalyse_, since another game may
// have been opened while the search ran.
void T_FenetreParties::noterExercices(int64_t id, const std::vector<T_Exercice>& exercices)
{
    T_Bibliotheque* b = parties_.bibliotheque();
    if (!b)
        return;
    // Declared in this order so that entrainement, which is built on stockage, is destroyed before
    // it.
    T_StockageBibliotheque stockage(*b);
    T_Entrainement entrainement(stockage, {});
    for (const T_Exercice& ex : exercices)
        entrainement.ajouterPersonnel(ex, id);
    // Marked once they are all kept: a run cut short looks again, and finds
    // the same ones already kept.
    if (b->ouverte() && b->noterExercicesCherches(id))
        emit parties_.changee();
}

// Takes the files one by one. An unreadable file, or a game already kept, is noted and passed
// over; a failure of the library ends the loop. The result counts only the games added.
int T_FenetreParties::importer(const QStringList& chemins)
{
    T_Bibliotheque* b = parties_.bibliotheque();
    if (!b)
        return 0;
    QStringList erreurs;
    int importees = 0, dejaGardees = 0;
    for (const QString& chemin : chemins) {
        QString erreur;
        std::optional<T_PartieEnregistree> partie = T_FenetreAnalyse::lireFichier(chemin, erreur);
        if (!partie) {
            erreurs << erreur;
            continue;
        }
        // A game imported before (an import cut short, done again) would
        // count twice.
        const std::optional<bool> gardee = b->contient(*partie);
        // No value is not the same as false: whether the game is kept could not be established, so
        // the import stops rather than add a possible duplicate.
        if (!gardee)
            break;
        if (*gardee) {
            ++dejaGardees;
            continue;
        }
        // The file's date, when it gives one.
        std::string jouee = partie->date;
        // Dots become dashes and midnight is added, so yyyy.mm.dd is passed as "yyyy-mm-dd
        // 00:00:00". A file without a date passes an empty string, with no time appended.
        std::replace(jouee.begin(), jouee.end(), '.', '-');
        if (!b->ajouter(*partie, jouee.empty() ? std::string{} : jouee + " 00:00:00"))
            break;
        ++importees;
    }
    // The loop stops on a library failure without a word, and the reason is added here, once for
    // all the files left. Any kind other than DisquePlein is told as a library in use elsewhere.
    if (const auto& c = b->contretemps())
        erreurs << (c->genre == T_ProblemeBibliotheque::Genre::DisquePlein
                        ? QStringLiteral("Le disque est plein\u00A0: les autres parties ne sont pas importées.")
                        : QStringLiteral("La bibliothèque est occupée par un autre programme\u00A0: les autres "
                                         "parties ne sont pas importées, essayez de nouveau dans un moment."));
    if (!b->ouverte())
        parties_.bibliotheque();
    // Games added before a failure stay in the library, so the change is announced even when the
    // import was cut short.
    if (importees > 0)
        emit parties_.changee();
    // When every file has been imported no message is shown, the list read again being the sign of
    // it. With 2 imported and 1 kept already, the text is "Parties importées : 2. Une partie déjà
    // gardée, laissée de côté.", then the errors, one to a line.
    if (!erreurs.isEmpty() || dejaGardees > 0) {
        // A sentence does not begin with a bare number.
        QString bilan = importees == 1  ? QStringLiteral("Une partie importée. ")
                        : importees > 1 ? QStringLiteral("Parties importées\u00a0: %1. ").arg(importees)
                                        : QString();
        if (dejaGardees == 1)
            bilan += QStringLiteral("Une partie déjà gardée, laissée de côté. ");
        else if (dejaGardees > 1)
            bilan += QStringLiteral("Parties déjà gardées, laissées de côté\u00a0: %1. ").arg(dejaGardees);
        signaler(bilan + erreurs.join(QLatin1Char('\n')));
    }
    return importees;
}

// Gives the number of files written. A game whose text cannot be read is passed over and simply
// missing from that number, while a file that cannot be written is told and ends the export.
int T_FenetreParties::exporter(const QString& dossier)
{
    int ecrites = 0;
    for (int64_t id : selection()) {
        const std::optional<std::string> texte = parties_.texte(id);
        if (!texte)
            continue;
        // The id keeps the names apart: game 42 goes to partie-42.pelumar. Exporting it again to
        // the same folder replaces that file.
        const QString nom = QStringLiteral("%1/partie-%2.pelumar").arg(dossier).arg(id);
        QSaveFile fichier(nom);
        const QByteArray octets = QByteArray::fromStdString(*texte);
        // QSaveFile writes to a temporary file and puts it in place only at commit(), so a failed
        // or short write leaves an earlier export as it was.
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
            signaler(QStringLiteral("Impossible d'exporter la partie dans «\u00A0%1\u00A0»\u00A0: %2.")
                         .arg(nom, fichier.errorString()));
            // The remaining games go to the same folder, so stopping gives one message instead of
            // one for each game.
            break;
        }
        ++ecrites;
    }
    return ecrites;
}

void T_FenetreParties::supprimerSelection()
{
    const std::vector<int64_t> ids = selection();
    T_Bibliotheque* b = parties_.bibliotheque();
    if (ids.empty() || !b)
        return;
    if (!b->supprimer(ids))
        parties_.bibliotheque();
    // Emitted even when the removal failed, so that the table is read again and shows what the
    // library really holds.
    emit parties_.changee();
}

// One .pelumar file among the dragged items is enough to accept them all; dropEvent leaves out the
// rest.
void T_FenetreParties::dragEnterEvent(QDragEnterEvent* evenement)
{
    const QList<QUrl> urls = evenement->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), estUnePartie))
        evenement->acceptProposedAction();
}

// Sorts the items again, as a drop may mix games with other files or web addresses. The paths left
// take the same way as those chosen in the dialog, with the same check for duplicates and the same
// messages.
void T_FenetreParties::dropEvent(QDropEvent* evenement)
{
    QStringList chemins;
    for (const QUrl& url : evenement->mimeData()->urls())
        if (estUnePartie(url))
            chemins << url.toLocalFile();
    evenement->acceptProposedAction();
    importer(chemins);
}

} // namespace pelumar
