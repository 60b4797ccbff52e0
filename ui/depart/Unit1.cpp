// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/depart/Unit1.h"

#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/bibliotheque/statistiques.h"
#include "jeu/partie/partie.h"
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/aide.h"
#include "ui/commun/application.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/derniere_partie.h"
#include "ui/commun/lecture_fond.h"
#include "ui/commun/message.h"
#include "ui/commun/raccourcis.h"
#include "ui/exercices/fenetre_exercices.h"
#include "ui/ouvertures/fenetre_ouvertures.h"
#include "ui/parties/fenetre_parties.h"
#include "ui/plateau/Unit2.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace pelumar {

namespace {

QFont policeFenetre(int pixels, bool gras)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y)
{
    auto* l = new QLabel(texte, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

TForm1::TForm1(TForm2* plateau, QWidget* parent) : QWidget(parent), plateau_(plateau)
{
    setWindowTitle(QStringLiteral("Pelumar"));
    resize(711, 441);
    setFont(policeFenetre(12, false));
    // The system's button-face colour as background, from the palette in
    // use: a dark one chosen while the game runs darkens it too, and the
    // labels' text, from the same palette, stays readable on it.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Label1 = etiquette(this, QStringLiteral("Pelumar"), 240, 16);
    Label1->setFont(policeFenetre(19, true));
    Label1->adjustSize();
    Label2 = etiquette(this, QStringLiteral("Difficulté : 100%"), 88, 360);
    Label3 = etiquette(this, QStringLiteral("Profondeur"), 152, 80);

    nbjoueur = new QGroupBox(QStringLiteral("Nbjoueurs"), this);
    nbjoueur->setGeometry(192, 128, 241, 161);
    QFont gras = font();
    gras.setBold(true);
    nbjoueur->setFont(gras);
    unJoueur = new QRadioButton(QStringLiteral("1 Joueur"), nbjoueur);
    deuxJoueurs = new QRadioButton(QStringLiteral("2 Joueurs"), nbjoueur);
    auto* items = new QVBoxLayout(nbjoueur);
    items->addWidget(unJoueur);
    items->addWidget(deuxJoueurs);
    deuxJoueurs->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("Jouer"), this);
    Button1->setGeometry(592, 368, 75, 37);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    CheckBox1 = new QCheckBox(QStringLiteral("Commencer"), this);
    CheckBox1->setGeometry(240, 312, 97, 17);
    CheckBox1->setChecked(true);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setGeometry(192, 360, 321, 45);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(100);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(10);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);

    // The box holds its value within 1..10 whatever is typed; "Jouer" reads
    // it through profondeurChoisie all the same. A box left without a number
    // turns to 1 as it loses the focus (to "Jouer", say), the depth that such
    // a text gives, rather than back to its last value.
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setGeometry(240, 77, 121, 24);
    SpinEdit1->setRange(1, 10);
    SpinEdit1->setValue(4);
    SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);

    setTabOrder(unJoueur, deuxJoueurs);
    setTabOrder(deuxJoueurs, Button1);
    setTabOrder(Button1, CheckBox1);
    setTabOrder(CheckBox1, TrackBar1);
    setTabOrder(TrackBar1, SpinEdit1);
    // Tab stops at the group's selected item only, whatever had the focus
    // before; the arrow keys move within the group.
    for (QRadioButton* item : {unJoueur, deuxJoueurs})
        connect(item, &QRadioButton::toggled, this, &TForm1::arretDuGroupe);
    arretDuGroupe();

    BoutonAnalyse = new QPushButton(QStringLiteral("Analyse"), this);
    BoutonAnalyse->setGeometry(592, 128, 75, 37);
    BoutonAnalyse->setToolTip(QStringLiteral("Revoir la dernière partie, coup par coup, avec l'ordinateur"));
    connect(BoutonAnalyse, &QPushButton::clicked, this, &TForm1::ouvrirAnalyse);
    setTabOrder(SpinEdit1, BoutonAnalyse);

    CaseMaitre = new QCheckBox(QStringLiteral("Maître"), this);
    CaseMaitre->setGeometry(392, 80, 97, 17);
    CaseMaitre->setToolTip(QStringLiteral(
        "L'ordinateur joue le meilleur coup qu'il trouve\u00a0: il réfléchit pendant votre semis, puis une "
        "seconde au plus, sans profondeur ni difficulté"));
    setTabOrder(BoutonAnalyse, CaseMaitre);
    connect(unJoueur, &QRadioButton::toggled, CaseMaitre, &QWidget::setEnabled);
    CaseMaitre->setEnabled(unJoueur->isChecked());
    // The master plays without depth or difficulty: their controls grey
    // while it is in play, as "Maître" greys for two players.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(unJoueur), static_cast<QAbstractButton*>(CaseMaitre)})
        connect(b, &QAbstractButton::toggled, this, &TForm1::griserReglagesDuMaitre);
    griserReglagesDuMaitre();

    BoutonParties = new QPushButton(QStringLiteral("Parties"), this);
    BoutonParties->setGeometry(592, 176, 75, 37);
    BoutonParties->setToolTip(QStringLiteral("Vos parties gardées, vos résultats et votre niveau"));
    connect(BoutonParties, &QPushButton::clicked, this, &TForm1::ouvrirParties);
    setTabOrder(CaseMaitre, BoutonParties);
    BoutonExercices = new QPushButton(QStringLiteral("Exercices"), this);
    BoutonExercices->setGeometry(592, 224, 75, 37);
    BoutonExercices->setToolTip(QStringLiteral("Trouver le meilleur coup : des positions de vos parties et du "
                                               "recueil de Pelumar"));
    connect(BoutonExercices, &QPushButton::clicked, this, &TForm1::ouvrirExercices);
    setTabOrder(BoutonParties, BoutonExercices);
    BoutonOuvertures = new QPushButton(QStringLiteral("Ouvertures"), this);
    BoutonOuvertures->setGeometry(592, 272, 75, 37);
    BoutonOuvertures->setToolTip(
        QStringLiteral("Les coups de vos parties et le répertoire d'ouvertures, position par position"));
    connect(BoutonOuvertures, &QPushButton::clicked, this, [this] { ouvrirOuvertures(); });
    setTabOrder(BoutonExercices, BoutonOuvertures);
    // Every game played is kept; a library that cannot be is said once,
    // over the window in front.
    parties_ = new T_BibliothequeJoueur(this);
    connect(plateau, &TForm2::partieChangee, parties_,
            [parties = parties_, plateau] { parties->suivrePartie(plateau->deroulement().partieJouee()); });
    connect(plateau, &TForm2::fermee, parties_, &T_BibliothequeJoueur::terminerPartie);
    connect(parties_, &T_BibliothequeJoueur::probleme, this, [this](const QString& texte) {
        ouvrirMessage(plateau_->isVisible() ? static_cast<QWidget*>(plateau_) : this, texte);
    });

    // The suggestion on "Jouer" is read off the GUI thread once the pointer
    // comes over the button: nothing at start-up, and the window's image is
    // the same. A tooltip asked for before it is read shows once it is.
    Button1->installEventFilter(this);
    lectureBulle_ = new T_LectureFond(parties_->fichier(), this);
    connect(lectureBulle_, &T_LectureFond::lue, this, [this](const T_BilanParties& bilan) {
        const T_Echelle& echelle = T_Echelle::mesuree();
        bulleJouer_ =
            bilan.cote
                ? QString::fromStdString(texteNiveau(*bilan.cote) + "\n" + texteNiveauASuivre(*bilan.cote, echelle))
                : QString();
        Button1->setToolTip(*bulleJouer_);
        if (bulleDemandee_ && Button1->underMouse() && !bulleJouer_->isEmpty())
            QToolTip::showText(QCursor::pos(), *bulleJouer_, Button1);
        bulleDemandee_ = false;
    });
    connect(parties_, &T_BibliothequeJoueur::changee, this, [this] {
        bulleJouer_.reset();
        if (lectureBulle_->enCours())
            lectureBulle_->lire(); // what it reads is already old
    });

    creerAide();

    afficherPlateau = [plateau] { plateau->afficherModal(); };
    connect(plateau, &TForm2::fermee, this, &TForm1::dernierePartieChangee);
    dernierePartieChangee();
}

std::optional<QString> TForm1::bulleJouer()
{
    if (!bulleJouer_ && !lectureBulle_->enCours())
        lectureBulle_->lire();
    return bulleJouer_;
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Button1 && evenement->type() == QEvent::Enter)
        bulleJouer();
    if (objet == Button1 && evenement->type() == QEvent::ToolTip) {
        const std::optional<QString> bulle = bulleJouer();
        bulleDemandee_ = !bulle;
        Button1->setToolTip(bulle.value_or(QString()));
    }
    return QWidget::eventFilter(objet, evenement);
}

// A small "?" at the top of the right column, in the buttons' style, away
// from the original controls: its menu opens the rules, the keys and the
// "À propos" box, without a loop of its own. F1 opens the rules, as in
// every window.
void TForm1::creerAide()
{
    BoutonAide = new QPushButton(QStringLiteral("?"), this);
    BoutonAide->setGeometry(632, 16, 35, 30);
    BoutonAide->setToolTip(QStringLiteral("Aide\u00a0: les règles, les raccourcis clavier, à propos de Pelumar"));
    BoutonAide->setAccessibleName(QStringLiteral("Aide"));
    MenuAide = new QMenu(this);
    MenuAide->addAction(QStringLiteral("Règles du jeu\tF1"), this, [this] { ouvrirRegles(this); });
    MenuAide->addAction(QStringLiteral("Raccourcis clavier"), this, [this] { montrerRaccourcis(this); });
    MenuAide->addSeparator();
    MenuAide->addAction(QStringLiteral("À propos de Pelumar"), this, [this] { montrerAPropos(this); });
    connect(BoutonAide, &QPushButton::clicked, this,
            [this] { MenuAide->popup(BoutonAide->mapToGlobal(QPoint(0, BoutonAide->height()))); });
    setTabOrder(BoutonOuvertures, BoutonAide);
    creerRaccourcis(this, T_Fenetre::Depart, [this](T_Commande, int) { ouvrirRegles(this); });
}

void TForm1::TrackBar1Change()
{
    Label2->setText(QStringLiteral("Difficulté : ") + QString::number(TrackBar1->value()) + QStringLiteral(" %"));
    Label2->adjustSize();
}

void TForm1::arretDuGroupe()
{
    for (QRadioButton* item : {unJoueur, deuxJoueurs}) {
        const Qt::FocusPolicy p = item->focusPolicy();
        item->setFocusPolicy(item->isChecked() ? Qt::FocusPolicy(p | Qt::TabFocus)
                                               : Qt::FocusPolicy(p & ~Qt::TabFocus));
    }
}

void TForm1::griserReglagesDuMaitre()
{
    const bool actifs = !(CaseMaitre->isChecked() && unJoueur->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(Label3)})
        w->setEnabled(actifs);
}

int TForm1::itemIndex() const { return unJoueur->isChecked() ? 0 : 1; }

// A text that is not a whole number gives 1, anything else is held to 1..10.
int32_t TForm1::profondeurChoisie() const
{
    bool nombre = false;
    const int valeur = SpinEdit1->cleanText().toInt(&nombre);
    return nombre ? std::clamp(valeur, 1, 10) : 1;
}

void TForm1::ecrireReglages()
{
    joueur = true;
    nbjoueurs = itemIndex() + 1;
    profondeurConseil = profondeurChoisie();
    if (nbjoueurs == 1) {
        joueurCPU = !CheckBox1->isChecked();
        difficulte = TrackBar1->value();
        profondeur = profondeurConseil;
        maitre = CaseMaitre->isChecked();
    }
}

void TForm1::Button1Click()
{
    ecrireReglages();
    if (analyse_)
        analyse_->suspendre();
    afficherPlateau();
}

void TForm1::jouerDepuis(std::vector<T_CoupNote> anterieurs, const std::optional<std::array<T_Camp, 2>>& camps)
{
    ecrireReglages();
    // Against the game's own opponent: its level and its side, the person's too.
    if (camps && !((*camps)[0].ordinateur && (*camps)[1].ordinateur)) {
        const bool contreLOrdinateur = (*camps)[0].ordinateur || (*camps)[1].ordinateur;
        nbjoueurs = contreLOrdinateur ? 1 : 2;
        if (contreLOrdinateur) {
            joueurCPU = (*camps)[0].ordinateur;
            const T_Camp& ordinateur = (*camps)[joueurCPU ? 0 : 1];
            maitre = ordinateur.maitre;
            if (ordinateur.profondeur > 0)
                profondeur = std::clamp(ordinateur.profondeur, 1, 10);
            if (ordinateur.difficulte >= 0)
                difficulte = ordinateur.difficulte;
        }
    }
    const T_Position position = positionDeReprise(anterieurs, nbjoueurs == 1, joueurDeLOrdinateur(), colonneCPU);
    plateau_->deroulement().reprendreA(std::move(anterieurs), position);
    if (analyse_)
        analyse_->suspendre();
    afficherPlateau();
}

T_FenetreAnalyse& TForm1::analyse()
{
    if (!analyse_) {
        analyse_ = new T_FenetreAnalyse(this);
        analyse_->jouerDIci = [this](std::vector<T_CoupNote> anterieurs, std::optional<std::array<T_Camp, 2>> camps) {
            jouerDepuis(std::move(anterieurs), camps);
        };
        analyse_->ouvertures = [this](std::vector<int32_t> chemin) { ouvrirOuvertures(chemin); };
        analyse_->partieOuverte = [this] { dernierePartieChangee(); };
        connect(analyse_, &T_FenetreAnalyse::analyseComplete, this, [this] {
            if (fenetreParties_)
                fenetreParties_->analyseTerminee(analyse_->etude());
            // Wherever the game was opened from: its mistakes come back.
            parties_->noterARevoir(analyse_->etude(), QDateTime::currentSecsSinceEpoch());
        });
    }
    return *analyse_;
}

T_FenetreParties& TForm1::fenetreParties()
{
    if (!fenetreParties_) {
        fenetreParties_ = new T_FenetreParties(*parties_, this);
        fenetreParties_->analyser = [this](const T_PartieEnregistree& partie) {
            analyse().etudierPartie(partie, QString());
            analyse_->montrer();
            dernierePartieChangee();
        };
    }
    return *fenetreParties_;
}

void TForm1::ouvrirParties()
{
    T_FenetreParties& f = fenetreParties();
    f.recharger();
    f.show();
    f.raise();
    f.activateWindow();
}

T_FenetreExercices& TForm1::fenetreExercices()
{
    if (!fenetreExercices_)
        fenetreExercices_ = new T_FenetreExercices(*parties_, this);
    return *fenetreExercices_;
}

void TForm1::ouvrirExercices() { fenetreExercices().montrer(); }

T_FenetreOuvertures& TForm1::fenetreOuvertures()
{
    if (!fenetreOuvertures_) {
        fenetreOuvertures_ = new T_FenetreOuvertures(*parties_, this);
        fenetreOuvertures_->jouerDIci = [this](const std::vector<int32_t>& chemin) {
            jouerDepuis(coupsNotes(rejouerPartie(chemin), {false, false, false}), std::nullopt);
        };
        fenetreOuvertures_->analyser = [this](const std::vector<int32_t>& chemin) {
            T_PartieEnregistree partie;
            partie.trous = chemin;
            analyse().etudierPartie(partie, QString());
            analyse_->choisir(chemin.size());
            analyse_->montrer();
            dernierePartieChangee();
        };
    }
    return *fenetreOuvertures_;
}

void TForm1::ouvrirOuvertures(const std::vector<int32_t>& chemin) { fenetreOuvertures().montrer(chemin); }

void TForm1::ouvrirAnalyse()
{
    if (!dernierePartie)
        return;
    analyse().suivreDernierePartie();
    analyse_->montrer();
}

void TForm1::afficherAuDemarrage(const std::optional<QString>& fichier)
{
    centrerSurEcran(*this);
    if (!fichier)
        return show();
    QString erreur;
    const auto partie = T_FenetreAnalyse::lireFichier(*fichier, erreur);
    if (!partie) {
        connect(ouvrirMessage(nullptr, erreur), &QMessageBox::finished, this, &QWidget::show);
        return;
    }
    show();
    analyse().etudierPartie(*partie, *fichier);
    analyse_->montrer();
}

// A game over in the board window, or one opened in the analysis window:
// the button wakes, and the analysis window, when open, shows the game.
void TForm1::dernierePartieChangee()
{
    BoutonAnalyse->setEnabled(dernierePartie.has_value());
    if (analyse_ && analyse_->isVisible())
        analyse_->suivreDernierePartie();
}

} // namespace pelumar
