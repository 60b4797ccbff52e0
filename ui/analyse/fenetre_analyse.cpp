// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analyse/fenetre_analyse.h"

#include "ui/commun/derniere_partie.h"
#include "ui/commun/message.h"
#include "ui/commun/place_fenetre.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/semis_plateau.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

namespace pelumar {

namespace {

QString enLigne(const T_PartieEnregistree& partie) { return QString::fromStdString(ecrireLignePartie(partie.trous)); }

} // namespace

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
    signaler = [this](const QString& texte) { ouvrirMessage(this, texte); };
    semis_ = new T_SemisPlateau(this);
    creerCommandes();
    connect(&analyseFond_, &T_AnalyseFond::coupAnalyse, this, &T_FenetreAnalyse::resultat);
    connect(&analyseFond_, &T_AnalyseFond::suiteTrouvee, this, &T_FenetreAnalyse::suiteTrouvee);
    connect(&analyseFond_, &T_AnalyseFond::coupJuge, this, &T_FenetreAnalyse::resultatJuge);
    connect(&analyseFond_, &T_AnalyseFond::terminee, this, [this] {
        majProgression();
        if (etude_.nbCoups() > 0 && etude_.nbAnalyses() == etude_.nbCoups())
            emit analyseComplete();
    });
    etudier({});
    majPrecedentes();
}

void T_FenetreAnalyse::montrer()
{
    if (!dimensionnee_) {
        dimensionnee_ = true;
        const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        // Room for the frame the desktop adds.
        resize(std::min(1200, ecran.width() - 16), std::min(820, ecran.height() - 48));
        move(ecran.center() - rect().center());
        (new T_PlaceRetenue(this, QStringLiteral("analyse")))->restaurer();
        show(); // laid out: the splitters know their room
        // The list takes almost half the width; on the left the board
        // takes the height its width gives it, the curve the rest.
        const int largeur = milieu_->width();
        const int aGauche = largeur >= 1000 ? largeur * 11 / 20 : largeur / 2;
        milieu_->setSizes({aGauche, largeur - aGauche});
        const int hauteur = gauche_->height();
        const int position = plateau->heightForWidth(aGauche) + 3 * fontMetrics().height() + 50;
        gauche_->setSizes({position, std::max(hauteur - position, 120)});
    }
    show();
    raise();
    activateWindow();
    if (arreteeParLUtilisateur_)
        return;
    if (!analyseFond_.enCours())
        relancer();
    demanderSuite();
}

void T_FenetreAnalyse::suivreDernierePartie()
{
    if (dernierePartie && numero_ != numeroDernierePartie) {
        numero_ = numeroDernierePartie;
        chemin_.clear();
        etudier(*dernierePartie);
        etudiees_.etudiee(etude_.partie(), {});
        majPrecedentes();
    } else if (isVisible() && !arreteeParLUtilisateur_ && !analyseFond_.enCours()) {
        relancer();
    }
}

// A game played on from one of this game's positions keeps that position
// under study; another game starts at its start.
void T_FenetreAnalyse::etudier(const T_PartieEnregistree& partie)
{
    arreterLaLigne();
    finirEssai();
    const std::vector<int32_t> avant = etude_.partie().trous;
    etude_.charger(partie);
    const std::vector<int32_t>& apres = etude_.partie().trous;
    const bool suite = selection_ <= std::min(avant.size(), apres.size())
                       && std::equal(avant.begin(), avant.begin() + std::ptrdiff_t(selection_), apres.begin());
    if (!suite)
        selection_ = 0;
    arreteeParLUtilisateur_ = false; // another game: its analysis starts
    majJouerDIci();
    remplirListe();
    majTitre();
    relancer();
    majPosition();
    // Rebuilt and scrolled in one go, the list's rows on screen may be
    // shifted copies of the old game's (seen under X11): all of it again.
    liste->viewport()->update();
}

void T_FenetreAnalyse::etudierPartie(const T_PartieEnregistree& partie, const QString& chemin)
{
    etudier(partie); // may throw before anything has changed
    retenirPartie(partie);
    numero_ = numeroDernierePartie;
    chemin_ = chemin;
    majTitre();
    etudiees_.etudiee(partie, chemin.toStdString());
    majPrecedentes();
    if (partieOuverte)
        partieOuverte();
}

void T_FenetreAnalyse::revenirA(size_t k)
{
    if (k >= etudiees_.entrees().size())
        return;
    const T_PartiesEtudiees::Entree entree = etudiees_.entrees()[k]; // a copy: the list changes
    etudierPartie(entree.partie, QString::fromStdString(entree.chemin));
}

// The mode or the judge's time chosen: what is known at that setting shows.
void T_FenetreAnalyse::changerMode()
{
    const bool juge = mode->currentIndex() == 0;
    temps->setVisible(juge);
    libelleProfondeur->setVisible(!juge);
    profondeur->setVisible(!juge);
    const int32_t ms = juge ? temps->currentData().toInt() : 0;
    if (ms == etude_.tempsJuge())
        return;
    attenteProfondeur->stop();
    etude_.changerProfondeur(profondeur->value());
    etude_.changerTempsJuge(ms);
    montrerLeReglage();
}

void T_FenetreAnalyse::changerProfondeur(int valeur)
{
    if (valeur == etude_.profondeur() && !etude_.parJuge())
        return;
    etude_.changerProfondeur(valeur);
    montrerLeReglage();
}

// Another setting: what is known at it shows, and the analysis goes on
// from there, even after the player stopped it.
void T_FenetreAnalyse::montrerLeReglage()
{
    for (size_t k = 0; k < etude_.nbCoups(); ++k)
        majLigne(k);
    majCourbe();
    majResumes();
    majPosition();
    arreteeParLUtilisateur_ = false;
    relancer();
}

// From the first move still without its analysis at this depth, in order.
void T_FenetreAnalyse::relancer()
{
    std::vector<T_AnalyseFond::Tache> taches;
    for (size_t k : etude_.aAnalyser()) {
        const T_CoupNote& c = etude_.coups()[k];
        taches.push_back({c.avant, c.joueur, c.trou});
    }
    analyseFond_.analyser(std::move(taches), etude_.reglage());
    demanderSuite();
    majProgression();
    majPosition();
}

void T_FenetreAnalyse::basculerAnalyse()
{
    if (analyseFond_.enCours()) {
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
void T_FenetreAnalyse::resultat(const T_AnalyseFond::Tache& tache, int32_t profondeur, const T_AnalyseCoup& analyse)
{
    const std::vector<size_t> coups = etude_.noter(tache.avant, tache.joueur, tache.trou, profondeur, analyse);
    if (!coups.empty())
        montrerNotes(coups);
}

void T_FenetreAnalyse::resultatJuge(const T_AnalyseFond::Tache& tache, int32_t millisecondes,
                                    const T_JugementCoup& jugement)
{
    const std::vector<size_t> coups =
        etude_.noterJugement(tache.avant, tache.joueur, tache.trou, millisecondes, jugement);
    if (coups.empty())
        return;
    montrerNotes(coups);
    majPosition();
}

void T_FenetreAnalyse::montrerNotes(const std::vector<size_t>& coups)
{
    for (size_t k : coups)
        majLigne(k);
    majCourbe();
    majResumes();
    majProgression();
}

void T_FenetreAnalyse::suiteTrouvee(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur,
                                    const std::vector<int32_t>& suite)
{
    etude_.noterSuite(jeu, joueur, profondeur, suite);
    majPosition();
}

// The best line from the position under study, unless it is known or the
// analysis is stopped.
void T_FenetreAnalyse::demanderSuite()
{
    const int32_t aJouer = etude_.trait(selection_);
    // The judge's line comes with the judgement of the move played from there.
    if (arreteeParLUtilisateur_ || !isVisible() || aJouer == 0 || etude_.parJuge() || etude_.suite(selection_))
        return;
    analyseFond_.chercherSuite(etude_.plateau(selection_), aJouer, etude_.profondeur());
}

void T_FenetreAnalyse::choisir(size_t position)
{
    arreterLaLigne();
    finirEssai();
    selection_ = std::min(position, etude_.nbCoups());
    majPosition();
    demanderSuite();
}

void T_FenetreAnalyse::jouerDepuisLaSelection(bool memeAdversaire)
{
    if (!jouerDIci || etude_.trait(selection_) == 0)
        return;
    const T_PartieEnregistree& p = etude_.partie();
    std::optional<std::array<T_Camp, 2>> camps;
    if (memeAdversaire)
        camps = std::array<T_Camp, 2>{p.joueur1, p.joueur2};
    jouerDIci({etude_.coups().begin(), etude_.coups().begin() + std::ptrdiff_t(selection_)}, camps);
}

// A game's computer needs every core: the analysis waits for its end
// (suivreDernierePartie takes it up again).
void T_FenetreAnalyse::suspendre()
{
    analyseFond_.arreter();
    majProgression();
    majPosition();
}

// ---------------------------------------------------------------- files

void T_FenetreAnalyse::demanderFichier(bool enregistrer)
{
    const QString dossier = chemin_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                              : QFileInfo(chemin_).path();
    auto* dialogue = new QFileDialog(
        this, enregistrer ? QStringLiteral("Enregistrer la partie") : QStringLiteral("Ouvrir une partie"), dossier,
        QStringLiteral("Parties de Pelumar (*.pelumar);;Tous les fichiers (*)"));
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->setDefaultSuffix(QStringLiteral("pelumar"));
    if (enregistrer) {
        dialogue->setAcceptMode(QFileDialog::AcceptSave);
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
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte) != texte.size() || !fichier.commit()) {
        signaler(QStringLiteral("Impossible d'enregistrer la partie dans «\u00a0%1\u00a0»\u00a0: %2.")
                     .arg(QDir::toNativeSeparators(chemin), fichier.errorString()));
        return false;
    }
    chemin_ = chemin;
    majTitre();
    etudiees_.etudiee(etude_.partie(), chemin.toStdString());
    etat->setText(QStringLiteral("Partie enregistrée dans «\u00a0%1\u00a0».").arg(QFileInfo(chemin).fileName()));
    return true;
}

bool T_FenetreAnalyse::ouvrirFichier(const QString& chemin)
{
    QString erreur;
    const auto partie = lireFichier(chemin, erreur);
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
    etudierPartie(*lu.partie, {});
    return true;
}

void T_FenetreAnalyse::closeEvent(QCloseEvent* evenement)
{
    arreterLaLigne();
    finirEssai();
    analyseFond_.arreter();
    QWidget::closeEvent(evenement);
}

} // namespace pelumar
