/*
 * Shows a recorded game move by move and has its moves analysed in the background. A game is
 * loaded into etude_, the moves still without a result are handed to analyseFond_, and its signals
 * bring back results that are noted in etude_ and then drawn in the list, curve, summaries and
 * progress bar. selection_ is the cursor these views share: it counts positions from 0, the start,
 * so move k goes from position k to k + 1 and has list row k + 1. The maj… methods redraw from the
 * current state, so they have to be called after it changes.
 */
#include "ui/fenetreanalyse.h"

#include "jeu/partie.h"
#include "rules/jouer.h"
#include "ui/courbepartie.h"
#include "ui/listecoups.h"
#include "ui/message.h"
#include "ui/plateauanalyse.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace pelumar {

namespace {

// Built from the holes alone: the date and who held each side are not passed on, so a game copied
// this way carries its moves and nothing else.
QString enLigne(const T_PartieEnregistree& partie) { return QString::fromStdString(ecrireLignePartie(partie.trous)); }

// An explicit sign for the value column: 12 gives "+12", -7 gives "−7" with the typographic minus,
// 0 stays bare.
QString signe(int32_t v) { return v > 0 ? QStringLiteral("+%1").arg(v) : v < 0 ? QStringLiteral("−%1").arg(-v) : "0"; }

// The number in French form with its noun, which takes the plural from 2 upwards: 7.5 with one
// decimal gives "7,5 graines", 1.5 gives "1,5 graine".
QString graines(double n, int decimales)
{
    return QLocale(QLocale::French).toString(n, 'f', decimales) + (n >= 2 ? " graines" : " graine");
}

QPushButton* bouton(QWidget* parent, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(bulle);
    return b;
}

const QColor FondErreur{255, 225, 225};

} // namespace

// `erreur` is written on failure alone and names the file without its folder. A caller tells
// success from failure by the returned optional, not by whether `erreur` is empty.
std::optional<T_PartieEnregistree> T_FenetreAnalyse::lireFichier(const QString& chemin, QString& erreur)
{
    T_LecturePartie lu = lireFichierPartie(std::filesystem::path(QFile::encodeName(chemin).toStdString()));
    if (!lu)
        erreur = QString::fromStdString(messageErreurPartie(lu.erreur, QFileInfo(chemin).fileName().toStdString()));
    return std::move(lu.partie);
}

T_FenetreAnalyse::T_FenetreAnalyse(QWidget* proprietaire) : QWidget(proprietaire, Qt::Window)
{
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(12);
    setFont(police);
    // Every failure to open, save or paste is reported through this callback, so replacing it
    // redirects all those messages at once.
    signaler = [this](const QString& texte) { ouvrirMessage(this, texte); };
    // The controls come first: the slots connected below and the call to etudier write straight
    // into the list, the labels and the progress bar.
    creerCommandes();
    connect(&analyseFond_, &T_AnalyseFond::coupAnalyse, this, &T_FenetreAnalyse::resultat);
    connect(&analyseFond_, &T_AnalyseFond::suiteTrouvee, this, &T_FenetreAnalyse::suiteTrouvee);
    connect(&analyseFond_, &T_AnalyseFond::terminee, this, [this] { majProgression(); });
    // An empty game, so that the board, the list and the curve have a start position to show
    // before any game is loaded.
    etudier({});
}

void T_FenetreAnalyse::creerCommandes()
{
    boutonOuvrir = bouton(this, QStringLiteral("Ouvrir…"), QStringLiteral("Ouvrir une partie enregistrée (Ctrl+O)"));
    boutonEnregistrer =
        bouton(this, QStringLiteral("Enregistrer…"), QStringLiteral("Enregistrer la partie dans un fichier (Ctrl+S)"));
    boutonCopier = bouton(this, QStringLiteral("Copier"),
                          QStringLiteral("Copier la partie sur une ligne, « Pelumar 5 9 … » (Ctrl+C)"));
    boutonColler = bouton(this, QStringLiteral("Coller"), QStringLiteral("Étudier la partie copiée (Ctrl+V)"));
    // Qt's standard sequences, so each platform gets its own usual keys. The tooltips above spell
    // out the Ctrl forms and don't follow them.
    boutonOuvrir->setShortcut(QKeySequence::Open);
    boutonEnregistrer->setShortcut(QKeySequence::Save);
    boutonCopier->setShortcut(QKeySequence::Copy);
    boutonColler->setShortcut(QKeySequence::Paste);
    profondeur = new QSpinBox(this);
    profondeur->setRange(1, 14);
    // Set before valueChanged is connected further down, so filling the box doesn't start an
    // analysis.
    profondeur->setValue(etude_.profondeur());
    profondeur->setToolTip(QStringLiteral("Combien de coups l'ordinateur regarde après chaque coup"));
    auto* libelleProfondeur = new QLabel(QStringLiteral("Profondeur"), this);
    libelleProfondeur->setBuddy(profondeur);

    plateau = new T_PlateauAnalyse(this);
    trait = new QLabel(this);
    suite = new QLabel(this);
    trait->setWordWrap(true);
    suite->setWordWrap(true);
    QFont gras = font();
    gras.setBold(true);
    trait->setFont(gras);
    boutonDebut = bouton(this, QStringLiteral("Début"), QStringLiteral("La position de départ (Origine)"));
    boutonPrecedent = bouton(this, QStringLiteral("←"), QStringLiteral("Le coup d'avant (←)"));
    boutonSuivant = bouton(this, QStringLiteral("→"), QStringLiteral("Le coup d'après (→)"));
    boutonFin = bouton(this, QStringLiteral("Fin"), QStringLiteral("La dernière position (Fin)"));
    boutonJouerDIci =
        bouton(this, QStringLiteral("Jouer d'ici"),
               QStringLiteral("Jouer à partir de cette position, avec les réglages de la fenêtre de départ"));

    liste = new QTreeWidget(this);
    // The labels must stay in the order of the Col… constants, which every cell and header tooltip
    // is addressed by.
    liste->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Joueur"), QStringLiteral("Trou"),
                            QStringLiteral("Effet"), QStringLiteral("Kazans"), QStringLiteral("Valeur J1"),
                            QStringLiteral("Perte"), QStringLiteral("Meilleur")});
    liste->headerItem()->setToolTip(ColKazans, QStringLiteral("Les kazans après le coup : joueur 1 – joueur 2"));
    liste->headerItem()->setToolTip(ColValeur,
                                    QStringLiteral("La valeur exacte de la position après le coup, pour le joueur 1"));
    // The threshold is put into the text from SeuilErreur, so the tooltip follows if the constant
    // changes.
    liste->headerItem()->setToolTip(
        ColPerte,
        QStringLiteral("Ce que le coup perd contre le meilleur trou ; %1 ou plus : une erreur").arg(SeuilErreur));
    liste->headerItem()->setToolTip(ColMeilleur, QStringLiteral("Le meilleur trou à jouer à la place"));
    preparerListeCoups(liste, ColEffet);
    liste->setAccessibleName(QStringLiteral("Coups de la partie"));
    resumeJ1 = new QLabel(this);
    resumeJ2 = new QLabel(this);
    // Texts that wrap rather than widen the window on a small screen.
    for (QLabel* l : {resumeJ1, resumeJ2})
        l->setWordWrap(true);

    courbe = new T_CourbePartie(this);
    progression = new QProgressBar(this);
    boutonArreter = bouton(this, QStringLiteral("Arrêter"), QStringLiteral("Arrêter ou reprendre l'analyse"));
    etat = new QLabel(this);
    etat->setWordWrap(true);

    // Above: the files and the depth. Left: the position under study, the
    // way through the game and its curve; right: the moves and the
    // summaries; below: how far the analysis has gone.
    auto* barre = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(boutonOuvrir), static_cast<QWidget*>(boutonEnregistrer),
                       static_cast<QWidget*>(boutonCopier), static_cast<QWidget*>(boutonColler)})
        barre->addWidget(w);
    barre->addStretch();
    barre->addWidget(libelleProfondeur);
    barre->addWidget(profondeur);

    auto* position = new QWidget(this);
    auto* colonnePosition = new QVBoxLayout(position);
    colonnePosition->setContentsMargins(0, 0, 0, 0);
    colonnePosition->addWidget(trait);
    colonnePosition->addWidget(plateau, 1);
    colonnePosition->addWidget(suite);
    auto* navigation = new QHBoxLayout;
    for (QPushButton* b : {boutonDebut, boutonPrecedent, boutonSuivant, boutonFin}) {
        // Narrower than a button's usual least width where room is short.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        navigation->addWidget(b);
    }
    navigation->addStretch();
    navigation->addWidget(boutonJouerDIci);
    colonnePosition->addLayout(navigation);

    // This splitter and milieu_ are kept as members because montrer shares out their room once the
    // window has been laid out.
    gauche_ = new QSplitter(Qt::Vertical, this);
    auto* gauche = gauche_;
    gauche->addWidget(position);
    gauche->addWidget(courbe);
    gauche->setStretchFactor(0, 3);
    gauche->setStretchFactor(1, 2);
    // Neither the board nor the curve can be dragged down to nothing.
    gauche->setChildrenCollapsible(false);

    auto* droite = new QWidget(this);
    auto* colonneDroite = new QVBoxLayout(droite);
    colonneDroite->setContentsMargins(0, 0, 0, 0);
    colonneDroite->addWidget(liste, 1);
    colonneDroite->addWidget(resumeJ1);
    colonneDroite->addWidget(resumeJ2);

    milieu_ = new QSplitter(Qt::Horizontal, this);
    auto* milieu = milieu_;
    milieu->addWidget(gauche);
    milieu->addWidget(droite);
    milieu->setStretchFactor(0, 1);
    milieu->setStretchFactor(1, 1);
    milieu->setChildrenCollapsible(false);

    auto* bas = new QHBoxLayout;
    bas->addWidget(etat, 1);
    bas->addWidget(progression, 1);
    bas->addWidget(boutonArreter);

    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(barre);
    disposition->addWidget(milieu, 1);
    disposition->addLayout(bas);

    // Each call places one control just after another, so the chain has to run in order: files,
    // depth, list, way through the game, then the stop button.
    setTabOrder(boutonOuvrir, boutonEnregistrer);
    setTabOrder(boutonEnregistrer, boutonCopier);
    setTabOrder(boutonCopier, boutonColler);
    setTabOrder(boutonColler, profondeur);
    setTabOrder(profondeur, liste);
    setTabOrder(liste, boutonDebut);
    setTabOrder(boutonDebut, boutonPrecedent);
    setTabOrder(boutonPrecedent, boutonSuivant);
    setTabOrder(boutonSuivant, boutonFin);
    setTabOrder(boutonFin, boutonJouerDIci);
    setTabOrder(boutonJouerDIci, boutonArreter);

    connect(boutonOuvrir, &QPushButton::clicked, this, [this] { demanderFichier(false); });
    connect(boutonEnregistrer, &QPushButton::clicked, this, [this] { demanderFichier(true); });
    connect(boutonCopier, &QPushButton::clicked, this, &T_FenetreAnalyse::copier);
    connect(boutonColler, &QPushButton::clicked, this, &T_FenetreAnalyse::coller);
    connect(profondeur, &QSpinBox::valueChanged, this, &T_FenetreAnalyse::changerProfondeur);
    connect(boutonJouerDIci, &QPushButton::clicked, this, &T_FenetreAnalyse::jouerDepuisLaSelection);
    connect(boutonArreter, &QPushButton::clicked, this, &T_FenetreAnalyse::basculerAnalyse);
    connect(boutonDebut, &QPushButton::clicked, this, [this] { choisir(0); });
    // selection_ is unsigned: at 0, taking one away would wrap to a huge number, which choisir
    // would cut down to the last position.
    connect(boutonPrecedent, &QPushButton::clicked, this, [this] { choisir(selection_ ? selection_ - 1 : 0); });
    // One past the last position needs no test here, since choisir brings it back to the end.
    connect(boutonSuivant, &QPushButton::clicked, this, [this] { choisir(selection_ + 1); });
    connect(boutonFin, &QPushButton::clicked, this, [this] { choisir(etude_.nbCoups()); });
    // Qt passes a null item when nothing is current any more. Otherwise the row index is the
    // position number, row 0 being the start. majPosition moves the current row with the list's
    // signals blocked, so this doesn't answer itself.
    connect(liste, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            choisir(size_t(liste->indexOfTopLevelItem(item)));
    });
    connect(courbe, &T_CourbePartie::choisi, this, [this](int pli) { choisir(size_t(pli)); });

    // The keys of the buttons, wherever the focus is but in the depth box,
    // whose text they edit.
    const std::pair<int, QPushButton*> touches[] = {{Qt::Key_Home, boutonDebut},
                                                    {Qt::Key_Left, boutonPrecedent},
                                                    {Qt::Key_Right, boutonSuivant},
                                                    {Qt::Key_End, boutonFin}};
    // The keys click the buttons rather than call choisir, so a button disabled at either end of
    // the game makes its key do nothing as well.
    for (const auto& [touche, b] : touches)
        connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, b, &QPushButton::click);
}

// The first call also sizes and centres the window; later calls leave the size and place the user
// gave it. The analysis then takes up where it was, unless the user stopped it himself.
void T_FenetreAnalyse::montrer()
{
    if (!dimensionnee_) {
        dimensionnee_ = true;
        const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        // Room for the frame the desktop adds.
        resize(std::min(1200, ecran.width() - 16), std::min(820, ecran.height() - 48));
        // The top left corner goes where the window's middle meets the middle of the screen's
        // usable area.
        move(ecran.center() - rect().center());
        show(); // laid out: the splitters know their room
        // The list takes almost half the width; on the left the board
        // takes the height its width gives it, the curve the rest.
        const int largeur = milieu_->width();
        // From 1000 pixels the left side takes three fifths: 1100 gives 660 and 440. Below that
        // the two sides are equal, so 900 gives 450 and 450.
        const int aGauche = largeur >= 1000 ? largeur * 3 / 5 : largeur / 2;
        milieu_->setSizes({aGauche, largeur - aGauche});
        const int hauteur = gauche_->height();
        // The height the board wants at this width, plus three lines of text for the labels and 50
        // pixels for the rest of the pane.
        const int position = plateau->heightForWidth(aGauche) + 3 * fontMetrics().height() + 50;
        // The curve asks for at least 120 pixels even when the board wants nearly all: with a
        // height of 700 and 620 for the position, it asks for 120 and not 80. The splitter then
        // fits both sizes into its real height.
        gauche_->setSizes({position, std::max(hauteur - position, 120)});
    }
    show();
    raise();
    activateWindow();
    if (arreteeParLUtilisateur_)
        return;
    if (!analyseFond_.enCours())
        relancer();
    // Asked again here because demanderSuite does nothing while the window is hidden, and an
    // analysis already running skips relancer.
    demanderSuite();
}

// Takes up the latest game when its number differs from the one under study. Otherwise it restarts
// an analysis that was halted without the user asking, as jouerDepuisLaSelection does when a game
// is played on from here.
void T_FenetreAnalyse::suivreDernierePartie()
{
    if (dernierePartie && numero_ != numeroDernierePartie) {
        numero_ = numeroDernierePartie;
        // Cleared before etudier, which writes the title from it: the new game has no file yet.
        chemin_.clear();
        etudier(*dernierePartie);
    } else if (isVisible() && !arreteeParLUtilisateur_ && !analyseFond_.enCours()) {
        relancer();
    }
}

// A game played on from one of this game's positions keeps that position
// under study; another game starts at its start.
void T_FenetreAnalyse::etudier(const T_PartieEnregistree& partie)
{
    // A copy, not a reference: charger replaces the game these moves belong to.
    const std::vector<int32_t> avant = etude_.partie().trous;
    etude_.charger(partie);
    const std::vector<int32_t>& apres = etude_.partie().trous;
    // The selection stays if both games have that many moves and they agree up to it. With
    // position 3 selected in 5 9 2 7, the game 5 9 2 4 keeps it; 5 9 is too short and goes back to
    // the start. The length is tested first, so std::equal can't run past either end.
    const bool suite = selection_ <= std::min(avant.size(), apres.size())
                       && std::equal(avant.begin(), avant.begin() + std::ptrdiff_t(selection_), apres.begin());
    if (!suite)
        selection_ = 0;
    // The rows have to exist before majPosition, which makes the row of the selected position
    // current.
    remplirListe();
    majTitre();
    relancer();
    majPosition();
}

void T_FenetreAnalyse::etudierPartie(const T_PartieEnregistree& partie, const QString& chemin)
{
    etudier(partie); // may throw before anything has changed
    retenirPartie(partie);
    // Taking the current number marks this game as already under study. Otherwise
    // suivreDernierePartie would load it again and lose its path.
    numero_ = numeroDernierePartie;
    chemin_ = chemin;
    // etudier has already written a title, but with the previous path.
    majTitre();
    if (partieOuverte)
        partieOuverte();
}

void T_FenetreAnalyse::changerProfondeur(int valeur)
{
    // Setting the depth already in use changes nothing, and in particular doesn't lift a stop the
    // user asked for.
    if (valeur == etude_.profondeur())
        return;
    etude_.changerProfondeur(valeur);
    // A result counts for its own depth, so each row is redrawn: it goes blank, or shows what is
    // already known at the new depth.
    for (size_t k = 0; k < etude_.nbCoups(); ++k)
        majLigne(k);
    majCourbe();
    majResumes();
    majPosition();
    // Choosing another depth is taken as a wish for results, so it cancels an earlier stop. The
    // flag must be down before relancer, or demanderSuite would refuse to search.
    arreteeParLUtilisateur_ = false;
    relancer();
}

// From the first move still without its analysis at this depth, in order.
void T_FenetreAnalyse::relancer()
{
    std::vector<T_AnalyseFond::T_Tache> taches;
    // A task carries the board before the move, the player and the hole, not the move's number.
    // resultat finds the moves again from these, which lets a late result still be used after the
    // game has changed.
    for (size_t k : etude_.aAnalyser()) {
        const T_CoupJoue& c = etude_.coups()[k];
        taches.push_back({c.avant, c.joueur, c.trou});
    }
    analyseFond_.analyser(std::move(taches), etude_.profondeur());
    demanderSuite();
    // After analyser, because the button and the status text depend on whether an analysis is
    // running.
    majProgression();
    majPosition();
}

// Stops or resumes. The flag is what sets a stop by the user apart from one made by closing the
// window or playing on: montrer and suivreDernierePartie restart the analysis after those, but not
// after this one.
void T_FenetreAnalyse::basculerAnalyse()
{
    if (analyseFond_.enCours()) {
        // Raised before majPosition, which words the best line as stopped or still being searched
        // according to it.
        arreteeParLUtilisateur_ = true;
        analyseFond_.arreter();
        majProgression();
        majPosition();
        return;
    }
    arreteeParLUtilisateur_ = false;
    relancer();
}

// A result from a batch that is no longer current is kept all the same:
// it is about its board and depth, and shows only where they are met.
void T_FenetreAnalyse::resultat(const T_AnalyseFond::T_Tache& tache, int32_t profondeur, const T_AnalyseCoup& analyse)
{
    // The result is matched by board, player, hole and depth, so several moves may come back, or
    // none when it belongs to another game; then nothing on screen changes.
    const std::vector<size_t> coups = etude_.noter(tache.avant, tache.joueur, tache.trou, profondeur, analyse);
    if (coups.empty())
        return;
    for (size_t k : coups)
        majLigne(k);
    majCourbe();
    majResumes();
    majProgression();
}

void T_FenetreAnalyse::suiteTrouvee(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                    const std::vector<int32_t>& suite)
{
    // Noted under its board, player and depth, so a line that arrives after the user has moved
    // elsewhere waits in etude_ for its own position. The redraw below shows whatever is known for
    // the selected one.
    etude_.noterSuite(jeu, joueur, profondeur, suite);
    majPosition();
}

// The best line from the position under study, unless it is known or the
// analysis is stopped.
void T_FenetreAnalyse::demanderSuite()
{
    // 0 means nobody is to move, the game being over there.
    const int32_t aJouer = etude_.trait(selection_);
    if (arreteeParLUtilisateur_ || !isVisible() || aJouer == 0 || etude_.suite(selection_))
        return;
    analyseFond_.chercherSuite(etude_.plateau(selection_), aJouer, etude_.profondeur());
}

// Every way of moving through the game ends here: buttons, keys, list and curve. The position is
// drawn first, so that the wait for its best line shows, and the line is asked for afterwards.
void T_FenetreAnalyse::choisir(size_t position)
{
    // Any number past the end becomes the last position: 12 in a game of 10 moves gives 10.
    selection_ = std::min(position, etude_.nbCoups());
    majPosition();
    demanderSuite();
}

void T_FenetreAnalyse::jouerDepuisLaSelection()
{
    // The same two conditions enable the button in majPosition; change them together.
    if (!jouerDIci || etude_.trait(selection_) == 0)
        return;
    analyseFond_.arreter(); // the game needs both cores; the analysis goes on after it
    majProgression();
    // The moves that lead to the selected position, the one played from it left out: at position
    // 4, moves 0 to 3. At the start the list is empty.
    jouerDIci({etude_.coups().begin(), etude_.coups().begin() + std::ptrdiff_t(selection_)});
}

// ---------------------------------------------------------------- files

void T_FenetreAnalyse::demanderFichier(bool enregistrer)
{
    // Starts in the folder of the file under study, or in the documents folder when the game has
    // none.
    const QString dossier = chemin_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                              : QFileInfo(chemin_).path();
    auto* dialogue = new QFileDialog(
        this, enregistrer ? QStringLiteral("Enregistrer la partie") : QStringLiteral("Ouvrir une partie"), dossier,
        QStringLiteral("Parties de Pelumar (*.pelumar);;Tous les fichiers (*)"));
    // open() returns at once, so the dialog has to outlive this method and delete itself when it
    // closes.
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->setDefaultSuffix(QStringLiteral("pelumar"));
    if (enregistrer) {
        dialogue->setAcceptMode(QFileDialog::AcceptSave);
        // Suggests the file's present name, or one made from the game's date with its dots turned
        // into dashes, so that they can't be taken for a suffix.
        dialogue->selectFile(chemin_.isEmpty()
                                 ? QStringLiteral("partie-%1.pelumar")
                                       .arg(QString::fromStdString(etude_.partie().date).replace('.', '-'))
                                 : QFileInfo(chemin_).fileName());
    } else {
        dialogue->setFileMode(QFileDialog::ExistingFile);
    }
    connect(dialogue, &QFileDialog::fileSelected, this, [this, enregistrer](const QString& chemin) {
        enregistrer ? enregistrerDans(chemin) : ouvrirFichier(chemin);
    });
    dialogue->open();
}

// All or nothing: the file is written beside its place and then takes it.
bool T_FenetreAnalyse::enregistrerDans(const QString& chemin)
{
    QSaveFile fichier(chemin);
    const QByteArray texte = QByteArray::fromStdString(ecrirePartie(etude_.partie()));
    // The tests run in this order and stop at the first that fails, so errorString tells of that
    // one. A short write counts as a failure. Without commit, QSaveFile drops what it wrote and an
    // existing file keeps its content.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte) != texte.size() || !fichier.commit()) {
        signaler(QStringLiteral("Impossible d'enregistrer la partie dans « %1 » : %2.")
                     .arg(QDir::toNativeSeparators(chemin), fichier.errorString()));
        return false;
    }
    // Changed only once the file is in place: the title and the next dialog both start from this
    // path.
    chemin_ = chemin;
    majTitre();
    // This stays until the next majProgression, which writes its own text in the same label.
    etat->setText(QStringLiteral("Partie enregistrée dans « %1 ».").arg(QFileInfo(chemin).fileName()));
    return true;
}

bool T_FenetreAnalyse::ouvrirFichier(const QString& chemin)
{
    QString erreur;
    const auto partie = lireFichier(chemin, erreur);
    // A file that can't be read leaves the game under study untouched.
    if (!partie) {
        signaler(erreur);
        return false;
    }
    etudierPartie(*partie, chemin);
    return true;
}

void T_FenetreAnalyse::copier() { QGuiApplication::clipboard()->setText(enLigne(etude_.partie())); }

bool T_FenetreAnalyse::coller()
{
    const T_LecturePartie lu = lireTexteColle(QGuiApplication::clipboard()->text().toStdString());
    if (!lu) {
        signaler(QStringLiteral("Le presse-papiers ne contient pas une partie de Pelumar.\n")
                 + QString::fromStdString(messageErreurPartie(lu.erreur, {})));
        return false;
    }
    // A pasted game has no file: the empty path gives the plain title, and the next save suggests
    // a name from the date.
    etudierPartie(*lu.partie, {});
    return true;
}

void T_FenetreAnalyse::closeEvent(QCloseEvent* evenement)
{
    // The user's flag isn't raised, so montrer resumes with the moves still missing. What was
    // already analysed stays in etude_.
    analyseFond_.arreter();
    QWidget::closeEvent(evenement);
}

// ---------------------------------------------------------------- what is shown

QString T_FenetreAnalyse::nomDuCamp(int32_t joueur) const
{
    // Any number but 1 is taken as player 2.
    const T_Camp& camp = joueur == 1 ? etude_.partie().joueur1 : etude_.partie().joueur2;
    return camp.ordinateur ? QStringLiteral("Joueur %1 (ordinateur)").arg(joueur)
                           : QStringLiteral("Joueur %1").arg(joueur);
}

// In the list, where room is short.
QString T_FenetreAnalyse::nomCourt(int32_t joueur) const
{
    const T_Camp& camp = joueur == 1 ? etude_.partie().joueur1 : etude_.partie().joueur2;
    return camp.ordinateur ? QStringLiteral("J%1 (ordi.)").arg(joueur) : QStringLiteral("J%1").arg(joueur);
}

void T_FenetreAnalyse::remplirListe()
{
    // Clearing and refilling change the current item, which would call choisir and move selection_
    // while the rows are only half there.
    const QSignalBlocker silence(liste);
    liste->clear();
    auto* depart = new QTreeWidgetItem(liste);
    depart->setText(ColNumero, QStringLiteral("0"));
    depart->setText(ColEffet, QStringLiteral("Position de départ"));
    depart->setText(ColKazans, QStringLiteral("0 – 0"));
    int numero = 0;
    for (const T_CoupJoue& c : etude_.coups()) {
        auto* ligne = new QTreeWidgetItem(liste);
        ligne->setText(ColNumero, QString::number(++numero));
        ligne->setText(ColJoueur, nomCourt(c.joueur));
        ligne->setToolTip(ColJoueur, nomDuCamp(c.joueur));
        ligne->setText(ColTrou, QString::number(c.trou));
        ligne->setText(ColEffet, QString::fromStdString(effetDuCoup(c)));
        ligne->setText(ColKazans, QStringLiteral("%1 – %2").arg(c.apres.GrainsJ1).arg(c.apres.GrainsJ2));
    }
    // A second pass over all the rows, so that the start position, added apart from the moves, is
    // aligned like them.
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* ligne = liste->topLevelItem(i);
        ligne->setTextAlignment(ColNumero, Qt::AlignRight | Qt::AlignVCenter);
        for (int col : {ColTrou, ColValeur, ColPerte, ColMeilleur})
            ligne->setTextAlignment(col, Qt::AlignCenter);
    }
    // Results can already be known when a game is loaded, so each row is filled from etude_
    // instead of waiting for the signal.
    for (size_t k = 0; k < etude_.nbCoups(); ++k)
        majLigne(k);
    majCourbe();
    majResumes();
}

void T_FenetreAnalyse::majLigne(size_t coup)
{
    QTreeWidgetItem* ligne = liste->topLevelItem(int(coup) + 1);
    if (!ligne)
        return;
    const auto& a = etude_.analyse(coup);
    // Empty text when there is no analysis, which also wipes a value left from another depth.
    ligne->setText(ColValeur, a ? signe(a->valeurJ1) : QString());
    ligne->setText(ColPerte, a ? QString::number(a->perte) : QString());
    ligne->setText(ColMeilleur, a ? QString::number(a->meilleurTrou) : QString());
    // The tooltip below reads the analysis whenever this is true, so erreur must hold only for a
    // move that has been analysed.
    const bool erreur = etude_.erreur(coup);
    QFont f = liste->font();
    f.setBold(erreur);
    ligne->setFont(ColPerte, f);
    ligne->setForeground(ColPerte, erreur ? QBrush(couleurs::rouge.darker(120)) : QBrush());
    // An empty brush gives the usual background back when the move is no longer an error at the
    // new depth.
    for (int col = 0; col < NbColonnes; ++col)
        ligne->setBackground(col, erreur ? QBrush(FondErreur) : QBrush());
    ligne->setToolTip(ColPerte, erreur ? QStringLiteral("Erreur : %1 de moins que le trou %2")
                                             .arg(graines(a->perte, 0), QString::number(a->meilleurTrou))
                                       : QString());
}

void T_FenetreAnalyse::majCourbe()
{
    // The first point is the start position, so that point p, row p and selection_ all mean the
    // same position.
    std::vector<T_PointCourbe> points{T_PointCourbe{}};
    for (size_t k = 0; k < etude_.nbCoups(); ++k) {
        const T_CoupJoue& c = etude_.coups()[k];
        const auto& a = etude_.analyse(k);
        // The height is player 1's lead in kazans after the move: 30 against 22 gives 8, 22
        // against 30 gives -8. Without an analysis the exact value is left out, not drawn as 0.
        points.push_back(
            {c.apres.GrainsJ1 - c.apres.GrainsJ2, a ? std::optional(a->valeurJ1) : std::nullopt, etude_.erreur(k)});
    }
    courbe->montrer(std::move(points));
}

void T_FenetreAnalyse::majResumes()
{
    for (int32_t joueur : {1, 2}) {
        // The average is asked for only when at least one move of this player has been analysed.
        // As French wants, 0 and 1 keep "erreur" in the singular.
        const T_Bilan r = etude_.bilan(joueur);
        QString texte = nomDuCamp(joueur) + QStringLiteral(" : ");
        if (r.coups == 0)
            texte += QStringLiteral("pas encore de coup analysé");
        else
            texte += QStringLiteral("perte moyenne %1 par coup, %2 %3")
                         .arg(graines(r.perteMoyenne(), 1))
                         .arg(r.erreurs)
                         .arg(r.erreurs > 1 ? QStringLiteral("erreurs") : QStringLiteral("erreur"));
        (joueur == 1 ? resumeJ1 : resumeJ2)->setText(texte);
    }
}

// Redraws everything that depends on the selection or on the best line known there. It starts no
// search itself, so a caller that moves the selection follows it with demanderSuite.
void T_FenetreAnalyse::majPosition()
{
    const size_t p = selection_;
    const size_t n = etude_.nbCoups();
    const int32_t aJouer = etude_.trait(p);
    plateau->montrer(etude_.plateau(p), {etude_.colonneCPU(p), etude_.joueurCPU(), etude_.contreLOrdinateur() ? 1 : 2},
                     aJouer);

    // At the start no move has been played, so coups()[p - 1] may be read only from position 1 on.
    const QString ou = p == 0 ? QStringLiteral("Position de départ")
                              : QStringLiteral("Après le coup %1 sur %2 (joueur %3, trou %4)")
                                    .arg(p)
                                    .arg(n)
                                    .arg(etude_.coups()[p - 1].joueur)
                                    .arg(etude_.coups()[p - 1].trou);
    const T_TableauJeu& jeu = etude_.plateau(p);
    QString qui;
    // The side's name starts with a capital, lowered here to fit inside the sentence: "au joueur 2
    // (ordinateur) de jouer". Once the game is over, the kazans decide the wording, the larger
    // first: 90 against 72 gives "victoire du joueur 1, 90 à 72".
    if (aJouer != 0)
        qui = QStringLiteral("au %1 de jouer").arg(nomDuCamp(aJouer).replace(0, 1, QLatin1Char('j')));
    else if (jeu.GrainsJ1 == jeu.GrainsJ2)
        qui = QStringLiteral("partie nulle, %1 à %2").arg(jeu.GrainsJ1).arg(jeu.GrainsJ2);
    else
        qui = QStringLiteral("victoire du joueur %1, %2 à %3")
                  .arg(jeu.GrainsJ1 > jeu.GrainsJ2 ? 1 : 2)
                  .arg(std::max(jeu.GrainsJ1, jeu.GrainsJ2))
                  .arg(std::min(jeu.GrainsJ1, jeu.GrainsJ2));
    trait->setText(ou + QStringLiteral(" · ") + qui);

    // The best line from here: the analysis of the move played from here.
    QString ligne;
    // No move was played from the last position, so it gets a closing sentence and no line.
    // Elsewhere a null pointer means the line isn't known yet, and the flag tells whether one is
    // still to come.
    if (p == n)
        ligne = aJouer == 0 ? QStringLiteral("La partie est finie.") : QStringLiteral("La partie s'arrête ici.");
    else if (const std::vector<int32_t>* variante = etude_.suite(p); !variante)
        ligne = arreteeParLUtilisateur_ ? QStringLiteral("Meilleure suite : analyse arrêtée.")
                                        : QStringLiteral("Meilleure suite : recherche en cours…");
    else {
        QStringList trous;
        for (int32_t t : *variante)
            trous << QString::number(t);
        // Eight holes: the line goes on beyond them.
        ligne = QStringLiteral("Meilleure suite pour le joueur %1 : %2%3")
                    .arg(aJouer)
                    .arg(trous.join(QStringLiteral(" → ")))
                    .arg(variante->size() >= 8 ? QStringLiteral(" …") : QString());
    }
    suite->setText(ligne);

    boutonDebut->setEnabled(p > 0);
    boutonPrecedent->setEnabled(p > 0);
    boutonSuivant->setEnabled(p < n);
    boutonFin->setEnabled(p < n);
    // jouerDIci is looked at only when the position is redrawn: set later, it doesn't enable the
    // button until the next call.
    boutonJouerDIci->setEnabled(aJouer != 0 && jouerDIci);
    courbe->selectionner(int(p));
    if (QTreeWidgetItem* item = liste->topLevelItem(int(p)); item && liste->currentItem() != item) {
        // Without this, making the row current would call choisir again from inside its own
        // redraw.
        const QSignalBlocker silence(liste);
        liste->setCurrentItem(item);
    }
    // Done even when the row was already current, since the user may have scrolled away from it.
    if (QTreeWidgetItem* item = liste->topLevelItem(int(p)))
        liste->scrollToItem(item);
}

void T_FenetreAnalyse::majProgression()
{
    const int n = int(etude_.nbCoups());
    const int faits = int(etude_.nbAnalyses());
    // QProgressBar shows a busy animation when both ends are 0, so a game without moves gets the
    // range 0 to 1 and is shown full.
    progression->setRange(0, std::max(n, 1));
    progression->setValue(n == 0 ? 1 : faits);
    progression->setFormat(QStringLiteral("%1 %2 sur %3").arg(faits).arg(faits > 1 ? "coups" : "coup").arg(n));
    const bool enCours = analyseFond_.enCours();
    // Three cases: running, "Arrêter" can be pressed; all done, it reads the same but is disabled;
    // stopped with moves left, it becomes "Reprendre". The status text below follows the same
    // three.
    boutonArreter->setText(enCours || faits == n ? QStringLiteral("Arrêter") : QStringLiteral("Reprendre"));
    boutonArreter->setEnabled(enCours || faits < n);
    if (enCours)
        etat->setText(QStringLiteral("Analyse à la profondeur %1…").arg(etude_.profondeur()));
    else if (faits == n)
        etat->setText(n == 0 ? QStringLiteral("Aucun coup à analyser.")
                             : QStringLiteral("Analyse terminée à la profondeur %1.").arg(etude_.profondeur()));
    else
        etat->setText(QStringLiteral("Analyse arrêtée."));
}

void T_FenetreAnalyse::majTitre()
{
    // A game opened from finale.pelumar gives "finale.pelumar — Analyse — Pelumar"; one without a
    // file gives "Analyse — Pelumar".
    const QString nom = chemin_.isEmpty() ? QStringLiteral("Analyse") : QFileInfo(chemin_).fileName() + " — Analyse";
    setWindowTitle(nom + QStringLiteral(" — Pelumar"));
}

} // namespace pelumar
