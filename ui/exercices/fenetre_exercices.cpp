// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercices/fenetre_exercices.h"

#include "jeu/analyse/pourquoi.h"
#include "jeu/bibliotheque/stockage_bibliotheque.h"
#include "jeu/exercices/exercice_juge.h"
#include "ui/commun/application.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/place_fenetre.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/semis_plateau.h"
#include "ui/commun/travail_fond.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <stdexcept>

namespace pelumar {

namespace {

// The position is shown again this long before the solution is sown.
constexpr int32_t PauseAvantSolutionMs = 900;

} // namespace

T_FenetreExercices::T_FenetreExercices(T_BibliothequeJoueur& parties, QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window), parties_(parties), semis_(new T_SemisPlateau(this))
{
    fil_.setMaxThreadCount(1);
    maintenant = [] { return QDateTime::currentSecsSinceEpoch(); };
    creerCommandes();
}

// Whatever still runs is told to stop; the pool waits for it.
T_FenetreExercices::~T_FenetreExercices() { abandonnerExplication(); }

const QString T_FenetreExercices::LivreFourni = QStringLiteral(":/exercices/exercices.txt");

std::vector<T_Exercice> T_FenetreExercices::lireLivre(QString& erreur, const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("Les exercices fournis avec Pelumar sont introuvables\u00a0: seuls ceux tirés de vos "
                                "parties sont proposés.");
        return {};
    }
    const QByteArray texte = fichier.readAll();
    try {
        return lireExercices(std::string_view(texte.constData(), static_cast<size_t>(texte.size())));
    } catch (const std::invalid_argument& e) {
        // The reader names the line: "line 12: ...".
        const auto numero = QRegularExpression(QStringLiteral("^line (\\d+)")).match(QString::fromUtf8(e.what()));
        erreur = QStringLiteral("Les exercices fournis avec Pelumar sont illisibles%1\u00a0: seuls ceux tirés de vos "
                                "parties sont proposés.")
                     .arg(numero.hasMatch() ? QStringLiteral(" (ligne %1)").arg(numero.captured(1)) : QString());
        return {};
    }
}

void T_FenetreExercices::utiliserLivre(std::vector<T_Exercice> livre)
{
    livre_ = std::move(livre);
    livrePret_ = true;
}

void T_FenetreExercices::utiliserExplication(Explication explication) { explication_ = std::move(explication); }

void T_FenetreExercices::montrer()
{
    preparer();
    if ((!seance_ || seance_->finie()) && !(aRevoir_ && etat_ == Etat::Attente))
        suivant();
    if (!dimensionnee_) {
        dimensionnee_ = true;
        resize(1000, 580);
        centrerSurEcran(*this);
        (new T_PlaceRetenue(this, QStringLiteral("exercices")))->restaurer();
    }
    show();
    raise();
    activateWindow();
}

// The first time: the shipped set and where the tries are noted; a
// library that cannot be written keeps them in memory, and says so.
void T_FenetreExercices::preparer()
{
    if (entrainement_)
        return;
    QString messages;
    if (!livrePret_) {
        QString erreur;
        utiliserLivre(lireLivre(erreur));
        messages = erreur;
    }
    T_StockageExercices* stockage = &stockageMemoire_;
    if (T_Bibliotheque* bibliotheque = parties_.bibliotheque()) {
        stockageBibliotheque_ = std::make_unique<T_StockageBibliotheque>(*bibliotheque);
        stockage = stockageBibliotheque_.get();
    } else {
        messages += (messages.isEmpty() ? QString() : QStringLiteral("\n"))
                    + QStringLiteral("Votre bibliothèque ne peut pas être écrite\u00a0: vos résultats d'exercices ne "
                                     "sont gardés que jusqu'à la fermeture de Pelumar.");
    }
    avis->setText(messages);
    avis->setVisible(!messages.isEmpty());
    entrainement_ = std::make_unique<T_Entrainement>(*stockage, livre_);
    majCote();
}

void T_FenetreExercices::commencer(T_Exercice exercice)
{
    abandonnerExplication();
    aRevoir_.reset();
    const std::string cle = ecrireExercice(exercice);
    personnel_ = false;
    coteExercice_ = coteInitiale(exercice);
    const std::vector<T_SuiviExercice> suivis =
        stockageBibliotheque_ ? stockageBibliotheque_->suivis() : stockageMemoire_.suivis();
    for (const T_SuiviExercice& s : suivis)
        if (s.cle == cle) {
            personnel_ = s.personnel;
            coteExercice_ = s.cote;
        }
    seance_.emplace(std::move(exercice));
    majSource();
    demander({});
}

// One of his own positions: the first answer is noted on the boxes; a
// right one is sown and told, a wrong one sown, then the best, ringed,
// with the sentence that compares them, at once.
void T_FenetreExercices::commencerARevoir(T_ARevoir item, size_t dus)
{
    abandonnerExplication();
    seance_.reset();
    aRevoir_ = std::move(item);
    aRevoirDus_ = dus;
    aRevoirPremier_ = true;
    majSource();
    demander({});
}

void T_FenetreExercices::jouerARevoir(int32_t trou)
{
    const T_ARevoir a = *aRevoir_;
    const int32_t moi = a.joueur();
    if (!jouerSilencieux(a.position, moi, trou))
        return demander(QStringLiteral("Le trou %1 ne peut pas être joué.").arg(trou));
    const bool juste = bonneReponse(a, trou);
    if (aRevoirPremier_)
        entrainement_->noterReponse(a, juste, maintenant());
    aRevoirPremier_ = false;
    direCoup(QStringLiteral("Vous jouez le trou %1.").arg(trou));
    if (juste)
        return semer(imagesDuSemis(a.position, moi, trou), moi, 0, [this, trou] { direJusteARevoir(trou); });
    const int32_t meilleur = a.jugement.meilleurTrou;
    texteExplication_ = texteErreur(trou, a.jugement.perte(trou) / 10.0, pourquoi(a.position, a.jugement, trou));
    std::vector<T_ImageSemis> images = imagesDuSemis(a.position, moi, trou);
    images.push_back({PauseAvantSolutionMs, a.position});
    semer(std::move(images), moi, 0, [this, a, moi, trou, meilleur] {
        semer(imagesDuSemis(a.position, moi, meilleur), moi, meilleur,
              [this, trou, meilleur] { direManque(trou, meilleur); });
    });
}

int32_t T_FenetreExercices::joueur() const { return aRevoir_ ? aRevoir_->joueur() : seance_->joueur(); }

const T_TableauJeu& T_FenetreExercices::position() const { return aRevoir_ ? aRevoir_->position : seance_->plateau(); }

void T_FenetreExercices::jouerTrou(int trou)
{
    if (etat_ != Etat::Attente || (!seance_ && !aRevoir_))
        return;
    if (aRevoir_)
        return jouerARevoir(trou);
    const T_TableauJeu avant = seance_->plateau();
    const int32_t moi = seance_->joueur();
    const T_Reponse r = seance_->jouer(trou);
    if (r.genre != T_Reponse::Genre::Refusee)
        direCoup(QStringLiteral("Vous jouez le trou %1.").arg(trou));
    switch (r.genre) {
    case T_Reponse::Genre::Refusee:
        return demander(QStringLiteral("Le trou %1 ne peut pas être joué.").arg(trou));
    case T_Reponse::Genre::Juste:
        return semer(imagesDuSemis(avant, moi, trou), moi, 0, [this, r, moi] {
            direCoup(QStringLiteral("L'adversaire répond %1.").arg(r.reponse));
            semer(imagesDuSemis(r.apres, 3 - moi, r.reponse), 3 - moi, 0,
                  [this, r] { demander(QStringLiteral("Juste\u00a0! L'adversaire a répondu %1.").arg(r.reponse)); });
        });
    case T_Reponse::Genre::Bravo:
        noter(true);
        return semer(imagesDuSemis(avant, moi, trou), moi, 0, [this] { direBravo(); });
    case T_Reponse::Genre::Fausse: {
        noter(false);
        expliquer(avant, trou);
        // The wrong move, the position again, then the solution, ringed.
        std::vector<T_ImageSemis> images = imagesDuSemis(avant, moi, trou);
        images.push_back({PauseAvantSolutionMs, avant});
        const int32_t solution = r.solution;
        return semer(std::move(images), moi, 0, [this, avant, moi, trou, solution] {
            semer(imagesDuSemis(avant, moi, solution), moi, solution,
                  [this, trou, solution] { direManque(trou, solution); });
        });
    }
    }
}

void T_FenetreExercices::semer(std::vector<T_ImageSemis> images, int32_t trait, int32_t anneau,
                               std::function<void()> ensuite)
{
    etat_ = Etat::Semis;
    majCommandes();
    // The side sowing is named at once, before its first seed's pause.
    montrerPlateau(plateau->jeu(), trait, anneau);
    semis_->semer(
        std::move(images), [this, trait, anneau](const T_TableauJeu& jeu) { montrerPlateau(jeu, trait, anneau); },
        std::move(ensuite));
}

void T_FenetreExercices::finirSemis()
{
    if (etat_ == Etat::Semis)
        semis_->finir();
}

void T_FenetreExercices::reessayer()
{
    if (etat_ != Etat::Manque || (!seance_ && !aRevoir_))
        return;
    abandonnerExplication();
    if (seance_)
        seance_->reessayer();
    demander({});
}

void T_FenetreExercices::suivant()
{
    // Not while a move is sown, nor in the middle of an exercise.
    if (etat_ == Etat::Semis || (etat_ == Etat::Attente && (aRevoir_ || (seance_ && !seance_->finie()))))
        return;
    preparer();
    semis_->arreter();
    // His own positions due today come before any exercise.
    if (const std::vector<T_ARevoir> dus = entrainement_->aRevoirDus(maintenant()); !dus.empty())
        return commencerARevoir(dus.front(), dus.size());
    std::optional<T_Exercice> prochain =
        entrainement_->suivant(maintenant(), seance_ ? ecrireExercice(seance_->exercice()) : std::string());
    if (!prochain) {
        abandonnerExplication();
        seance_.reset();
        aRevoir_.reset();
        etat_ = Etat::Aucun;
        majSource();
        demander({});
        return;
    }
    commencer(std::move(*prochain));
}

void T_FenetreExercices::indice()
{
    if (etat_ != Etat::Attente || !seance_)
        return;
    // The theme's name starts a sentence of its own elsewhere.
    QString theme = QString::fromUtf8(seance_->indice());
    if (!theme.isEmpty())
        theme[0] = theme[0].toLower();
    detail->setText(QStringLiteral("Indice\u00a0: ") + theme);
}

// The first try counts: the ratings and the boxes. A library that fails
// to write is closed: the tries go on in memory, this one first.
void T_FenetreExercices::noter(bool reussi)
{
    if (!seance_ || !seance_->premierEssai())
        return;
    entrainement_->noterEssai(seance_->exercice(), reussi, maintenant());
    if (stockageBibliotheque_ && !parties_.bibliotheque()) {
        stockageBibliotheque_.reset();
        entrainement_ = std::make_unique<T_Entrainement>(stockageMemoire_, livre_);
        entrainement_->noterEssai(seance_->exercice(), reussi, maintenant());
        avis->setText(QStringLiteral("Votre bibliothèque ne peut plus être écrite\u00a0: vos résultats d'exercices ne "
                                     "sont gardés que jusqu'à la fermeture de Pelumar."));
        avis->show();
    }
    majCote();
}

void T_FenetreExercices::expliquer(const T_TableauJeu& jeu, int32_t trou)
{
    abandonnerExplication();
    if (!table_)
        table_ = std::make_shared<TableTransposition>(18);
    arret_ = std::make_shared<std::atomic<bool>>(false);
    const int32_t joueur = seance_->joueur();
    const int32_t solution = seance_->exercice().ligne[static_cast<size_t>(2 * seance_->etape())];
    texteExplication_ = QStringLiteral("Pourquoi le trou %1 est moins bon\u00a0: recherche en cours…").arg(trou);
    lancerEnFond<std::optional<T_Explication>>(
        this, fil_, veille_,
        [travail = explication_, jeu, joueur, trou, solution, arret = arret_, table = table_] {
            // The judge as long as it took to make the exercise, against its solution.
            return travail ? travail(jeu, joueur, trou, *table, arret.get())
                           : expliquerErreur(jeu, joueur, trou, TempsExerciceMs, *table, arret.get(), solution);
        },
        [this, trou](const std::optional<T_Explication>& e) { direExplication(trou, e); });
}

void T_FenetreExercices::abandonnerExplication()
{
    if (arret_)
        arret_->store(true);
    veille_ = nullptr;
}

// Closed, the window drops the explanation and the sowing: the board shows
// where the sowing was going, and what followed it is done at once.
void T_FenetreExercices::closeEvent(QCloseEvent* evenement)
{
    abandonnerExplication();
    // Each sowing ends on the next one at most twice (the reply, the solution).
    for (int i = 0; i < 4 && etat_ == Etat::Semis; ++i)
        finirSemis();
    QWidget::closeEvent(evenement);
}

} // namespace pelumar
